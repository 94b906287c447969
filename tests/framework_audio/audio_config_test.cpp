/*
 * Checks how AudioConfig is read from JSON: defaults for absent members, errors for wrong shapes,
 * and a shipped configuration that matches the Audio enums and the clip files.
 */
#include "framework/audio/audio_config.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "build_settings.h"
#include "engine/resources.h"
#include "framework/audio/audio.h"

namespace Quorvel {
namespace {

TEST(AudioConfigReading, MissingMembersKeepTheirDefaults) {
  const AudioConfig config = AudioConfig::FromJson(R"({"BGM": {"AudioList": ["a", "b"]}, "SE": {}})");
  EXPECT_TRUE(config.CreateAudioListener);
  EXPECT_EQ(config.BGM.AudioList, (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(config.SE.AudioList.empty());
  EXPECT_FALSE(AudioConfig::FromJson(R"({"CreateAudioListener": false})").CreateAudioListener);
}

// Covers empty and cut-off text, a wrong top-level type, and wrong types at each depth. A number
// is not taken for a boolean, nor a single string for a list.
TEST(AudioConfigReading, RefusesMalformedConfigurations) {
  for (const char* text : {"", "{", "[]", R"({"CreateAudioListener": 1})", R"({"BGM": []})",
                           R"({"BGM": {"AudioList": "Sounds/bgm_top"}})", R"({"SE": {"AudioList": [3]}})"})
    EXPECT_THROW(AudioConfig::FromJson(text), std::runtime_error) << text;
}

TEST(ShippedAudioConfig, NamesARenderedClipForEveryTrackAndEffect) {
  // The roots must be set before Instance() is called, so that the configuration and its clips can
  // be found.
  engine::Resources::SetRoots({build_settings::kGeneratedResources, build_settings::kSourceResources});
  const AudioConfig& config = AudioConfig::Instance();
  // An enum value is the index into its list, so the highest value plus one must equal the size.
  // These are ASSERTs because the lines below index the lists.
  ASSERT_EQ(config.BGM.AudioList.size(), static_cast<size_t>(Audio::BGM::bgm_top) + 1);
  ASSERT_EQ(config.SE.AudioList.size(), static_cast<size_t>(Audio::SE::se_select) + 1);
  EXPECT_EQ(config.BGM.AudioList[static_cast<int>(Audio::BGM::bgm_top)], "Sounds/bgm_top");
  EXPECT_EQ(config.SE.AudioList[static_cast<int>(Audio::SE::se_select)], "Sounds/se_select");
  for (const auto* list : {&config.BGM.AudioList, &config.SE.AudioList})
    for (const std::string& clip : *list) EXPECT_TRUE(engine::Resources::Locate(clip)) << clip << " is not a file";
}

}  // namespace
}  // namespace Quorvel
