/*
 * Steps fades frame by frame and checks the overlay's alpha, the fade's mode and whether taps
 * reach a button underneath. A fade darkens the screen, runs its dark-point actions, rests in
 * Sleep if none of them calls In, and removes its own object after fading back in. The click count
 * and the real-time source are static, so the fixture resets them around each test. The last test
 * swaps the headless driver for a paced loop with a virtual window, to see when frames are drawn
 * at all.
 */
#include "presentation/fade.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/headless_driver.h"
#include "engine/log.h"
#include "engine/paced_loop.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "tests/support/virtual_window.h"

namespace presentation {
namespace {

using engine::HeadlessDriver;

// Alpha of the live fade's overlay, or -1 when there is none.
float OverlayAlpha(HeadlessDriver& driver) {
  // The object is looked up by name on each call, so this also works after the fade has removed
  // itself.
  engine::GameObject* go = driver.Find(Fade::kObjectName);
  return go ? go->GetComponent<Fade>()->rawImage->color.a : -1.0f;
}

// A scene with one button that counts its clicks, and what its first frame saw.
struct ButtonScene {
  // These are static because the scene is registered as a plain function and the click handler
  // captures nothing.
  static inline int clicks = 0;
  static inline float alphaWhenBuilt = -1;
  static void Build(engine::World& world) {
    engine::GameObject* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>(5);
    engine::GameObject* button = world.CreateObject("Button", &canvas->transform);
    button->AddComponent<engine::Image>("", 2.0f, 1.0f);
    button->AddComponent<engine::Button>()->onClick.push_back([] { ++clicks; });
    engine::GameObject* fade = world.Find(Fade::kObjectName);
    // Reads the overlay while the scene is being built, a moment that a test cannot observe from
    // outside between two steps.
    alphaWhenBuilt = fade ? fade->GetComponent<Fade>()->rawImage->color.a : -1.0f;
  }
};
// The comma expression registers both scenes during static initialisation, before any test can
// load them by name.
const bool registered = (engine::World::RegisterScene("FadeTestButtons", &ButtonScene::Build),
                         engine::World::RegisterScene("FadeTestOther", [](engine::World&) {}), true);

class FadeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ButtonScene::clicks = 0;
    driver.LoadScene("FadeTestButtons");
  }
  // An injected clock refers to a local variable of its test, so it must not stay installed for
  // the next one.
  void TearDown() override { Fade::UseRealtime(nullptr); }
  HeadlessDriver driver;
};

TEST_F(FadeTest, TouchesAreBlockedFromCreationUntilTheFadeObjectIsGone) {
  // This tap proves that the button can be hit at the origin; otherwise the blocked tap below
  // would prove nothing.
  driver.TapWorld(0, 0);
  ASSERT_EQ(ButtonScene::clicks, 1);

  Fade::OutIn();
  EXPECT_EQ(OverlayAlpha(driver), 0.0f);  // still transparent, yet it takes the press
  driver.TapWorld(0, 0);
  EXPECT_EQ(ButtonScene::clicks, 1);
  EXPECT_TRUE(Fade::IsFading());

  // Two halves of 0.3 s take 0.6 s, and the rest leaves room for the frames between them.
  driver.StepSeconds(0.8);
  EXPECT_FALSE(Fade::IsFading());
  EXPECT_EQ(driver.Find(Fade::kObjectName), nullptr);
  driver.TapWorld(0, 0);
  EXPECT_EQ(ButtonScene::clicks, 2);
}

TEST_F(FadeTest, LoadSceneKeepsTheScreenBlackAcrossTheLoadAndEndsOneFrameAfterItsFadeIn) {
  Fade::LoadScene("FadeTestButtons");
  driver.Step();  // the half's clock starts
  driver.StepSeconds(0.15);
  // Half of 0.3 s gives alpha 0.5. The tolerance is about one frame, as (1 / 60) / 0.3 is roughly
  // 0.056.
  EXPECT_NEAR(OverlayAlpha(driver), 0.5f, 0.06f);
  // The value leaves -1 only when Build runs again and finds the fade alive, so the loop below
  // stops right after the load.
  ButtonScene::alphaWhenBuilt = -1;
  while (ButtonScene::alphaWhenBuilt < 0) driver.Step();
  EXPECT_EQ(ButtonScene::alphaWhenBuilt, 1.0f);
  driver.Step();  // the new scene's first frame: the fade-in's clock starts, still black
  EXPECT_EQ(OverlayAlpha(driver), 1.0f);

  // A missing overlay reads -1 and not 0, so a fade that vanished too early also keeps this loop
  // going until the frame limit fails the test.
  while (OverlayAlpha(driver) != 0.0f) {
    driver.Step();
    ASSERT_LT(driver.world().clock.frameCount(), 200);
  }
  EXPECT_TRUE(Fade::IsFading());  // clear, but the fade lives one frame more
  driver.Step();
  EXPECT_FALSE(Fade::IsFading());
  EXPECT_EQ(driver.Find(Fade::kObjectName), nullptr);
  EXPECT_EQ(Fade::instanceCount, 0);
}

