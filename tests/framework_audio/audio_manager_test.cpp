/*
 * Plays music and effects through AudioManager on a fake device, with a world that advances
 * exactly one sixtieth of a second per step. Volumes come from the manager, while the device shows
 * which voices were started, paused or stopped. Fades advance only as the driver steps, so the
 * tests measure their length on the world's clock and count completions through a shared callback.
 */
#include "framework/audio/audio_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "build_settings.h"
#include "engine/headless_driver.h"
#include "engine/resources.h"
#include "framework/audio/audio_listener.h"
#include "tests/presentation/fake_audio_device.h"

namespace Quorvel {
namespace {

using BGM = Audio::BGM;
using Type = AudioManager::Type;

constexpr double kFrame = 1.0 / 60.0;
// Two frames long, so a running fade changes the volume on every second frame.
constexpr double kFadeStep = 1.0 / 30.0;

class AudioManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Resources::SetRoots({build_settings::kGeneratedResources, build_settings::kSourceResources});
    driver.world().SetAudioDevice(&device);
    manager.OnInitialize();
  }

  double Now() { return driver.world().clock.time(); }
  float Music() const { return manager.GetVolume(Type::BGM); }

  // Step frame by frame until done() holds; return the seconds it took.
  double StepUntil(const std::function<bool()>& done, double limit = 10.0) {
    // The limit is in world time and keeps a fade that never ends from hanging the test.
    const double start = Now();
    while (!done() && Now() - start < limit) driver.Step();
    return Now() - start;
  }

  // The music's volume after each frame for `seconds`.
  std::vector<float> VolumesFor(double seconds) {
    std::vector<float> volumes;
    // The small margin absorbs rounding in the summed frame times. Without it, half a second could
    // take 31 frames instead of 30.
    const double end = Now() + seconds - 1e-9;
    while (Now() < end) {
      driver.Step();
      volumes.push_back(Music());
    }
    return volumes;
  }

  // Declared before the driver so that it is destroyed after the world that points to it.
  FakeAudioDevice device;
  engine::HeadlessDriver driver{kFrame};
  AudioManager manager;
  int completions = 0;
  std::function<void()> countCompletion = [this] { ++completions; };
};

// A plain play of the current track keeps its voice and the 0.8 volume. A faded play of the same
// track starts a second voice at zero.
TEST_F(AudioManagerTest, PlayingTheCurrentTrackDoesNothingButAFadedPlayRestartsItFromSilence) {
  manager.PlayBGM(BGM::bgm_top);
  manager.SetVolume(0.8f, Type::BGM);
  manager.PlayBGM(BGM::bgm_top);
  EXPECT_EQ(device.started.size(), 1u);
  EXPECT_EQ(Music(), 0.8f);

  manager.PlayBGMWithFade(BGM::bgm_top);
  EXPECT_EQ(device.started.size(), 2u);
  EXPECT_EQ(device.Last().clip, "Sounds/bgm_top");
  EXPECT_EQ(device.Last().volume, 0.0f);
  EXPECT_TRUE(device.Last().loop);
}

// The number of steps follows the fade time: 30 changes for 1 s, 15 for 0.5 s and 60 for 2 s. Each
// round plays the same track again, which works because a faded play restarts it.
TEST_F(AudioManagerTest, AFadeInRisesEveryThirtiethOfASecondAndIsFullAtItsFadeTime) {
  for (float fadeTime : {1.0f, 0.5f, 2.0f}) {
    completions = 0;
    manager.PlayBGMWithFade(BGM::bgm_game_1, fadeTime, countCompletion);
    const double start = Now();
    EXPECT_EQ(Music(), 0.0f);
    int changes = 0;
    float previous = 0.0f;
    while (Music() < 1.0f && Now() - start < fadeTime + 1.0) {
      driver.Step();
      const double elapsed = Now() - start;
      if (Music() != previous) ++changes;
      if (Music() < 1.0f) {
        // Between steps the volume lags the ideal line by up to one step, which is 1/30 for a 1 s
        // fade and 1/15 for 0.5 s.
        EXPECT_NEAR(Music(), elapsed / fadeTime, kFadeStep / fadeTime + 1e-4) << fadeTime << " s at " << elapsed;
        EXPECT_EQ(completions, 0);
      }
      EXPECT_GE(Music(), previous);
      previous = Music();
    }
    EXPECT_NEAR(Now() - start, fadeTime, 1e-6) << fadeTime;
    EXPECT_EQ(completions, 1) << fadeTime;
    EXPECT_EQ(changes, static_cast<int>(std::lround(fadeTime * 30))) << fadeTime;
    // Another half second shows that the finished fade neither moves the volume nor calls back
    // again.
    const std::vector<float> after = VolumesFor(0.5);
    EXPECT_EQ(after.back(), 1.0f);
    EXPECT_EQ(completions, 1);
  }
}

