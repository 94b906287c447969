/*
 * Drives the static sound controller with a fake audio device that remembers each voice, and with
 * a setting that counts its saves. Switching off and pausing both show up as volume 0 on a voice
 * that goes on playing, so most checks read volumes and not whether something was stopped. The
 * controller reaches its sources through static pointers that the sound object provides, so the
 * tests also cover what happens when that object is duplicated by a scene load or is gone.
 */
#include "presentation/sound_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>

#include "engine/headless_driver.h"
#include "engine/random.h"
#include "presentation/sound_object.h"
#include "tests/presentation/fake_audio_device.h"

namespace presentation {
namespace {

// A stored switch that counts its saves.
class CountingSetting : public SoundSetting {
 public:
  bool isSoundOn() const override { return stored; }
  void SaveSoundOn(bool on) override {
    stored = on;
    ++saves;
  }
  bool stored = true;
  int saves = 0;
};

class SoundControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The setting comes first so that OnOff writes to it and not to the player record. That call
    // saves too, hence the count is cleared afterwards. The device is in place before the sound
    // object is created.
    SoundController::UseSetting(&setting);
    SoundController::OnOff(true);  // the switch is process-wide: start each case on
    setting.saves = 0;
    driver.world().SetAudioDevice(&device);
    CreateSoundObject(driver.world());
    driver.Step();
  }
  // The setting dies with the fixture, so the controller must let go of it.
  void TearDown() override { SoundController::UseSetting(nullptr); }

  const std::string& MusicClip() const { return SoundController::bgm->clip; }

  CountingSetting setting;
  // Members are destroyed in reverse order, so the driver, whose world was given this device, goes
  // first.
  FakeAudioDevice device;
  engine::HeadlessDriver driver;
};

TEST_F(SoundControllerTest, EachEffectPlaysItsOwnClip) {
  const std::pair<SEtype, const char*> cases[] = {
      {SEtype::Clear, "Sounds/se_clear"}, {SEtype::Select, "Sounds/se_select"}, {SEtype::Hint, "Sounds/se_hint"},
      {SEtype::Move, "Sounds/se_move"},   {SEtype::NoMove, "Sounds/se_no_move"},
  };
  for (const auto& [type, clip] : cases) {
    SoundController::PlaySE(type);
    // The log grows as each clip starts, so its last entry belongs to the effect just played.
    EXPECT_EQ(device.started.back(), clip);
    EXPECT_FALSE(device.Last().loop) << clip;
  }
}

TEST_F(SoundControllerTest, AnEffectPlayedAgainRestartsFromItsStart) {
  SoundController::PlaySE(SEtype::Move);
  // Voice numbers only grow and the map is sorted by them, so the last entry is the newest voice.
  const int first = device.voices.rbegin()->first;
  SoundController::PlaySE(SEtype::Move);
  EXPECT_TRUE(device.voices.at(first).stopped);
  // Effects are indexed by their enum value, and 3 is Move. The source plays again although its
  // earlier voice was stopped.
  EXPECT_TRUE(SoundController::_seSources[3]->isPlaying());
  SoundController::StopSE(SEtype::Move);
  EXPECT_FALSE(SoundController::_seSources[3]->isPlaying());
}

TEST_F(SoundControllerTest, AnEffectNumberOutsideTheFiveIsRefused) {
  // Valid numbers run from 0 to 4, so these are the nearest ones outside on either side.
  EXPECT_THROW(SoundController::PlaySE(static_cast<SEtype>(5)), std::out_of_range);
  EXPECT_THROW(SoundController::StopSE(static_cast<SEtype>(-1)), std::out_of_range);
}

TEST_F(SoundControllerTest, TheHomeTrackAndEveryGameTrackLoop) {
  SoundController::PlayBGM(true);
  EXPECT_EQ(device.Last().clip, "Sounds/bgm_top");
  EXPECT_TRUE(device.Last().loop);
  // A fixed seed makes the 200 picks the same on each run. Comparing whole sets catches a track
  // that is never picked as well as one that does not belong.
  engine::Random::Shared().Seed(5);
  std::set<std::string> picked;
  for (int i = 0; i < 200; ++i) {
    SoundController::PlayBGM(false);
    picked.insert(device.Last().clip);
  }
  EXPECT_EQ(picked, (std::set<std::string>(kGameMusicClips.begin(), kGameMusicClips.end())));
  SoundController::StopBGM(false);
  EXPECT_FALSE(SoundController::bgm->isPlaying());
}

