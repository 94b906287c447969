/*
 * Runs the sound switch against the real save store in a temporary directory. OnOff must carry a
 * change into the player record and on to disk, and IsOn must carry a loaded record back to the
 * music source. The record, the store, the data path and the switch are process-wide, so they are
 * reset before and after each test.
 */
#include "presentation/player_sound_setting.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/application.h"
#include "engine/headless_driver.h"
#include "progress/save_controller.h"
#include "progress/save_data.h"
#include "presentation/sound_controller.h"
#include "presentation/sound_object.h"

namespace presentation {
namespace {

using progress::SaveController;

// The sound switch against a real save store in a fresh data directory.
class PlayerSoundSettingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the X characters, so the pattern has to be a writable
    // array.
    char pattern[] = "/tmp/sound-setting-XXXXXX";
    directory = mkdtemp(pattern);
    engine::Application::SetPersistentDataPath(directory + "/");
    progress::SaveData::DiscardStore();
    SaveController::player = {};
    // Without a setting of its own the controller works on the player record, which is what these
    // tests need.
    SoundController::UseSetting(nullptr);
    CreateSoundObject(driver.world());
  }
  void TearDown() override {
    // This must come before the clean-up below, because switching also saves.
    SoundController::OnOff(true);  // the switch is process-wide
    progress::SaveData::DiscardStore();
    SaveController::player = {};
    engine::Application::SetPersistentDataPath("");
    std::filesystem::remove_all(directory);
  }

  // What the next run of the game reads back.
  bool StoredSwitch() {
    // Dropping the open store makes the new SaveController load from disk, so the answer is not
    // just the value still in memory.
    progress::SaveData::DiscardStore();
    driver.world().CreateObject("SaveController")->AddComponent<SaveController>();
    return SaveController::player.isSoundOn;
  }

  std::string directory;
  engine::HeadlessDriver driver;
};

TEST_F(PlayerSoundSettingTest, TheSwitchIsSavedInThePlayerRecordAndReadBack) {
  SoundController::OnOff(false);
  EXPECT_FALSE(SaveController::player.isSoundOn);
  EXPECT_FALSE(StoredSwitch());
  SoundController::OnOff(true);
  EXPECT_TRUE(StoredSwitch());
}

TEST_F(PlayerSoundSettingTest, IsOnAppliesTheRecordLoadedAtStart) {
  SoundController::OnOff(true);
  // The record changes without the controller being told; IsOn has to notice and mute the music.
  SaveController::player.isSoundOn = false;
  EXPECT_FALSE(SoundController::IsOn());
  EXPECT_TRUE(SoundController::bgm->mute());
}

}  // namespace
}  // namespace presentation