// The fade starts from the current volume, so each of its steps is 0.5 / 30. At 1 s the track is
// stopped in place of a last step to zero, which leaves the volume at about 0.0167.
TEST_F(AudioManagerTest, AFadeOutFromHalfVolumeStepsTowardSilenceThenStops) {
  manager.PlayBGM(BGM::bgm_game_2);
  manager.SetVolume(0.5f, Type::BGM);
  manager.StopBGMWithFade(1.0f, countCompletion);
  const double start = Now();
  EXPECT_EQ(Music(), 0.5f);
  float previous = 0.5f;
  // The condition is checked before each frame, so it also serves to test the volume all the way
  // down.
  const double took = StepUntil([&] {
    EXPECT_LE(Music(), previous);
    previous = Music();
    if (completions == 0) {
      EXPECT_NEAR(Music(), 0.5 * (1.0 - (Now() - start)), 0.5 * kFadeStep + 1e-4);
    }
    return completions > 0;
  });
  EXPECT_NEAR(took, 1.0, 1e-6);
  EXPECT_EQ(manager.currentBGMIndex, -1);
  EXPECT_TRUE(device.Last().stopped);
  EXPECT_NEAR(Music(), 0.5f * (1.0f / 30.0f), 1e-4) << "the volume stays at its last step";

  // The new fade starts from zero, not from the volume left by the last one.
  manager.PlayBGMWithFade(BGM::bgm_game_3);
  EXPECT_EQ(Music(), 0.0f);
  EXPECT_EQ(device.Last().clip, "Sounds/bgm_game_3");
}

// The old track takes 1 s to fade out and the new one 1 s to fade in. The callback runs once,
// after the second half.
TEST_F(AudioManagerTest, AChangeTakesTwiceTheFadeTimeFromItsFirstStepToFullVolume) {
  manager.PlayBGM(BGM::bgm_game_1);
  manager.ChangeBGMWithFade(BGM::bgm_game_4, 1.0f, countCompletion);
  const double took = StepUntil([&] { return completions > 0; });
  EXPECT_NEAR(took, 2.0, 1e-6);
  EXPECT_EQ(Music(), 1.0f);
  EXPECT_EQ(manager.GetPlayingBGMClip(), "Sounds/bgm_game_4");
  EXPECT_EQ(manager.currentBGMIndex, static_cast<int>(BGM::bgm_game_4));
  EXPECT_TRUE(device.LastOf("Sounds/bgm_game_1").stopped);
  EXPECT_FALSE(device.LastOf("Sounds/bgm_game_4").stopped);
  VolumesFor(1.0);
  EXPECT_EQ(completions, 1);
}

// No frame is stepped here: the change, the full volume and the callback all happen inside the
// call.
TEST_F(AudioManagerTest, AFadeWithNoTimeEndsAtOnce) {
  manager.PlayBGM(BGM::bgm_game_1);
  manager.ChangeBGMWithFade(BGM::bgm_game_5, 0.0f, countCompletion);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(Music(), 1.0f);
  EXPECT_EQ(manager.GetPlayingBGMClip(), "Sounds/bgm_game_5");
}

// The callback starts a new fade while StopBGMWithFade is still running, and the manager must keep
// track of that new fade. If it did not, the PlayBGM below could not cancel it, and the volume
// would go on to 1 and the completion be counted.
TEST_F(AudioManagerTest, AFadeStartedWhenAnInstantFadeEndsCanStillBeCancelled) {
  manager.PlayBGM(BGM::bgm_game_1);
  manager.StopBGMWithFade(0.0f, [this] { manager.PlayBGMWithFade(BGM::bgm_game_2, 1.0f, countCompletion); });
  VolumesFor(0.3);
  manager.PlayBGM(BGM::bgm_game_3);
  const float left = Music();
  EXPECT_EQ(VolumesFor(1.0).back(), left);
  EXPECT_EQ(completions, 0);
}

TEST_F(AudioManagerTest, EveryMusicOperationCancelsARunningFadeAndLeavesItsVolume) {
  const std::pair<const char*, std::function<void(AudioManager&)>> operations[] = {
      {"PlayBGM", [](AudioManager& m) { m.PlayBGM(BGM::bgm_game_2); }},
      {"StopBGM", [](AudioManager& m) { m.StopBGM(); }},
      {"PauseBGM", [](AudioManager& m) { m.PauseBGM(); }},
      {"ResumeBGM", [](AudioManager& m) { m.ResumeBGM(); }},
      {"ChangeBGM", [](AudioManager& m) { m.ChangeBGM(BGM::bgm_game_3); }},
      {"StopBGMWithFade", [](AudioManager& m) { m.StopBGMWithFade(0.2f); }},
  };
  for (const auto& [name, operation] : operations) {
    // Stopping first puts every round in the same state, whatever the previous operation left
    // behind.
    manager.StopBGM();
    completions = 0;
    manager.PlayBGMWithFade(BGM::bgm_game_1, 1.0f, countCompletion);
    VolumesFor(0.5);
    const float left = Music();
    operation(manager);
    // The cancelled fade had half a second left, so 1.5 s is long enough for a survivor to finish
    // and be counted.
    const std::vector<float> after = VolumesFor(1.5);
    EXPECT_EQ(completions, 0) << name;
    // This operation runs a fade of its own without a callback, so the volume drops but the count
    // must still be zero.
    if (std::string(name) == "StopBGMWithFade") {
      EXPECT_LT(after.back(), left) << name;
    } else {
      EXPECT_EQ(after.back(), left) << name;
    }
  }
}

