#include "engine/preferences.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/application.h"
#include "engine/log.h"

namespace engine {
namespace {

class PreferencesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() / ("prefs_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    Application::SetPersistentDataPath(dir.string());
    PlayerPrefs::Reload();
    PlayerPrefs::DeleteAll();
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::filesystem::path dir;
};

TEST_F(PreferencesTest, ValuesSurviveASaveAndReload) {
  PlayerPrefs::SetInt("xtimer", 3);
  PlayerPrefs::SetFloat("volume", 0.25f);
  PlayerPrefs::SetString("name", "マッチ");
  PlayerPrefs::Save();
  PlayerPrefs::Reload();
  EXPECT_EQ(PlayerPrefs::GetInt("xtimer"), 3);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("volume"), 0.25f);
  EXPECT_EQ(PlayerPrefs::GetString("name"), "マッチ");
  EXPECT_FALSE(std::filesystem::exists(dir / "prefs.json.tmp"));
}

TEST_F(PreferencesTest, UnsavedChangesAreLostAndMissingOrMistypedKeysGiveTheFallback) {
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::Reload();
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  PlayerPrefs::SetString("s", "text");
  EXPECT_EQ(PlayerPrefs::GetInt("s", 7), 7);
  EXPECT_EQ(PlayerPrefs::GetString("missing", "none"), "none");
}

TEST_F(PreferencesTest, ABrokenFileStartsEmptyInsteadOfFailing) {
  std::ofstream(dir / "prefs.json") << "{not json";
  Log::SetQuiet(true);
  PlayerPrefs::Reload();
  EXPECT_FALSE(PlayerPrefs::HasKey("xtimer"));
  Log::SetQuiet(false);
}

}  // namespace
}  // namespace engine