TEST_F(FadeTest, AFadeOutWithoutActionsStaysBlackUntilIn) {
  // The pointer is good only while the fade lives. Sleep keeps it alive here, and nothing touches
  // it once the fade-in has ended.
  Fade* fade = Fade::Out();
  driver.StepSeconds(2);
  EXPECT_EQ(fade->mode, Fade::Mode::Sleep);
  EXPECT_EQ(OverlayAlpha(driver), 1.0f);
  fade->In();
  driver.StepSeconds(0.5);
  EXPECT_FALSE(Fade::IsFading());
}

TEST_F(FadeTest, ActionsRunInOrderAtTheDarkPointAndAfterTheFadeIn) {
  std::vector<std::string> ran;
  Fade::Out()
      ->AddOnFadeOutComplete([&](Fade& f) {
        ran.push_back("dark " + std::to_string(f.rawImage->color.a));
      })
      ->AddOnFadeOutComplete([&](Fade& f) {
        // The second action starts the way back, so "clear" can only follow it. The first has
        // already seen the overlay fully opaque.
        ran.push_back("rebuild");
        f.In();
      })
      ->AddOnFadeInComplete([&](Fade&) { ran.push_back("clear"); });
  driver.StepSeconds(1);
  EXPECT_EQ(ran, (std::vector<std::string>{"dark 1.000000", "rebuild", "clear"}));
}

TEST_F(FadeTest, AFailingDarkPointActionIsLoggedAndTheScreenFadesBackIn) {
  engine::Log::StartCapture();
  engine::Log::SetQuiet(true);
  // The action that would call In comes after the one that throws, so the fade has to start its
  // fade-in by itself.
  bool laterActionRan = false;
  Fade::Out()
      ->AddOnFadeOutComplete([](Fade&) { throw std::runtime_error("stage 7-1 does not exist"); })
      ->AddOnFadeOutComplete([&](Fade& f) {
        laterActionRan = true;
        f.In();
      });
  driver.StepSeconds(1);
  EXPECT_FALSE(laterActionRan);  // the list still ends at the failing action
  EXPECT_FALSE(Fade::IsFading());
  EXPECT_TRUE(engine::Log::WasLogged("fade: a fade-out action failed: stage 7-1 does not exist"));
  engine::Log::SetQuiet(false);
  engine::Log::StopCapture();
  // A tap that reaches the button shows that the failure left no overlay blocking the screen.
  driver.TapWorld(0, 0);
  EXPECT_EQ(ButtonScene::clicks, 1);
}

TEST_F(FadeTest, RunsOnRealTimeWhileTheGameClockIsStopped) {
  driver.world().clock.timeScale = 0;
  Fade::OutIn();
  driver.Step(60);  // one real second: two halves of 0.3 s and the frames between
  driver.world().clock.timeScale = 1;
  EXPECT_FALSE(Fade::IsFading());
}

TEST_F(FadeTest, ReadsAnInjectedRealTimeClock) {
  double now = 5;
  Fade::UseRealtime([&] { return now; });
  // The fade time is that of one half. From 5 to 6 is (6 - 5) / 2 = 0.5 exactly, and at 7 the half
  // is complete; with no action to call In, the fade goes to Sleep.
  Fade* fade = Fade::Out()->SetFadeTime(2)->SetColor({1, 1, 1, 1});
  driver.Step();  // the half starts at 5
  now = 6;
  driver.Step();
  EXPECT_EQ(fade->rawImage->color.a, 0.5f);
  EXPECT_EQ(fade->rawImage->color.r, 1.0f);
  now = 7;
  driver.Step();
  EXPECT_EQ(fade->mode, Fade::Mode::Sleep);
}

}  // namespace
}  // namespace presentation

namespace presentation {
namespace {

TEST(FadeInAPacedLoop, KeepsTheFramesComingWhileItFadesAndLetsTheLoopSleepWhileCovered) {
  engine::World world;
  VirtualWindow window;
  engine::PacedLoop loop(world, window);
  Fade* fade = Fade::Out();
  while (window.now < 1) loop.Pass();
  EXPECT_EQ(fade->mode, Fade::Mode::Sleep);
  EXPECT_EQ(fade->rawImage->color.a, 1.0f);
  const long covered = loop.steps();
  while (window.now < 5) loop.Pass();
  // Four virtual seconds pass here, which would be about 240 steps at 60 frames a second.
  EXPECT_LE(loop.steps() - covered, 5) << "asleep under the black screen";
  fade->In();
  world.activity.NoteInput();  // the press that asked for it wakes the loop
  while (window.now < 6) loop.Pass();
  EXPECT_FALSE(Fade::IsFading());
}

}  // namespace
}  // namespace presentation
