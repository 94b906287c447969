// The spare matches of the tray: pressed, one lights up as held; dragged onto an empty slot it is
// placed there as a tap on the slot would place it; dropped anywhere else it goes back.
#include <gtest/gtest.h>

#include "engine/sprite.h"
#include "game_screen_rig.h"
#include "sample_stages.h"

namespace game_test {
namespace {

class TrayDrag : public GameScreenTest {
 protected:
  TrayDrag() { resources.Write(1, 3, board_test::SquaresAdd()); }  // add 2: 0:59 and 1:59

  engine::Vec3 SlotPoint(int row, int bit) {
    const std::string value = board::FormatSlotValue(row, bit);
    for (const auto& [key, slot] : board->PositionBitMap) {
      if (slot != value) continue;
      const auto point = board::CreatePosition(key);
      return board->transform().WorldMatrix().Apply({point->x, point->y, 0});
    }
    ADD_FAILURE() << "no slot " << value;
    return {};
  }
  engine::GameObject* Spare(int k) { return board->matchStock[k]; }
  engine::Color SpareColour(int k) { return Spare(k)->GetComponent<engine::SpriteRenderer>()->color; }
};

TEST_F(TrayDrag, ASpareDraggedOntoAnEmptySlotIsPlacedThereAndOneDroppedElsewhereGoesBack) {
  Launch(1, 3);
  driver.StepSeconds(kOpening);
  ASSERT_TRUE(Spare(0)->activeSelf());
  const engine::Vec3 home = Spare(0)->transform.position();
  const engine::Color wood = SpareColour(0);

  // Held: it lights up.
  auto& input = driver.world().input;
  input.PointerDown(0, home);
  driver.Step();
  EXPECT_NE(SpareColour(0).b, wood.b);
  // Dragged onto the board's empty slot 0:59 and let go there.
  const engine::Vec3 slot = SlotPoint(0, 59);
  for (int step = 1; step <= 8; ++step) {
    const float t = static_cast<float>(step) / 8;
    input.PointerMove(0, home + (slot - home) * t);
    driver.Step();
  }
  input.PointerUp(0, slot);
  driver.StepSeconds(0.8);
  EXPECT_TRUE(board->State().curBits()[0] & (1ull << 59)) << "placed on 0:59";
  EXPECT_EQ(board->State().matchCounter(), 1);
  EXPECT_EQ(Spare(0)->transform.position().x, home.x);  // the tray shows what is left
  EXPECT_EQ(SpareColour(0).b, wood.b);

  // The other spare dropped on no slot goes back, and nothing is placed.
  engine::GameObject* left = Spare(0)->activeSelf() ? Spare(0) : Spare(1);
  const engine::Vec3 leftHome = left->transform.position();
  const auto before = board->State().curBits();
  input.Drag(leftHome, leftHome + engine::Vec3{0, 1.0f, 0});
  driver.StepSeconds(0.8);
  EXPECT_EQ(board->State().curBits(), before);
  EXPECT_EQ(left->transform.position().x, leftHome.x);
  EXPECT_EQ(left->transform.position().y, leftHome.y);
  EXPECT_TRUE(left->activeSelf());

  // And dragged onto the last empty slot it solves the stage.
  input.Drag(leftHome, SlotPoint(1, 59));
  driver.StepSeconds(kSolvedToClearDialog);
  EXPECT_TRUE(Shown("ClearDialog"));
}

}  // namespace
}  // namespace game_test
