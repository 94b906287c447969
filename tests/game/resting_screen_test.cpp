// The game screen at rest gives the loop nothing to do, so the game sleeps between presses.
#include <gtest/gtest.h>

#include "game_screen_rig.h"
#include "sample_stages.h"

namespace game_test {
namespace {

class RestingScreen : public GameScreenTest {
 protected:
  // Step until nothing moves, at most `seconds`; return the demand after the last step.
  engine::FrameDemand Settle(double seconds) {
    engine::FrameDemand demand = driver.world().Demand();
    for (double t = 0; t < seconds && demand.step; t += 1.0 / 60) {
      driver.Step();
      demand = driver.world().Demand();
    }
    return demand;
  }
};

TEST_F(RestingScreen, AfterTheOpeningAndAfterADialogClosesNothingAsksForAFrame) {
  resources.Write(1, 2, board_test::NumberDelete());
  Launch(1, 2);
  driver.StepSeconds(kOpening);
  engine::FrameDemand demand = Settle(3);
  EXPECT_FALSE(demand.step);
  EXPECT_EQ(demand.waitSeconds, engine::FrameDemand::kForever) << "nothing is timed either";

  PressKey("escape");
  EXPECT_TRUE(driver.world().Demand().step) << "the dialog drops in";
  driver.StepSeconds(0.8);
  demand = Settle(3);
  EXPECT_FALSE(demand.step) << "the open dialog rests too";
  PressKey("escape");
  demand = Settle(3);
  EXPECT_FALSE(demand.step);
}

}  // namespace
}  // namespace game_test
