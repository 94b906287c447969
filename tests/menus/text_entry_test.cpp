// A field being edited asks the platform for a keyboard (a phone's on screen), and stops asking
// once it closes.
#include <gtest/gtest.h>

#include "menu_rig.h"

namespace menus_test {
namespace {

// Step as the page's loop does: while the game asks for steps, then it sleeps. Returns the steps.
int StepUntilAsleep(MenuRig& rig) {
  int steps = 0;
  do {
    rig.Step();
  } while (rig.world().Demand().step && ++steps < 1000);
  return steps;
}

TEST(TextEntry, WantedWhileTheCodeDialogIsOpenOnly) {
  MenuRig rig;
  rig.Launch();
  EXPECT_FALSE(rig.world().input.TextEntryWanted()) << "the home screen types nothing";
  rig.Press("PlayCodeButton");
  rig.Step(2);
  EXPECT_TRUE(rig.world().input.TextEntryWanted());
  rig.Step(30);
  EXPECT_TRUE(rig.world().input.TextEntryWanted()) << "it holds while the field stays open";
  rig.Press("PlayCodeCancel");
  rig.Step(2);
  EXPECT_FALSE(rig.world().input.TextEntryWanted());
}

// The dialog closes at the end of the tap's step, after the field took that step's typing: the
// game must not fall asleep still asking for the keyboard (its closing moves it on a step more).
TEST(TextEntry, ALoopThatSleepsHearsTheFieldClose) {
  MenuRig rig;
  rig.Launch();
  rig.Press("PlayCodeButton");
  ASSERT_LT(StepUntilAsleep(rig), 1000) << "the open dialog rests";
  ASSERT_TRUE(rig.world().input.TextEntryWanted());
  rig.driver().TapObject(rig.Find("PlayCodeCancel"));
  StepUntilAsleep(rig);
  EXPECT_FALSE(rig.world().input.TextEntryWanted());
}

TEST(TextEntry, MakersEquationFieldWantsIt) {
  MenuRig rig;
  rig.Launch();
  rig.Press("MakeButton");
  rig.Step(2);
  EXPECT_TRUE(rig.world().input.TextEntryWanted()) << "the maker opens on the equation form";
}

}  // namespace
}  // namespace menus_test
