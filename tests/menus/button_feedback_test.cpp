// Menu button feedback: a release that ends a scroll presses nothing, a
// plain release sounds once and presses, a disabled button is tinted, and
// the grid scrolls by drag and by the mouse wheel.
#include <gtest/gtest.h>

#include "engine/ui.h"
#include "menu_rig.h"
#include "presentation/fade.h"
#include "progress/save_controller.h"

namespace menus_test {
namespace {

class ButtonFeedback : public testing::Test {
 protected:
  void OpenGrid() {
    rig.Launch();
    rig.Press("PlayButton");
    rig.Press(rig.ButtonUnder("LevelContent", 1));
    rig.ClearSounds();
  }
  float ContentY(const std::string& content) { return rig.world().FindIncludingInactive(content)->transform.localPosition.y; }
  // Press at go, move the finger by dy world units in steps, and lift it there.
  void Drag(engine::GameObject* go, float dy) {
    const engine::Vec3 p = go->transform.position();
    engine::Input& input = rig.world().input;
    input.PointerDown(0, p);
    for (int i = 1; i <= 5; ++i) {
      input.PointerMove(0, {p.x, p.y + dy * static_cast<float>(i) / 5, 0});
      rig.Step();
    }
    input.PointerUp(0, {p.x, p.y + dy, 0});
    rig.Step(3);
  }

  MenuRig rig;
};

TEST_F(ButtonFeedback, AReleaseThatEndsAScrollPressesNothingAndIsSilent) {
  OpenGrid();
  Drag(rig.ButtonUnder("StageContent", 1), 1.0f);
  EXPECT_GT(ContentY("StageContent"), 0.5f) << "the grid scrolled";
  EXPECT_FALSE(presentation::Fade::IsFading());
  EXPECT_EQ(rig.SelectSounds(), 0);
  rig.StepSeconds(1);
  EXPECT_EQ(rig.world().activeScene(), "Index");

  // The level list: a drag that starts on a level button opens no level.
  rig.Press("StageBackButton");
  rig.ClearSounds();
  Drag(rig.ButtonUnder("LevelContent", 2), -0.6f);
  EXPECT_FALSE(rig.Shown("StagePanel"));
  EXPECT_EQ(rig.SelectSounds(), 0);
}

TEST_F(ButtonFeedback, APlainReleaseSoundsOnceAndOpensTheStage) {
  OpenGrid();
  rig.Press(rig.ButtonUnder("StageContent", 1));
  EXPECT_EQ(rig.SelectSounds(), 1);
  EXPECT_TRUE(presentation::Fade::IsFading());
}

TEST_F(ButtonFeedback, ADisabledButtonIsTintedAndGetsItsColourBackWhenEnabled) {
  rig.Launch();
  engine::GameObject* present = rig.Find("PresentButton");
  engine::Image* face = present->transform.GetChild(0)->gameObject()->GetComponent<engine::Image>();
  const engine::Color own = face->color;
  rig.Press("PresentButton");
  rig.Step();
  EXPECT_FLOAT_EQ(face->color.a, 0.5f);
  EXPECT_FLOAT_EQ(face->color.r, 1.0f);
  present->GetComponent<engine::Button>()->interactable = true;
  rig.Step();
  EXPECT_FLOAT_EQ(face->color.a, own.a);
  EXPECT_FLOAT_EQ(face->color.g, own.g);
}

TEST_F(ButtonFeedback, TheWheelScrollsTheGridWithinItsRange) {
  OpenGrid();
  const engine::Vec3 over = rig.ButtonUnder("StageContent", 8)->transform.position();
  rig.world().input.Wheel(over, 0.5f);
  EXPECT_FLOAT_EQ(ContentY("StageContent"), 0.5f);
  rig.world().input.Wheel(over, 100);
  const float bottom = ContentY("StageContent");
  EXPECT_GT(bottom, 2.0f);
  EXPECT_LT(bottom, 4.0f) << "ten rows in a window of about eight";
  rig.world().input.Wheel(over, -100);
  EXPECT_FLOAT_EQ(ContentY("StageContent"), 0);
  // Reopening the grid shows its top again.
  rig.world().input.Wheel(over, 1);
  rig.Press("StageBackButton");
  rig.Press(rig.ButtonUnder("LevelContent", 1));
  EXPECT_FLOAT_EQ(ContentY("StageContent"), 0);
}

}  // namespace
}  // namespace menus_test
