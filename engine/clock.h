// Game time and real time. The game advances in fixed logical steps so a run
// replays identically; the front end feeds real elapsed time and the clock
// decides how many steps to run, with a cap on catch-up when a frame is late.
#pragma once

namespace engine {

// Clock sums of fixed steps carry rounding (81 steps of 1/60 s is not exactly
// 1.35 s); a moment this close to the clock counts as reached.
inline constexpr double kClockEpsilon = 1e-6;

class Clock {
 public:
  static constexpr double kDefaultStep = 1.0 / 60.0;
  static constexpr int kMaxCatchUpSteps = 5;

  // Seconds of game time since start (scaled by timeScale).
  double time() const { return time_; }
  // Seconds of real time since start (not scaled).
  double realtime() const { return realtime_; }
  // Game seconds of the current step.
  float deltaTime() const { return delta_; }
  // Real seconds of the current step.
  float unscaledDeltaTime() const { return unscaledDelta_; }
  long frameCount() const { return frames_; }
  double step() const { return step_; }
  void SetStep(double seconds) { step_ = seconds; }

  float timeScale = 1.0f;

  // Advance by one logical step.
  void Tick();
  // Add real elapsed seconds; return how many logical steps to run now
  // (at most kMaxCatchUpSteps; the rest of a long stall is dropped).
  int Accumulate(double realSeconds);
  // Real seconds still to add before Accumulate gives the next step.
  double UntilNextStep() const { return step_ - pending_; }
  // Forget real time not yet turned into steps.
  void DropPending() { pending_ = 0; }
  // Let realSeconds pass with no step run (the loop slept through a stretch
  // in which nothing was due): both clocks move on, no frame is counted.
  void Skip(double realSeconds);

 private:
  double step_ = kDefaultStep;
  double time_ = 0, realtime_ = 0, pending_ = 0;
  float delta_ = 0, unscaledDelta_ = 0;
  long frames_ = 0;
};

}  // namespace engine
