#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio.h"

// Keeps every voice with its clip and current volume, and a log of starts.
class FakeAudioDevice : public engine::AudioDevice {
 public:
  struct Voice {
    std::string clip;
    bool loop;
    float volume;
    bool paused = false;
    bool stopped = false;
  };

  int Play(const std::string& clip, bool loop, float volume) override {
    voices[next] = {clip, loop, volume};
    started.push_back(clip);
    return next++;
  }
  void Stop(int voice) override { voices.at(voice).stopped = true; }
  void SetPaused(int voice, bool paused) override { voices.at(voice).paused = paused; }
  void SetVolume(int voice, float volume) override {
    voices.at(voice).volume = volume;
    ++volumeChanges;
  }
  bool IsPlaying(int voice) const override { return voices.count(voice) && !voices.at(voice).stopped; }

  // The last voice started on clip; throws when clip never played.
  const Voice& LastOf(const std::string& clip) const {
    for (auto it = voices.rbegin(); it != voices.rend(); ++it)
      if (it->second.clip == clip) return it->second;
    throw std::out_of_range("never played " + clip);
  }
  const Voice& Last() const { return voices.rbegin()->second; }

  std::map<int, Voice> voices;
  std::vector<std::string> started;
  int volumeChanges = 0;

 private:
  int next = 1;
};
