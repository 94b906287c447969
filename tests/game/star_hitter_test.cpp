/*
 * Takes one star through its idle pause, its spin, a hit by a ball and a second hit, stepping a
 * headless world by hand. The hit count is static and outlives the world, so the test sets it to
 * zero at the start and again at the end.
 */
#include <gtest/gtest.h>

#include "engine/headless_driver.h"
#include "engine/physics.h"
#include "engine/ui.h"
#include "game/star_hitter.h"

namespace game_test {
namespace {

TEST(StarHitter, SpinsUntilHitThenFliesUpFadesAndLightsTheNextHeaderStarOnce) {
  engine::HeadlessDriver driver;
  engine::World& world = driver.world();
  game::StarHitter::thisGameCount = 0;
  engine::GameObject* header = world.CreateObject("HeaderStar0");
  // Starting at scale 0 lets the later scale of 1 show that the hit made the header star grow.
  header->transform.localScale = {0, 0, 1};
  engine::GameObject* star = world.CreateObject("Star");
  star->AddComponent<engine::Image>("star", 0.5f, 0.5f);
  star->AddComponent<engine::BoxCollider2D>(0.5f, 0.5f)->isTrigger = true;
  auto* hitter = star->AddComponent<game::StarHitter>();

  driver.StepSeconds(1.9);
  EXPECT_FLOAT_EQ(star->transform.localRotation, 0) << "still in its first pause";
  driver.StepSeconds(0.5);
  EXPECT_GT(star->transform.localRotation, 0);

  engine::GameObject* ball = world.CreateObject("Ball");
  // The ball spends a step 3 units away, clear of the star's box, so that moving it to the origin
  // begins a new overlap.
  ball->transform.localPosition = {0, 3, 0};
  ball->AddComponent<engine::BoxCollider2D>(0.2f, 0.2f);
  driver.Step();
  ball->transform.localPosition = {0, 0, 0};
  driver.Step();
  EXPECT_TRUE(hitter->isHit);
  EXPECT_EQ(game::StarHitter::thisGameCount, 1);
  EXPECT_EQ(hitter->headerImage, header);
  driver.StepSeconds(0.6);
  EXPECT_FLOAT_EQ(star->transform.localRotation, 0);
  EXPECT_NEAR(star->transform.localPosition.y, 0.5f, 1e-4);
  EXPECT_NEAR(hitter->image->color.a, 0, 1e-4);
  EXPECT_NEAR(header->transform.localScale.x, 1, 1e-4);

  // A second hit of the same star plays again without counting.
  ball->transform.localPosition = {0, 3, 0};
  // This step lets the first overlap end. The star has risen to about y 0.5 by now, so the ball is
  // then sent to its current position.
  driver.Step();
  ball->transform.localPosition = star->transform.localPosition;
  driver.Step();
  EXPECT_EQ(game::StarHitter::thisGameCount, 1);
  game::StarHitter::thisGameCount = 0;
}

}  // namespace
}  // namespace game_test
