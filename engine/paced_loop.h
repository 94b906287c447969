// The front end's main loop without the platform: steps the world in fixed
// steps while anything moves, draws only when the picture changed, and
// otherwise sleeps until input or the next timed thing. The platform gives
// it a clock, a way to wait for events and a way to draw.
#pragma once

#include "engine/world.h"

namespace engine {

class PacedLoop {
 public:
  class Host {
   public:
    virtual ~Host() = default;
    // Real seconds since any fixed moment.
    virtual double Now() = 0;
    // Hand the world every event that arrives within seconds (0: only those
    // already waiting); return as soon as one was handled.
    virtual void WaitForEvents(double seconds) = 0;
    // Draw the world and show it (it may wait for the display's refresh).
    virtual void Draw() = 0;
  };

  // Nothing sleeps longer than this: a component polling work from another
  // thread that forgot WakeFromAnyThread is late by at most this much.
  static constexpr double kLongestSleep = 1.0;

  PacedLoop(World& world, Host& host);

  // One pass: draw if the picture changed, then step what is due, or sleep
  // until input or the next timed thing.
  void Pass();
  // Start timing afresh (after the game was away): the time in between is
  // neither played nor skipped.
  void Resync();

  long steps() const { return steps_; }
  long draws() const { return draws_; }

 private:
  World& world_;
  Host& host_;
  double last_;
  bool awake_ = true;
  long steps_ = 0, draws_ = 0;
};

}  // namespace engine
