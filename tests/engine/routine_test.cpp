/*
 * Checks how routines wait, stop and end, stepping a headless world at 60 steps a second. The
 * routines report through pointers into the test, so progress shows as marks or frame counts after
 * a given number of steps.
 */
#include "engine/routine.h"

#include <gtest/gtest.h>

#include "engine/headless_driver.h"

namespace engine {
namespace {

Routine WaitThenMark(float seconds, bool realTime, std::vector<double>* marks, World* w) {
  marks->push_back(-1);  // ran to its first wait at once
  if (realTime) co_await WaitForSecondsRealtime{seconds};
  else co_await WaitForSeconds{seconds};
  marks->push_back(realTime ? w->clock.realtime() : w->clock.time());
}

Routine CountFrames(int* frames) {
  // Never finishes by itself: it ends when it is stopped or its object is destroyed.
  for (;;) {
    ++*frames;
    co_await NextFrame{};
  }
}

struct Owner : Component {};

TEST(Routine, GameTimeWaitsStopWithTheClockWhileRealTimeWaitsGoOn) {
  HeadlessDriver driver;
  World& w = driver.world();
  auto* owner = w.CreateObject("o")->AddComponent<Owner>();
  std::vector<double> game, real;
  owner->StartRoutine(WaitThenMark(1.35f, false, &game, &w));
  owner->StartRoutine(WaitThenMark(1.35f, true, &real, &w));
  EXPECT_EQ(game.size(), 1u);
  EXPECT_EQ(real.size(), 1u);
  w.clock.timeScale = 0;  // the game is paused
  driver.Step(81);        // 1.35 s of real time
  EXPECT_EQ(game.size(), 1u);
  ASSERT_EQ(real.size(), 2u);
  EXPECT_NEAR(real[1], 81.0 / 60, 1e-9);
  w.clock.timeScale = 1;
  // The pause added no game time, and 80 steps make 1.333 s, just short of 1.35; the next step
  // reaches it.
  driver.Step(80);
  EXPECT_EQ(game.size(), 1u);
  driver.Step(1);
  ASSERT_EQ(game.size(), 2u);
  EXPECT_NEAR(game[1], 1.35, 1e-6);
}

TEST(Routine, ARoutineEndsWithItsObject) {
  HeadlessDriver driver;
  World& w = driver.world();
  GameObject* go = w.CreateObject("o");
  int frames = 0;
  go->AddComponent<Owner>()->StartRoutine(CountFrames(&frames));
  driver.Step(3);
  // One count on starting, before any step, and one for each of the three steps.
  EXPECT_EQ(frames, 4);
  w.Destroy(go);
  driver.Step(3);
  EXPECT_EQ(frames, 4);
  // The suspended routine must be gone from the world too, not merely left unresumed.
  EXPECT_EQ(w.RoutineCount(), 0);
}

TEST(Routine, StopEndsOneRoutineOnly) {
  HeadlessDriver driver;
  auto* owner = driver.world().CreateObject("o")->AddComponent<Owner>();
  int a = 0, b = 0;
  long first = owner->StartRoutine(CountFrames(&a));
  owner->StartRoutine(CountFrames(&b));
  owner->StopRoutine(first);
  driver.Step(2);
  // The first had already counted once before it was stopped; the second counts 1 + 2 = 3.
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 3);
}

}  // namespace
}  // namespace engine
