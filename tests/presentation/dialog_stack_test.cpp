/*
 * Runs a DialogStack in a headless world and checks which dialog is on top, who gets the back key
 * and how the shades darken and lift. Tests push and pop dialogs, then advance the driver, since
 * hiding, fading and key handling happen as the world steps. Checks made before a step look at
 * what a call changes at once.
 */
#include "presentation/dialog_stack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/back_key.h"
#include "engine/headless_driver.h"
#include "engine/world.h"

namespace presentation {
namespace {

// Two shades, one of each release, and three hidden dialogs; the back key of each dialog says
// which one took it.
class DialogStackTest : public testing::Test {
 protected:
  DialogStackTest() {
    engine::World& world = driver.world();
    stack = world.CreateObject("DialogStack")->AddComponent<DialogStack>();
    shade = MakeShade("shade");
    fadedShade = MakeShade("fadedShade");
    stack->AddShade(shade, ShadeRelease::AtClose);
    stack->AddShade(fadedShade, ShadeRelease::WhenFaded);
    for (const char* name : {"a", "b", "c"}) {
      engine::GameObject* dialog = world.CreateObject(name);
      dialog->SetActive(false);
      // The name is captured by value; it points to a string literal, so it stays valid after the
      // loop ends.
      stack->OnBack(dialog, [this, name] { backs.push_back(name); });
      dialogs.push_back(dialog);
    }
  }

  engine::Image* MakeShade(const std::string& name) {
    engine::GameObject* go = driver.world().CreateObject(name);
    return go->AddComponent<engine::Image>("", 12.0f, 12.0f);
  }

  void Back() {
    // The press is only entered into the world's input here; the step that follows lets the
    // dialogs react to it.
    driver.world().input.PressKey(engine::BackKeyTaker::kKey);
    driver.Step();
  }

  // The pointers below refer to objects made in this driver's world.
  engine::HeadlessDriver driver;
  DialogStack* stack = nullptr;
  engine::Image* shade = nullptr;
  engine::Image* fadedShade = nullptr;
  std::vector<engine::GameObject*> dialogs;
  std::vector<std::string> backs;
};

TEST_F(DialogStackTest, APopTakesEffectAtTheEndOfTheStepAndASecondPopOfTheSameDialogDoesNothing) {
  stack->Push(dialogs[0], shade);
  driver.Step();
  ASSERT_TRUE(stack->Pop(dialogs[0]));
  EXPECT_FALSE(stack->Pop(dialogs[0]));
  EXPECT_TRUE(dialogs[0]->activeSelf());  // still there until the step ends
  // A popped dialog stops counting as the top at once, although it is still active until the step
  // ends.
  EXPECT_EQ(stack->Top(), nullptr);
  driver.Step();
  EXPECT_FALSE(dialogs[0]->activeSelf());
  EXPECT_FALSE(stack->Pop(dialogs[0]));
}

TEST_F(DialogStackTest, TheBackKeyGoesToTheDialogOnTopOnly) {
  stack->Push(dialogs[0], shade);
  stack->Push(dialogs[1], fadedShade);
  driver.Step();
  EXPECT_EQ(stack->Top(), dialogs[1]);
  Back();
  EXPECT_EQ(backs, std::vector<std::string>{"b"});
  stack->Pop(dialogs[1]);
  driver.Step();
  Back();
  EXPECT_EQ(backs, (std::vector<std::string>{"b", "a"}));
  stack->Pop(dialogs[0]);
  driver.Step();
  // With no dialog open the key is left to the screen.
  EXPECT_EQ(engine::BackKeyTaker::Top(driver.world()), nullptr);
}

TEST_F(DialogStackTest, AShadeStaysDarkWhileAnotherOpenDialogStandsOnIt) {
  stack->Push(dialogs[0], shade);
  stack->Push(dialogs[1], shade, DialogStack::ShadeUse::Borrow);
  // The extra 0.1 seconds carries the clock past the end of the fade, so the final alpha is
  // compared and not one on the way.
  driver.StepSeconds(kDialogFadeTime + 0.1);
  // The dialog that lent the shade closes first, while the borrower is still open on it.
  stack->Pop(dialogs[0]);
  driver.StepSeconds(kDialogFadeTime + 0.1);
  EXPECT_FLOAT_EQ(shade->color.a, kDialogShadeAlpha);
  EXPECT_TRUE(shade->raycastTarget);
  // A borrowed shade is the lender's to lift: popping the borrower leaves it as it is.
  stack->Pop(dialogs[1]);
  driver.StepSeconds(kDialogFadeTime + 0.1);
  EXPECT_FLOAT_EQ(shade->color.a, kDialogShadeAlpha);
}

TEST_F(DialogStackTest, EachShadeLetsPressesThroughAsItsReleaseSays) {
  stack->Push(dialogs[0], shade);
  stack->Push(dialogs[1], fadedShade);
  driver.StepSeconds(kDialogFadeTime + 0.1);
  stack->Pop(dialogs[0]);
  stack->Pop(dialogs[1]);
  // A single step is enough to close both dialogs but too short for the fade, which is what
  // separates AtClose from WhenFaded.
  driver.Step();
  EXPECT_FALSE(shade->raycastTarget);      // at once
  EXPECT_TRUE(fadedShade->raycastTarget);  // still fading
  driver.StepSeconds(kDialogFadeTime + 0.1);
  EXPECT_FLOAT_EQ(shade->color.a, 0);
  EXPECT_FLOAT_EQ(fadedShade->color.a, 0);
  EXPECT_FALSE(fadedShade->raycastTarget);
}

TEST_F(DialogStackTest, ADialogHiddenByOtherMeansLeavesTheStack) {
  stack->Push(dialogs[0], shade);
  stack->Push(dialogs[2], shade);
  // Hidden directly, without Pop; the stack has to notice during the next step and hand the top
  // back to the first dialog.
  dialogs[2]->SetActive(false);
  driver.Step();
  EXPECT_EQ(stack->Top(), dialogs[0]);
  EXPECT_FALSE(stack->IsOpen(dialogs[2]));
}

}  // namespace
}  // namespace presentation
