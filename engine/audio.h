// Audio sources and the device they play on. The front end plugs a real
// device in; without one, a recording device keeps a history of what would
// have been heard (tests read it).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/game_object.h"

namespace engine {

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // Start clip (a resource path such as "Sounds/se_move") and return a voice id.
  virtual int Play(const std::string& clip, bool loop, float volume) = 0;
  virtual void Stop(int voice) = 0;
  virtual void SetPaused(int voice, bool paused) = 0;
  virtual void SetVolume(int voice, float volume) = 0;
  // Return true while the voice is sounding (paused voices count).
  virtual bool IsPlaying(int voice) const = 0;
};

// Plays nothing; remembers every start and stop.
class RecordingAudioDevice : public AudioDevice {
 public:
  struct Event {
    std::string what;  // "play" or "stop"
    std::string clip;
    bool loop;
    float volume;
  };
  int Play(const std::string& clip, bool loop, float volume) override;
  void Stop(int voice) override;
  void SetPaused(int voice, bool paused) override;
  void SetVolume(int voice, float volume) override;
  bool IsPlaying(int voice) const override;
  const std::vector<Event>& history() const { return history_; }
  void ClearHistory() { history_.clear(); }
  float VolumeOf(int voice) const;

 private:
  struct Voice {
    std::string clip;
    bool loop;
    float volume;
    bool paused = false;
  };
  std::map<int, Voice> voices_;
  std::vector<Event> history_;
  int next_ = 1;
};

class AudioSource : public Component {
 public:
  std::string clip;
  bool loop = false;
  bool playOnAwake = false;
  float volume = 1.0f;

  void Awake() override;
  void OnDestroy() override;
  void Play();
  // Play clip once over whatever this source plays, at volumeScale.
  void PlayOneShot(const std::string& oneShotClip, float volumeScale = 1.0f);
  void Stop();
  void Pause();
  void UnPause();
  bool isPlaying() const;
  bool mute() const { return mute_; }
  void SetMute(bool mute);
  void SetVolume(float v);

 private:
  float EffectiveVolume() const { return mute_ ? 0.0f : volume; }
  int voice_ = 0;
  bool mute_ = false;
};

}  // namespace engine
