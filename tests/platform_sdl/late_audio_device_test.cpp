// The game's sounds before and after the audio output has opened.
#include "platform/sdl/late_audio_device.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/audio.h"

namespace platform_sdl {
namespace {

// A recording device that also knows which voices are paused.
class Output : public engine::RecordingAudioDevice {
 public:
  // The parameter hides the member of the same name, hence this->.
  void SetPaused(int voice, bool paused) override {
    if (paused)
      this->paused.insert(voice);
    else
      this->paused.erase(voice);
    RecordingAudioDevice::SetPaused(voice, paused);
  }
  // Holds the output's own voice ids, which need not equal those LateAudioDevice hands out, so the
  // test only looks at the size.
  std::set<int> paused;
};

TEST(LateAudioDevice, TheMusicStartedBeforeTheOutputOpensStartsOnItAsItStandsThen) {
  LateAudioDevice late;
  // 0 means no voice: before the output is attached a one-shot is dropped, while a loop is kept
  // and gets a usable id.
  EXPECT_EQ(late.Play("Sounds/se_move", false, 1), 0) << "an effect would come late";
  const int music = late.Play("Sounds/bgm_home", true, 1);
  const int stopped = late.Play("Sounds/bgm_game", true, 1);
  const int quiet = late.Play("Sounds/bgm_other", true, 1);
  ASSERT_NE(music, 0);
  EXPECT_TRUE(late.IsPlaying(music));
  late.SetVolume(music, 0.25f);
  late.Stop(stopped);
  EXPECT_FALSE(late.IsPlaying(stopped));
  late.SetPaused(quiet, true);

  Output out;
  late.Attach(&out);
  // Three loops were asked for and one was stopped, so two start, in the order of the requests and
  // with the volume set meanwhile.
  ASSERT_EQ(out.history().size(), 2u);
  EXPECT_EQ(out.history()[0].clip, "Sounds/bgm_home");
  EXPECT_TRUE(out.history()[0].loop);
  EXPECT_FLOAT_EQ(out.history()[0].volume, 0.25f);
  EXPECT_EQ(out.history()[1].clip, "Sounds/bgm_other");
  EXPECT_EQ(out.paused.size(), 1u);
  EXPECT_TRUE(late.IsPlaying(music));

  // From now on every call reaches the output, voice for voice.
  const int effect = late.Play("Sounds/se_move", false, 0.5f);
  ASSERT_NE(effect, 0);
  EXPECT_EQ(out.history().back().clip, "Sounds/se_move");
  // This id dates from before Attach, so it must still lead to the output voice paused there, or
  // the set would keep its entry.
  late.SetPaused(quiet, false);
  EXPECT_TRUE(out.paused.empty());
  late.Stop(music);
  EXPECT_FALSE(late.IsPlaying(music));
  EXPECT_EQ(out.history().back().what, "stop");
  EXPECT_EQ(out.history().back().clip, "Sounds/bgm_home");
}

TEST(LateAudioDevice, WithNoOutputTheGameStaysSilent) {
  LateAudioDevice late;
  const int music = late.Play("Sounds/bgm_home", true, 1);
  // A null output ends the waiting: the loop held so far stops counting as playing, and new loops
  // get 0 instead of being kept.
  late.Attach(nullptr);
  EXPECT_FALSE(late.IsPlaying(music));
  EXPECT_EQ(late.Play("Sounds/bgm_home", true, 1), 0);
  late.Stop(music);  // harmless
  late.SetVolume(music, 0.5f);
}

}  // namespace
}  // namespace platform_sdl