TEST_F(SoundControllerTest, SwitchingOffSilencesMusicAndEffectsAndOnRestoresThem) {
  SoundController::PlayBGM(true);
  SoundController::OnOff(false);
  EXPECT_EQ(device.LastOf("Sounds/bgm_top").volume, 0.0f);
  // An effect started while the switch is off still gets a voice, at volume 0. That same voice is
  // raised to 1 when the switch goes on again.
  SoundController::PlaySE(SEtype::Hint);
  EXPECT_EQ(device.LastOf("Sounds/se_hint").volume, 0.0f);
  EXPECT_FALSE(setting.stored);

  SoundController::OnOff(true);
  EXPECT_EQ(device.LastOf("Sounds/bgm_top").volume, 1.0f);
  EXPECT_EQ(device.LastOf("Sounds/se_hint").volume, 1.0f);
  SoundController::PlaySE(SEtype::Select);
  EXPECT_EQ(device.LastOf("Sounds/se_select").volume, 1.0f);
  EXPECT_TRUE(setting.stored);
}

TEST_F(SoundControllerTest, SwitchingOnWhenAlreadyOnChangesNoSourceButStillSaves) {
  SoundController::PlayBGM(true);
  // The device counts each volume call, so an equal count shows that no source was touched, not
  // merely that the volumes ended up the same.
  const int changes = device.volumeChanges;
  SoundController::OnOff(true);
  EXPECT_EQ(device.volumeChanges, changes);
  EXPECT_EQ(setting.saves, 1);
}

TEST_F(SoundControllerTest, IsOnAppliesTheStoredSwitch) {
  SoundController::PlayBGM(true);
  // The stored value changes without OnOff, so the sources only follow once IsOn has read it.
  setting.stored = false;
  EXPECT_FALSE(SoundController::IsOn());
  EXPECT_EQ(device.LastOf("Sounds/bgm_top").volume, 0.0f);
  setting.stored = true;
  EXPECT_TRUE(SoundController::IsOn());
  EXPECT_EQ(device.LastOf("Sounds/bgm_top").volume, 1.0f);
}

TEST_F(SoundControllerTest, WithSoundOffAGameTrackStillStartsButStaysMutedThroughPauseAndResume) {
  SoundController::OnOff(false);
  SoundController::PlayBGM(false);
  ASSERT_TRUE(SoundController::bgm->isPlaying());
  // References into a std::map stay valid as voices are added, so this one shows the volume after
  // each later call.
  const FakeAudioDevice::Voice& music = device.Last();
  EXPECT_NE(std::find(kGameMusicClips.begin(), kGameMusicClips.end(), music.clip), kGameMusicClips.end());
  EXPECT_EQ(music.volume, 0.0f);
  SoundController::pause();
  // Resume lifts the mute only when the switch is on; otherwise a pause would bring the music back
  // for a player who turned sound off.
  SoundController::resume();
  EXPECT_EQ(music.volume, 0.0f);
  EXPECT_FALSE(SoundController::isOn);
}

TEST_F(SoundControllerTest, PauseAndResumeTouchOnlyTheMusic) {
  SoundController::PlayBGM(true);
  SoundController::pause();
  EXPECT_EQ(device.LastOf("Sounds/bgm_top").volume, 0.0f);
  SoundController::PlaySE(SEtype::Select);
  EXPECT_EQ(device.LastOf("Sounds/se_select").volume, 1.0f);
  SoundController::resume();
  EXPECT_EQ(device.LastOf("Sounds/bgm_top").volume, 1.0f);
  EXPECT_TRUE(SoundController::isOn);
}

TEST_F(SoundControllerTest, TheFirstSoundObjectOutlivesSceneLoadsAndLaterCopiesGo) {
  // Each load creates another sound object. With the one from SetUp that makes three, of which the
  // first must remain.
  engine::World::RegisterScene("SoundTestScene", [](engine::World& world) { CreateSoundObject(world); });
  SoundController::PlayBGM(true);
  engine::AudioSource* music = SoundController::bgm;
  driver.LoadScene("SoundTestScene");
  driver.LoadScene("SoundTestScene");
  int controllers = 0;
  for (engine::GameObject* go : driver.world().DrawOrder()) controllers += go->GetComponent<SoundController>() != nullptr;
  EXPECT_EQ(controllers, 1);
  ASSERT_NE(driver.Find("SoundController"), nullptr);
  // The static pointer must still lead to the first object's source; a copy that took it over
  // before going would leave it dangling.
  EXPECT_EQ(SoundController::bgm, music);
  EXPECT_TRUE(music->isPlaying());
  SoundController::PlaySE(SEtype::Clear);
  EXPECT_EQ(device.started.back(), "Sounds/se_clear");
}

TEST(SoundControllerWithoutObject, OperationsWaitQuietlyForASoundObject) {
  InMemorySoundSetting setting;
  SoundController::UseSetting(&setting);
  engine::HeadlessDriver driver;
  { engine::HeadlessDriver earlier; CreateSoundObject(earlier.world()); }
  // The earlier driver and its sound object are destroyed by now, and the static pointers must
  // have been cleared with them. These calls then find no source and must do nothing.
  SoundController::PlayBGM(false);
  SoundController::PlaySE(SEtype::Move);
  SoundController::pause();
  EXPECT_EQ(SoundController::bgm, nullptr);
  SoundController::UseSetting(nullptr);
}

}  // namespace
}  // namespace presentation
