// Whether the game has anything to show: the front end's loop asks after
// each pass whether to step and draw at once, or how long it may sleep.
//
// Counted without anyone's help:
//   - tweens: running ones keep the loop awake; one still in its delay
//     wakes it when the delay is over;
//   - routines: a frame wait keeps it awake; a wait in game or real time
//     wakes it when that time comes;
//   - Invoke: wakes it when the call is due;
//   - input: a press, drag, release or key wakes it for the next step;
//   - components not yet started, a scene load or a destruction pending;
//   - anything drawn that changed (an object moved, shown or hidden, a text,
//     sprite, colour or size changed): that frame is drawn, and the loop
//     keeps stepping while the picture keeps changing.
//
// A component that animates in its own Update() says so once per Update:
//
//   void Update() override {
//     if (fading_) world().activity.Animating();   // keep the frames coming
//     ...
//   }
//
// A component that changes what it shows at a known time without a routine,
// a tween or an Invoke (a countdown reading the clock in Update) asks for
// that step with WakeIn / WakeInRealtime. Work arriving on another thread
// (ad network events) calls WakeFromAnyThread. Changes the engine cannot see
// (the pixels behind a raw image's texture name) call MarkDirty.
#pragma once

#include <atomic>
#include <limits>

#include "engine/clock.h"

namespace engine {

// What the loop should do after a pass.
struct FrameDemand {
  static constexpr double kForever = std::numeric_limits<double>::infinity();
  bool step = false;  // run a step now: something moves or is due
  bool draw = false;  // the picture differs from the one drawn last
  // When there is no step to run: real seconds until the next timed thing
  // (kForever: nothing is timed; wait for input).
  double waitSeconds = kForever;
};

class Activity {
 public:
  explicit Activity(const Clock& clock) : clock_(clock) {}

  // Keep the loop stepping and drawing through the next step (call once per
  // Update while the component animates).
  void Animating() { animating_ = true; }
  // Step again once this many seconds of game time have passed.
  void WakeIn(double gameSeconds);
  // Step again once this many seconds of real time have passed.
  void WakeInRealtime(double realSeconds);
  // Draw the next frame even if nothing the engine sees has changed.
  void MarkDirty() { dirty_ = true; }
  // Safe from any thread, and needs no world: wake the loop for a step soon
  // (it may be asleep). There is one loop per process.
  static void WakeFromAnyThread();
  // The front end's way to break a sleeping wait, callable from any thread
  // (nullptr: none).
  static void SetWaker(void (*waker)()) { waker_ = waker; }
  // Input arrived (called by the engine's input dispatch).
  void NoteInput() { input_ = true; }
  // The front end drew the picture the last Demand() looked at.
  void Drawn();

 private:
  friend class World;
  // A step begins: what the last one asked for is used up.
  void BeginStep();

  const Clock& clock_;
  bool animating_ = false;
  bool input_ = false;
  bool dirty_ = true;  // nothing is on screen yet
  double wakeGame_ = FrameDemand::kForever, wakeReal_ = FrameDemand::kForever;
  static inline std::atomic<bool> woken_{false};
  static inline std::atomic<void (*)()> waker_{nullptr};
  unsigned long long seen_ = 0, drawn_ = 0;  // picture fingerprints
  bool seenAny_ = false;
  bool moving_ = false;
  long frameSeen_ = -1;
};

}  // namespace engine
