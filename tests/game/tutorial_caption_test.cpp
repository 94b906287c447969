// The tutorial's captions on the first stage lie in the tray, clear of every button, of the
// tray's places and spares, whichever caption shows and however long it is.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/ui.h"
#include "game_screen_rig.h"
#include "sample_stages.h"
#include "stage_resources.h"

namespace game_test {
namespace {

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return std::fabs(a.cx - b.cx) < (a.w + b.w) / 2 && std::fabs(a.cy - b.cy) < (a.h + b.h) / 2;
}

class TutorialCaption : public GameScreenTest {
 protected:
  // Check the plate of the caption that shows against everything it must leave free.
  void ExpectClear(const std::string& frame) {
    SCOPED_TRACE(frame + ": " + Text(frame + "Text"));
    ASSERT_TRUE(Shown(frame));
    const engine::Rect plate = driver.Find(frame + "Plate")->GetComponent<engine::Graphic>()->WorldRect();
    const engine::Rect caption = driver.Find(frame + "Text")->GetComponent<engine::Graphic>()->WorldRect();
    EXPECT_LE(caption.w, plate.w);
    EXPECT_LE(caption.h, plate.h);
    for (engine::GameObject* go : driver.world().DrawOrder()) {
      if (!go->activeInHierarchy() || !go->GetComponent<engine::Button>()) continue;
      const auto* face = go->GetComponent<engine::Graphic>();
      if (face) {
        EXPECT_FALSE(Overlap(plate, face->WorldRect())) << "meets the button " << go->name;
      }
    }
    // The tray's places and spares.
    for (const auto* list : {&board->matchStockShadow, &board->matchStock})
      for (engine::GameObject* go : *list) {
        if (!go->activeInHierarchy()) continue;
        const engine::Vec3 at = go->transform.position();
        EXPECT_GT(std::fabs(at.x - plate.cx), plate.w / 2) << "covers the tray place at x " << at.x;
      }
    // Inside the tray's bed, which the board keeps above.
    const auto* bed = driver.Find("TrayBed")->GetComponent<engine::SpriteRenderer>();
    const engine::Vec3 bedAt = driver.Find("TrayBed")->transform.position();
    EXPECT_LE(plate.cx + plate.w / 2, bedAt.x + bed->width / 2);
    EXPECT_LE(plate.cy + plate.h / 2, bedAt.y + bed->height / 2);
    EXPECT_GE(plate.cy - plate.h / 2, bedAt.y - bed->height / 2);
  }
};

TEST_F(TutorialCaption, EachCaptionMeetsNoButtonNorTrayPlaceAndStaysInTheTray) {
  for (board::Stage stage : {board_test::SquaresMove(), board_test::DigitsAdd(), board_test::SquaresAdd()}) {
    SCOPED_TRACE(stage.operation);
    resources.Write(1, 1, stage);
    Launch(1, 1);
    driver.StepSeconds(3.1 + 0.2);
    ExpectClear("imgTutor1");
    driver.StepSeconds(0.7);
    ExpectClear("imgTutor2");
  }
  // The longest caption: the one that sends the player to Undo.
  resources.Write(1, 1, board_test::SquaresMove());
  Launch(1, 1);
  driver.StepSeconds(kOpening);
  TapSlot(0, 62);
  driver.StepSeconds(0.6);
  TapSlot(1, 59);  // the wrong place: the one move is used
  driver.StepSeconds(0.6 + 1.5);
  ASSERT_EQ(Text("imgTutor1Text"), "This cannot be finished from here: tap Undo");
  ExpectClear("imgTutor1");
}

}  // namespace
}  // namespace game_test
