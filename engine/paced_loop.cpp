#include "engine/paced_loop.h"

#include <algorithm>

#include "engine/application.h"

namespace engine {

PacedLoop::PacedLoop(World& world, Host& host) : world_(world), host_(host), last_(host.Now()) {}

void PacedLoop::Resync() {
  last_ = host_.Now();
  world_.clock.DropPending();
}

void PacedLoop::Pass() {
  const FrameDemand demand = world_.Demand();
  if (demand.draw) {
    host_.Draw();
    world_.activity.Drawn();
    ++draws_;
  }
  if (!demand.step) {
    awake_ = false;
    host_.WaitForEvents(std::min(demand.waitSeconds, kLongestSleep));
    const double now = host_.Now();
    world_.SkipIdle(now - last_);
    last_ = now;
    return;
  }
  if (!awake_) {
    // Waking from a sleep: the input or the timed thing gets its step at once.
    awake_ = true;
    last_ = host_.Now();
    world_.clock.DropPending();
    world_.Step();
    ++steps_;
    return;
  }
  // Without a display that paces the drawing, wait out the rest of the step.
  host_.WaitForEvents(std::max(0.0, world_.clock.UntilNextStep() - (host_.Now() - last_)));
  const double now = host_.Now();
  const int steps = world_.clock.Accumulate(now - last_);
  last_ = now;
  for (int i = 0; i < steps && !Application::QuitRequested(); ++i) {
    world_.Step();
    ++steps_;
  }
}

}  // namespace engine
