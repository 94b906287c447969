#pragma once

namespace presentation {

// Where the sound switch is kept between runs: the player record in the
// game, something smaller where no save store is wanted.
class SoundSetting {
 public:
  virtual ~SoundSetting() = default;
  // Return the stored switch: true when sound is on.
  virtual bool isSoundOn() const = 0;
  // Store the switch and save it.
  virtual void SaveSoundOn(bool isSoundOn) = 0;
};

// The switch kept in memory only (tools, tests): on at the start.
class InMemorySoundSetting : public SoundSetting {
 public:
  bool isSoundOn() const override { return isSoundOn_; }
  void SaveSoundOn(bool isSoundOn) override { isSoundOn_ = isSoundOn; }

 private:
  bool isSoundOn_ = true;
};

}  // namespace presentation
