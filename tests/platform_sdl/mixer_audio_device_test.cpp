/*
 * Plays generated WAV files through MixerAudioDevice on SDL's dummy driver and checks how voices
 * behave. The fixture writes the sounds, points Resources at them and captures the log before it
 * opens the device, since clips are found by resource path and reports are counted from the log.
 * Some checks ask SDL_mixer directly how many channels are paused.
 */
#include "platform/sdl/mixer_audio_device.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/log.h"
#include "engine/resources.h"
#include "tests/support/temp_folder.h"

namespace platform_sdl {
namespace {

// A quiet 16-bit mono tone long enough never to end during a test.
void WriteWav(const std::filesystem::path& file, int seconds) {
  const uint32_t rate = 8000, samples = rate * seconds, bytes = samples * 2;
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  // The RIFF size leaves out the first 8 bytes of the file: a 44-byte header minus 8 is 36, plus
  // the samples. For 60 seconds that is 36 + 960000.
  u32(36 + bytes);
  out.write("WAVEfmt ", 8);
  // The format block: its 16-byte length, PCM, one channel, sample rate, bytes per second, bytes
  // per sample frame and bits per sample. The order and widths are fixed by the WAV format.
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(bytes);
  // A square wave with a period of 40 samples, which is 200 Hz at 8000 samples per second.
  for (uint32_t i = 0; i < samples; ++i) u16(static_cast<uint16_t>((i % 40 < 20) ? 200 : -200));
}

class MixerAudioDeviceTest : public testing::Test {
 protected:
  void SetUp() override {
    // Has to be set before Open, because SDL picks its driver when audio is initialised.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::filesystem::create_directories(folder_.path() / "Sounds");
    WriteWav(folder_.path() / "Sounds" / "bgm_top.wav", 60);
    WriteWav(folder_.path() / "Sounds" / "se_move.wav", 60);
    engine::Resources::SetRoots({folder_.path()});
    engine::Log::SetQuiet(true);
    engine::Log::StartCapture();
    device_ = MixerAudioDevice::Open();
    ASSERT_NE(device_, nullptr) << "SDL's silent audio driver should always open";
  }
  void TearDown() override {
    // The device goes first, while the log capture and the resource roots it was opened with are
    // still in place.
    device_.reset();
    engine::Log::StopCapture();
    engine::Log::SetQuiet(false);
    engine::Resources::SetRoots({});
  }

  TempFolder folder_;
  std::unique_ptr<MixerAudioDevice> device_;
};

TEST_F(MixerAudioDeviceTest, PlaysAClipByItsResourcePathUntilStopped) {
  const int voice = device_->Play("Sounds/bgm_top", true, 0.5f);
  ASSERT_GT(voice, 0);
  EXPECT_TRUE(device_->IsPlaying(voice));
  device_->Stop(voice);
  EXPECT_FALSE(device_->IsPlaying(voice));
}

TEST_F(MixerAudioDeviceTest, AMissingClipIsSilentAndReportedOnce) {
  // 0 is the answer for no voice, so real voices are above 0 and IsPlaying(0) is false.
  EXPECT_EQ(device_->Play("Sounds/nothing", false, 1), 0);
  EXPECT_EQ(device_->Play("Sounds/nothing", false, 1), 0);
  EXPECT_FALSE(device_->IsPlaying(0));
  int reports = 0;
  for (const std::string& line : engine::Log::Captured()) reports += line.find("Sounds/nothing") != std::string::npos;
  EXPECT_EQ(reports, 1);
}

TEST_F(MixerAudioDeviceTest, AnOldVoiceCannotTouchTheSoundThatTookItsChannel) {
  const int first = device_->Play("Sounds/se_move", false, 1);
  device_->Stop(first);
  const int second = device_->Play("Sounds/bgm_top", true, 1);  // the freed channel again
  ASSERT_GT(second, 0);
  EXPECT_NE(second, first);
  // The old number must do nothing now, even though its channel is busy again. Otherwise code
  // holding on to a finished sound could silence the music.
  device_->Stop(first);
  device_->SetPaused(first, true);
  device_->SetVolume(first, 0);
  EXPECT_TRUE(device_->IsPlaying(second));
  EXPECT_EQ(Mix_Paused(-1), 0);
  EXPECT_FALSE(device_->IsPlaying(first));
}

TEST_F(MixerAudioDeviceTest, GoingToTheBackgroundHoldsEverythingAndComingBackKeepsTheGamesOwnPauses) {
  const int music = device_->Play("Sounds/bgm_top", true, 1);
  const int effect = device_->Play("Sounds/se_move", false, 1);
  device_->SetPaused(effect, true);
  device_->SetAllPaused(true);
  // With -1, Mix_Paused returns the number of paused channels: the music held by the device and
  // the effect the game had already paused.
  EXPECT_EQ(Mix_Paused(-1), 2);
  const int startedAway = device_->Play("Sounds/se_move", false, 1);
  EXPECT_EQ(Mix_Paused(-1), 3) << "a sound started in the background waits too";
  device_->SetAllPaused(false);
  EXPECT_EQ(Mix_Paused(-1), 1) << "only the effect the game paused stays paused";
  EXPECT_TRUE(device_->IsPlaying(music) && device_->IsPlaying(effect) && device_->IsPlaying(startedAway));
}

TEST(MixerAudioDeviceOpen, NoAudioOutputMeansSilenceAndOneLine) {
  setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  engine::Log::SetQuiet(true);
  engine::Log::StartCapture();
  EXPECT_EQ(MixerAudioDevice::Open(), nullptr);
  EXPECT_EQ(engine::Log::Captured().size(), 1u);
  engine::Log::StopCapture();
  engine::Log::SetQuiet(false);
  // The environment belongs to the whole process, so the dummy driver is put back for tests that
  // run later.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
}  // namespace platform_sdl
