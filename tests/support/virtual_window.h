#pragma once

#include "engine/paced_loop.h"

// Shared by the test programs: a window's loop on a clock of its own, with
// no input and a 60 Hz display, so a test sees the loop sleep and wake.
struct VirtualWindow : engine::PacedLoop::Host {
  double now = 0;
  double Now() override { return now; }
  void WaitForEvents(double seconds) override { now += seconds; }
  void Draw() override { now += 1.0 / 60; }
};
