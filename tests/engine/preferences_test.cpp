/*
 * Checks that PlayerPrefs keeps its values across a save and reload, sets a file it cannot read
 * aside, and leaves no temporary file behind. Each test points the store at a folder of its own
 * process and begins with an empty store. Reload stands in for a restart: it drops what is in
 * memory, so later reads show what reached prefs.json. Several tests write that file by hand first
 * and must call Reload before they read.
 */
#include "engine/preferences.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "tests/support/temp_folder.h"

#include "engine/application.h"
#include "engine/json_reading.h"
#include "engine/log.h"

namespace engine {
namespace {

class PreferencesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's folder.
    dir = std::filesystem::temp_directory_path() / ("prefs_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    Application::SetPersistentDataPath(dir.string());
    // The store is static and outlives a test, so it is reloaded from the new folder and then
    // emptied.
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
  // "s" exists but holds a text, so asking for an int gives the fallback, 7, as a missing key
  // would.
  EXPECT_EQ(PlayerPrefs::GetInt("s", 7), 7);
  EXPECT_EQ(PlayerPrefs::GetString("missing", "none"), "none");
}

// The files in dir whose names start with prefix.
std::vector<std::filesystem::path> FilesStartingWith(const std::filesystem::path& dir, const std::string& prefix) {
  std::vector<std::filesystem::path> found;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    if (entry.path().filename().string().starts_with(prefix)) found.push_back(entry.path());
  return found;
}

TEST_F(PreferencesTest, AnUnreadableFileIsSetAsideUnderATimestampAndTheStoreStartsEmpty) {
  // The text alone fills kMaxFileBytes, and the 8 characters around it take the file over the
  // limit. In tooDeep the outer object adds one level to the kMaxJsonDepth arrays.
  const std::string tooBig = "{\"a\":\"" + std::string(PlayerPrefs::kMaxFileBytes, 'x') + "\"}";
  const std::string tooDeep = "{\"a\":" + std::string(kMaxJsonDepth, '[') + std::string(kMaxJsonDepth, ']') + "}";
  Log::SetQuiet(true);
  for (const std::string& contents : {std::string("{not json"), std::string("[1, 2]"), tooBig, tooDeep}) {
    // Each round starts with a clean folder, so exactly one file set aside can be expected. The
    // last round's file stays, which is why the counts further down are two and then three.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "prefs.json") << contents;
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    const auto aside = FilesStartingWith(dir, "prefs.json.bad-");
    // Only the first 20 characters go into the message, since one of the texts is as large as the
    // size limit.
    ASSERT_EQ(aside.size(), 1u) << contents.substr(0, 20);
    EXPECT_EQ(ReadWholeFile(aside[0]), contents);
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.json"));
  }
  // A second bad file in the same second keeps the first one aside too.
  std::ofstream(dir / "prefs.json") << "second";
  PlayerPrefs::Reload();
  PlayerPrefs::HasKey("a");
  EXPECT_EQ(FilesStartingWith(dir, "prefs.json.bad-").size(), 2u);

  // A folder in the file's place: set aside as well, and saving works again.
  std::filesystem::create_directory(dir / "prefs.json");
  PlayerPrefs::Reload();
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::Save();
  EXPECT_EQ(FilesStartingWith(dir, "prefs.json.bad-").size(), 3u);
  PlayerPrefs::Reload();
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
  Log::SetQuiet(false);
}

// Written back as read, with no whitespace: indenting a nested value multiplies its size.
TEST_F(PreferencesTest, AFileWithinTheLimitsIsWrittenBackCompactly) {
  // One array fewer than the limit, because the object around them is the remaining level: the
  // file sits exactly at kMaxJsonDepth.
  const std::string nested = std::string(kMaxJsonDepth - 1, '[') + "1" + std::string(kMaxJsonDepth - 1, ']');
  const std::string contents = "{\"k\":" + nested + ",\"n\":2}";
  std::ofstream(dir / "prefs.json") << contents;
  PlayerPrefs::Reload();
  EXPECT_EQ(PlayerPrefs::GetInt("n"), 2);
  PlayerPrefs::Save();
  // Comparing the whole text also holds the order of the keys and the absence of a trailing
  // newline.
  EXPECT_EQ(ReadWholeFile(dir / "prefs.json"), contents);
}

TEST_F(PreferencesTest, AFailedSaveLeavesNoTemporaryFileBehind) {
  // A folder that is not empty cannot be renamed over.
  std::filesystem::create_directories(dir / "prefs.json" / "inside");
  Log::SetQuiet(true);
  PlayerPrefs::Save();
  Log::SetQuiet(false);
  EXPECT_EQ(FilesStartingWith(dir, "prefs.json.tmp").size(), 0u);
}

}  // namespace
}  // namespace engine
