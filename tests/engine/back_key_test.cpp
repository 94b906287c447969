#include "engine/back_key.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/headless_driver.h"

namespace engine {
namespace {

// A screen with two dialogs and an overlay, each logging when it gets the
// back key; the dialogs close themselves, the screen opens dialog A.
class BackKeyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World& world = driver.world();
    screen = world.CreateObject("Screen");
    dialogA = world.CreateObject("DialogA", &screen->transform);
    dialogB = world.CreateObject("DialogB", &screen->transform);
    overlay = world.CreateObject("Overlay");
    BackKeyTaker::Add(screen, BackKeyLayer::Screen, [this] {
      got.push_back("Screen");
      dialogA->SetActive(true);
    });
    for (GameObject* dialog : {dialogA, dialogB})
      BackKeyTaker::Add(dialog, BackKeyLayer::Dialog, [this, dialog] {
        got.push_back(dialog->name);
        dialog->SetActive(false);
      });
    BackKeyTaker::Add(overlay, BackKeyLayer::Overlay, [this] {
      got.push_back("Overlay");
      driver.world().Destroy(overlay);
    });
    dialogA->SetActive(false);
    dialogB->SetActive(false);
    overlay->SetActive(false);
    driver.Step();
  }

  // Press the back key once and run the frame; return who got it.
  std::string Press() {
    got.clear();
    driver.world().input.PressKey("escape");
    driver.Step();
    std::string all;
    for (auto& name : got) all += (all.empty() ? "" : ",") + name;
    return all;
  }

  HeadlessDriver driver;
  GameObject *screen, *dialogA, *dialogB, *overlay;
  std::vector<std::string> got;
};

TEST_F(BackKeyTest, OnlyTheTopMostTakerGetsEachPress) {
  dialogB->SetActive(true);
  dialogA->SetActive(true);  // opened last: on top of B
  overlay->SetActive(true);
  EXPECT_EQ(Press(), "Overlay");
  EXPECT_EQ(Press(), "DialogA");
  EXPECT_EQ(Press(), "DialogB");
  EXPECT_EQ(Press(), "Screen");  // which opens dialog A, without closing it on the same press
  EXPECT_TRUE(dialogA->activeSelf());
  EXPECT_EQ(Press(), "DialogA");
}

TEST_F(BackKeyTest, ADialogOpenedAgainIsOnTopAgain) {
  dialogA->SetActive(true);
  dialogB->SetActive(true);
  dialogA->SetActive(false);
  dialogA->SetActive(true);
  EXPECT_EQ(Press(), "DialogA");
  EXPECT_EQ(Press(), "DialogB");
}

TEST_F(BackKeyTest, ATakenPressIsNoLongerSeenByPollingAndADisabledTakerTakesNothing) {
  bool polledSeen = false;
  struct Poller : Component {
    bool* seen;
    explicit Poller(bool* s) : seen(s) {}
    void Update() override { *seen = *seen || world().input.GetKeyDown("escape"); }
  };
  driver.world().CreateObject("Late")->AddComponent<Poller>(&polledSeen);
  driver.Step();
  EXPECT_EQ(Press(), "Screen");
  EXPECT_FALSE(polledSeen);

  dialogA->SetActive(false);
  screen->GetComponent<BackKeyTaker>()->enabled = false;
  EXPECT_EQ(Press(), "");
  EXPECT_TRUE(polledSeen);  // nobody took it, so code that polls still sees it
}

}  // namespace
}  // namespace engine
