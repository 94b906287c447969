/*
 * Runs tweens on one object in a headless world and compares its transform with the simulated time
 * that has passed. A test starts tweens through world.tweens, lets the driver advance in 1/60 s
 * steps, then reads the position, the rotation or what the callbacks recorded. Tolerances absorb
 * the rounding that builds up over the steps.
 */
#include "engine/tween.h"

#include <gtest/gtest.h>

#include "engine/headless_driver.h"

namespace engine {
namespace {

class TweenTest : public ::testing::Test {
 protected:
  // Members are initialised in declaration order: world refers into driver and go is created
  // through world, so this order has to stay.
  HeadlessDriver driver;
  World& world = driver.world();
  GameObject* go = world.CreateObject("match");
};

TEST_F(TweenTest, TwoMoveByTweensOnOneObjectAddUp) {
  world.tweens.MoveBy(go, {1, 0, 0}, {.time = 0.5f});
  // Both tweens move x, and 1 + 0.5 = 1.5 comes out only if each adds its own share instead of
  // writing a position worked out from its start.
  world.tweens.MoveBy(go, {0.5f, 2, 0}, {.time = 0.25f, .ease = Ease::EaseOutExpo});
  driver.StepSeconds(0.6);
  EXPECT_NEAR(go->transform.localPosition.x, 1.5f, 1e-4f);
  EXPECT_NEAR(go->transform.localPosition.y, 2.0f, 1e-4f);
}

TEST_F(TweenTest, DelayedTweenWaitsThenRunsItsFullTime) {
  world.tweens.MoveTo(go, {3, 0, 0}, {.time = 0.5f, .delay = 0.6f});
  driver.StepSeconds(0.6);
  EXPECT_NEAR(go->transform.localPosition.x, 0.0f, 1e-4f);
  // Half of the 0.5 s run, hence half of the 3 units. Time spent in the delay must not count
  // towards the run.
  driver.StepSeconds(0.25);
  EXPECT_NEAR(go->transform.localPosition.x, 1.5f, 1e-3f);
  driver.StepSeconds(0.25);
  EXPECT_FLOAT_EQ(go->transform.localPosition.x, 3.0f);
}

TEST_F(TweenTest, MoveToStartsFromWhereTheObjectIsWhenTheDelayEnds) {
  world.tweens.MoveTo(go, {2, 0, 0}, {.time = 0.5f, .delay = 0.5f}, kAxisX);
  go->transform.localPosition = {1, 7, 0};  // moved while the tween waits
  // After 0.5 s of waiting, 0.25 s of movement remain, which is half the run. Half way from x = 1
  // to 2 is 1.5; a start taken at the call would give 1.0.
  driver.StepSeconds(0.75);
  EXPECT_NEAR(go->transform.localPosition.x, 1.5f, 1e-3f);
  EXPECT_FLOAT_EQ(go->transform.localPosition.y, 7.0f);  // untouched axis
}

TEST_F(TweenTest, CompletionReceivesItsParametersOnceAtTheEnd) {
  int calls = 0;
  std::string seenName;
  float seenX = 0;
  GameObject* seenGo = nullptr;
  world.tweens.MoveBy(go, {0, -1.7f, 0},
                      {.time = 0.2f,
                       .ease = Ease::EaseInExpo,
                       .onComplete =
                           [&](const Params& p) {
                             ++calls;
                             seenName = p.Get<std::string>("value");
                             seenX = p.Get<float>("x");
                             seenGo = p.Get<GameObject*>("go");
                           },
                       .onCompleteParams = Params{{"go", go}, {"x", 0.45f}, {"value", std::string("0:14")}}});
  driver.StepSeconds(0.1);
  EXPECT_EQ(calls, 0);
  // Goes 0.1 s past the end, so a completion that fired again on a later step would be counted.
  driver.StepSeconds(0.2);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(seenName, "0:14");
  EXPECT_FLOAT_EQ(seenX, 0.45f);
  EXPECT_EQ(seenGo, go);
  EXPECT_NEAR(go->transform.localPosition.y, -1.7f, 1e-5f);
}

TEST_F(TweenTest, StopCancelsWithoutCallingCompletion) {
  bool completed = false;
  world.tweens.MoveBy(go, {1, 0, 0}, {.time = 0.5f, .onComplete = [&](const Params&) { completed = true; }});
  driver.StepSeconds(0.25);
  // Read from the object instead of computed, since the check is only that nothing moves after
  // Stop.
  const float halfway = go->transform.localPosition.x;
  world.tweens.Stop(go);
  driver.StepSeconds(1.0);
  EXPECT_FALSE(completed);
  EXPECT_FLOAT_EQ(go->transform.localPosition.x, halfway);
  EXPECT_EQ(world.tweens.Count(), 0);
}

TEST_F(TweenTest, ValueTweenReportsEveryStepAndEndsOnItsTarget) {
  std::vector<float> seen;
  world.tweens.Value(go, 0.0f, 0.9f, {.time = 0.5f, .onUpdate = [&](float v) { seen.push_back(v); }});
  driver.StepSeconds(1.0);
  ASSERT_EQ(seen.size(), 30u);  // 0.5 s of 1/60 s steps
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  EXPECT_FLOAT_EQ(seen.back(), 0.9f);
}

TEST_F(TweenTest, LoopingRotateAddSpinsAgainAfterItsFirstDelayOnly) {
  world.tweens.RotateAdd(go, 360, {.time = 0.8f, .delay = 2.0f, .loop = LoopType::Loop});
  driver.StepSeconds(2.0);
  EXPECT_NEAR(go->transform.localRotation, 0.0f, 1e-3f);
  // 2.6 s at 0.8 s a turn is three full turns and a quarter: 3 * 360 + 90 = 1170. The angle is not
  // wrapped at 360, and a delay repeated before each turn would leave it far short.
  driver.StepSeconds(0.8 * 3 + 0.2);
  EXPECT_NEAR(go->transform.localRotation, 360 * 3 + 90, 1e-2f);
  EXPECT_EQ(world.tweens.Count(go), 1);
}

TEST_F(TweenTest, TweensOfADestroyedObjectEndSilently) {
  bool completed = false;
  world.tweens.MoveBy(go, {1, 0, 0}, {.time = 0.2f, .onComplete = [&](const Params&) { completed = true; }});
  world.Destroy(go);
  driver.StepSeconds(0.5);
  EXPECT_FALSE(completed);
  EXPECT_EQ(world.tweens.Count(), 0);
}

TEST_F(TweenTest, ACompletionMayStartTheNextTween) {
  world.tweens.MoveBy(go, {0, 1, 0},
                      {.time = 0.1f, .onComplete = [&](const Params&) {
                         // Started from inside a completion, this tween still gets its own full
                         // 0.1 s: y is 1 after 0.1 s and back at 0 after 0.2 s.
                         world.tweens.MoveBy(go, {0, -1, 0}, {.time = 0.1f});
                       }});
  driver.StepSeconds(0.1);
  EXPECT_NEAR(go->transform.localPosition.y, 1.0f, 1e-5f);
  driver.StepSeconds(0.1);
  EXPECT_NEAR(go->transform.localPosition.y, 0.0f, 1e-5f);
}

}  // namespace
}  // namespace engine
