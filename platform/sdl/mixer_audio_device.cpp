/*
 * Plays clips through SDL_mixer and gives callers voice numbers instead of channels. Play loads a
 * clip, takes a free channel and notes the new voice in owner_; later calls find the channel
 * through ChannelOf, so a voice that has ended is ignored. Pauses of single voices (pausedByGame_)
 * and of everything (allPaused_) are kept apart, and a channel resumes only when neither holds it.
 */
#include "platform/sdl/mixer_audio_device.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/resources.h"

namespace platform_sdl {
namespace {

int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    engine::Log::Warn(std::string("audio: no audio output, playing silently (") + SDL_GetError() + ")");
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    engine::Log::Warn(std::string("audio: cannot open the audio device, playing silently (") + Mix_GetError() + ")");
    Mix_Quit();
    // Each failure undoes what was started before it, since no device exists whose destructor
    // could.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(kChannels);
  return std::unique_ptr<MixerAudioDevice>(new MixerAudioDevice());
}

MixerAudioDevice::~MixerAudioDevice() {
  // Channels play straight from the chunks' memory, so they are halted before it is freed. The
  // rest closes in the reverse order of Open.
  Mix_HaltChannel(-1);
  for (auto& [clip, chunk] : chunks_)
    if (chunk) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// A failure is cached as null too, so a missing clip is looked up and logged only once. The chunks
// stay owned by chunks_.
Mix_Chunk* MixerAudioDevice::Load(const std::string& clip) {
  if (auto it = chunks_.find(clip); it != chunks_.end()) return it->second;
  Mix_Chunk* chunk = nullptr;
  if (auto file = engine::Resources::Locate(clip)) {
    chunk = Mix_LoadWAV(file->string().c_str());
    if (!chunk) engine::Log::Warn("audio: cannot decode " + file->string() + ": " + Mix_GetError());
  } else {
    engine::Log::Warn("audio: no sound named " + clip);
  }
  chunks_[clip] = chunk;
  return chunk;
}

int MixerAudioDevice::ChannelOf(int voice) const {
  // owner_ marks a stopped channel with 0, so voice 0 must not reach the search.
  if (voice <= 0) return -1;
  const auto it = std::find(owner_.begin(), owner_.end(), voice);
  if (it == owner_.end()) return -1;
  const int channel = static_cast<int>(it - owner_.begin());
  // A sound that ran out leaves its voice in owner_, so the mixer is asked as well. Mix_Playing
  // also counts paused channels, so a paused voice is still found.
  return Mix_Playing(channel) ? channel : -1;
}

int MixerAudioDevice::Play(const std::string& clip, bool loop, float volume) {
  Mix_Chunk* chunk = Load(clip);
  if (!chunk) return 0;
  const int channel = Mix_GroupAvailable(-1);
  if (channel < 0 || channel >= kChannels) {
    engine::Log::Warn("audio: every channel is busy; dropped " + clip);
    return 0;
  }
  // The volume is set before the sound starts, so it never blares at full.
  Mix_Volume(channel, MixerVolume(volume));
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return 0;
  const int voice = nextVoice_++;
  // The channel's previous voice may have ended while still marked as paused; its mark goes with
  // it.
  pausedByGame_.erase(owner_[channel]);
  owner_[channel] = voice;
  // A sound started during a full pause is held at once but still gets its voice;
  // SetAllPaused(false) lets it run.
  if (allPaused_) Mix_Pause(channel);
  return voice;
}

void MixerAudioDevice::Stop(int voice) {
  // Erased before the lookup, so the mark goes even when the sound has already ended.
  pausedByGame_.erase(voice);
  const int channel = ChannelOf(voice);
  if (channel < 0) return;
  owner_[channel] = 0;
  Mix_HaltChannel(channel);
}

void MixerAudioDevice::SetPaused(int voice, bool paused) {
  const int channel = ChannelOf(voice);
  if (channel < 0) return;
  if (paused) {
    pausedByGame_.insert(voice);
    Mix_Pause(channel);
  } else {
    pausedByGame_.erase(voice);
    // During a full pause only the mark is removed; SetAllPaused(false) then resumes the voice.
    if (!allPaused_) Mix_Resume(channel);
  }
}

void MixerAudioDevice::SetVolume(int voice, float volume) {
  const int channel = ChannelOf(voice);
  if (channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

bool MixerAudioDevice::IsPlaying(int voice) const { return ChannelOf(voice) >= 0; }

void MixerAudioDevice::SetAllPaused(bool paused) {
  allPaused_ = paused;
  for (int channel = 0; channel < kChannels; ++channel) {
    if (owner_[channel] == 0 || !Mix_Playing(channel)) continue;
    if (paused)
      Mix_Pause(channel);
    else if (!pausedByGame_.count(owner_[channel]))
      Mix_Resume(channel);
  }
}

}  // namespace platform_sdl