// Since no track is current after a stop, playing the same one again starts a new voice instead of
// doing nothing.
TEST_F(AudioManagerTest, StoppingForgetsTheTrack) {
  manager.PlayBGM(BGM::bgm_top);
  manager.StopBGM();
  EXPECT_EQ(manager.currentBGMIndex, -1);
  EXPECT_EQ(manager.GetPlayingBGMClip(), "");
  EXPECT_TRUE(device.Last().stopped);
  manager.PlayBGM(BGM::bgm_top);
  EXPECT_EQ(device.started.size(), 2u);
}

TEST_F(AudioManagerTest, PauseAndResumeHoldTheSameVoice) {
  manager.PlayBGM(BGM::bgm_top);
  manager.PauseBGM();
  EXPECT_TRUE(device.Last().paused);
  manager.ResumeBGM();
  EXPECT_FALSE(device.Last().paused);
  // A resume that started the clip again would show up as a second entry.
  EXPECT_EQ(device.started.size(), 1u);
}

TEST_F(AudioManagerTest, MuteSilencesBothSourcesAndIsRemembered) {
  manager.PlayBGM(BGM::bgm_top);
  manager.Mute(true);
  EXPECT_TRUE(manager.Mute());
  EXPECT_EQ(device.LastOf("Sounds/bgm_top").volume, 0.0f);
  // An effect started while muted must be silent too, not just the voices already playing.
  manager.PlaySE(Audio::SE::se_hint);
  EXPECT_EQ(device.LastOf("Sounds/se_hint").volume, 0.0f);
  manager.Mute(false);
  EXPECT_FALSE(manager.Mute());
  EXPECT_EQ(device.LastOf("Sounds/bgm_top").volume, 1.0f);
  // Each type has its own volume, so lowering the effects leaves the music at 1.
  manager.SetVolume(0.25f, Type::SE);
  manager.PlaySE(Audio::SE::se_hint);
  EXPECT_EQ(device.LastOf("Sounds/se_hint").volume, 0.25f);
  EXPECT_EQ(manager.GetVolume(Type::SE), 0.25f);
  EXPECT_EQ(manager.GetVolume(Type::BGM), 1.0f);
}

TEST_F(AudioManagerTest, EffectsOverlapEarlierEffects) {
  manager.PlaySE(Audio::SE::se_move);
  manager.PlaySE(Audio::SE::se_move_over);
  manager.PlaySE(Audio::SE::se_move);
  int sounding = 0;
  // Music loops and effects do not, so this counts just the effects still playing.
  for (const auto& [id, voice] : device.voices) sounding += !voice.stopped && !voice.loop;
  EXPECT_EQ(sounding, 3);
  // The clip path comes from the configured list, so it can differ from the enum name, as it does
  // for se_move_over.
  EXPECT_EQ(device.started, (std::vector<std::string>{"Sounds/se_move", "Sounds/se_no_move", "Sounds/se_move"}));
}

TEST_F(AudioManagerTest, ItsHiddenObjectOutlivesSceneLoads) {
  engine::World::RegisterScene("AudioManagerTestScene", [](engine::World&) {});
  driver.LoadScene("AudioManagerTestScene");
  engine::GameObject* object = driver.Find("~AudioManager");
  ASSERT_NE(object, nullptr);
  EXPECT_NE(object->GetComponent<AudioManager::AudioBehaviour>(), nullptr);
  EXPECT_NE(object->GetComponent<AudioListener>(), nullptr);
  std::vector<engine::AudioSource*> sources;
  // Both sources are of one class, so the components are walked in order: the music source comes
  // first, the effects source second.
  for (const auto& component : object->components())
    if (auto* source = dynamic_cast<engine::AudioSource*>(component.get())) sources.push_back(source);
  ASSERT_EQ(sources.size(), 2u);
  EXPECT_TRUE(sources[0]->loop);
  EXPECT_FALSE(sources[1]->loop);
  EXPECT_FALSE(sources[0]->playOnAwake || sources[1]->playOnAwake);
  // A fade that reaches full volume after the scene load shows that the object is still being
  // updated, not merely still there.
  manager.PlayBGMWithFade(BGM::bgm_top);
  StepUntil([&] { return Music() == 1.0f; });
  EXPECT_EQ(Music(), 1.0f);
}

}  // namespace
}  // namespace Quorvel
