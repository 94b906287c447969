// Keyboard focus: the next focus by direction and by reading order, what a press can reach
// (an open dialog traps it), scroll lists brought into view, and the ring's component.
#include "engine/focus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/headless_driver.h"
#include "engine/keyboard_focus.h"
#include "engine/physics.h"
#include "engine/ui.h"

namespace engine {
namespace {

Rect At(float x, float y) { return {x, y, 0.8f, 0.8f}; }

// A 3 x 2 grid of buttons and one wide button under it:
//   0 1 2
//   3 4 5
//     6
const std::vector<Rect> kGrid = {At(-1, 1), At(0, 1), At(1, 1), At(-1, 0), At(0, 0), At(1, 0), {0, -1.5f, 2.5f, 0.8f}};

TEST(NextFocus, ArrowsGoToTheNearestCentreThatWay) {
  struct Case {
    int from;
    FocusMove move;
    int expected;
  };
  const Case cases[] = {
      {0, FocusMove::Right, 1}, {1, FocusMove::Right, 2}, {2, FocusMove::Right, -1}, {2, FocusMove::Left, 1},
      {0, FocusMove::Down, 3},  {4, FocusMove::Up, 1},    {1, FocusMove::Up, -1},    {4, FocusMove::Down, 6},
      // Nothing straight under 3: the wide button, off to the side, is still that way.
      {3, FocusMove::Down, 6},  {6, FocusMove::Up, 4},    {6, FocusMove::Left, 3},   {5, FocusMove::Left, 4},
  };
  for (const Case& c : cases)
    EXPECT_EQ(NextFocus(kGrid, c.from, c.move), c.expected) << "from " << c.from << " move " << static_cast<int>(c.move);
}

TEST(NextFocus, UpAndDownPreferWhatOverlapsUnlessSomethingElseIsWhollyNearer) {
  // A back button above a list of wide rows: down is the first row, not the second (which
  // lies within 45 degrees).
  const std::vector<Rect> list = {{-2.2f, 4.35f, 0.95f, 0.8f}, {0, 3.05f, 4.8f, 1.1f}, {0, 1.75f, 4.8f, 1.1f}};
  EXPECT_EQ(NextFocus(list, 0, FocusMove::Down), 1);
  EXPECT_EQ(NextFocus(list, 1, FocusMove::Up), 0);
  // A slot high on the board, a slot lower and to the left, and a button at the bottom
  // under the first: down is the nearer slot.
  const std::vector<Rect> board = {{1.6f, 1.6f, 1.2f, 0.15f}, {0.3f, -1.7f, 0.15f, 1.2f}, {2.0f, -4.45f, 1.25f, 0.75f}};
  EXPECT_EQ(NextFocus(board, 0, FocusMove::Down), 1);
  EXPECT_EQ(NextFocus(board, 1, FocusMove::Down), 2);
}

TEST(NextFocus, AMatchGridIsCrossedThroughItsVerticalsAsWellAsItsHorizontals) {
  // One square: top and bottom horizontals, left and right verticals, then a horizontal to the right.
  const std::vector<Rect> square = {{0.9f, 1.8f, 1.8f, 0.2f}, {0.9f, 0, 1.8f, 0.2f}, {0, 0.9f, 0.2f, 1.8f},
                                    {1.8f, 0.9f, 0.2f, 1.8f}, {2.7f, 1.8f, 1.8f, 0.2f}};
  EXPECT_EQ(NextFocus(square, 0, FocusMove::Down), 2) << "the upper left of two verticals at one distance";
  EXPECT_EQ(NextFocus(square, 2, FocusMove::Right), 0) << "the upper of two horizontals at one distance";
  EXPECT_EQ(NextFocus(square, 3, FocusMove::Left), 0);
  EXPECT_EQ(NextFocus(square, 1, FocusMove::Up), 2);
}

TEST(NextFocus, DownWalksThroughEveryMatchOfAColumnOfSquares) {
  // Two squares one above the other: horizontals 0, 1, 2 from the top, verticals 3 and 4 on
  // the left, 5 and 6 on the right.
  const std::vector<Rect> column = {{0.9f, 1.8f, 1.8f, 0.2f},  {0.9f, 0, 1.8f, 0.2f},    {0.9f, -1.8f, 1.8f, 0.2f},
                                    {0, 0.9f, 0.2f, 1.8f},     {0, -0.9f, 0.2f, 1.8f},   {1.8f, 0.9f, 0.2f, 1.8f},
                                    {1.8f, -0.9f, 0.2f, 1.8f}};
  std::vector<int> walk = {0};
  while (walk.size() < 8) {
    const int next = NextFocus(column, walk.back(), FocusMove::Down);
    if (next < 0) break;
    walk.push_back(next);
  }
  EXPECT_EQ(walk, (std::vector<int>{0, 3, 1, 4, 2})) << "the match below is reached, through the slot between";
  EXPECT_EQ(NextFocus(column, 2, FocusMove::Up), 4);
  EXPECT_EQ(NextFocus(column, 4, FocusMove::Up), 1);
}

TEST(NextFocus, ArrowsStayInTheirGroupAndLeaveItOnlyForWhatLiesStraightThatWay) {
  // The game screen: a board of two slots, the undo button beside the tray, a row of buttons.
  //   board:   0 (left slot)   1 (right slot)
  //   tray:                            2 (undo)
  //   buttons: 3 (pause)  4  5  6 (hint)
  const std::vector<Rect> screen = {{-1.8f, 0.9f, 0.2f, 1.8f},  {1.8f, 0.9f, 0.2f, 1.8f},  {2.0f, -2.6f, 1.1f, 1.2f},
                                    {-2.04f, -4.4f, 1.25f, 0.75f}, {-0.68f, -4.4f, 1.25f, 0.75f},
                                    {0.68f, -4.4f, 1.25f, 0.75f},  {2.04f, -4.4f, 1.25f, 0.75f}};
  const std::vector<std::string> groups = {"board", "board", "tray", "", "", "", ""};
  struct Case {
    int from;
    FocusMove move;
    int expected;
    const char* why;
  };
  const Case cases[] = {
      {0, FocusMove::Left, -1, "the leftmost slot: pause lies far more down than left"},
      {3, FocusMove::Up, 0, "pause: up goes to the board above it, not the undo button up to its right"},
      {6, FocusMove::Up, 2, "hint: the undo button is straight above"},
      {0, FocusMove::Right, 1, "within the board"},
      {1, FocusMove::Down, 2, "the right slot: the undo button lies below"},
      {3, FocusMove::Right, 4, "along the buttons"},
      {2, FocusMove::Left, -1, "nothing of the tray row to the left; the buttons and the board lie off to the side"},
  };
  for (const Case& c : cases) EXPECT_EQ(NextFocus(screen, c.from, c.move, groups), c.expected) << c.why;
  EXPECT_EQ(NextFocus(screen, 0, FocusMove::Left), 3) << "without groups, the nearest of all that way";
}

TEST(NextFocus, TabFollowsReadingOrderAndWrapsBothWays) {
  // Centres a little off one line still read as one row.
  const std::vector<Rect> rects = {At(1, 0.1f), At(-1, 0), At(0, -2), At(0, 0.05f)};
  EXPECT_EQ(ReadingOrder(rects), (std::vector<int>{1, 3, 0, 2}));
  EXPECT_EQ(NextFocus(rects, 1, FocusMove::Next), 3);
  EXPECT_EQ(NextFocus(rects, 2, FocusMove::Next), 1);
  EXPECT_EQ(NextFocus(rects, 1, FocusMove::Previous), 2);
  EXPECT_EQ(NextFocus(rects, -1, FocusMove::Down), 1) << "nothing focused: the first in reading order";
  EXPECT_EQ(NextFocus({}, -1, FocusMove::Next), -1);
  EXPECT_EQ(NextFocus({At(0, 0)}, 0, FocusMove::Next), 0);
}

// A screen with two buttons, a match on the board and a dialog (with its shade) that can open
// over them; a scroll list of ten rows of which three show.
class FocusScreen : public testing::Test {
 protected:
  FocusScreen() {
    World& w = driver.world();
    GameObject* screen = w.CreateObject("Screen");
    screen->AddComponent<Canvas>(0);
    play = AddButton("Play", &screen->transform, 0, 2);
    quit = AddButton("Quit", &screen->transform, 0, 1);
    AddButton("Disabled", &screen->transform, 1, 1)->GetComponent<Button>()->interactable = false;
    AddButton("OffScreen", &screen->transform, 0, 9);
    match = w.CreateObject("Match");
    match->transform.localPosition = {0, -1, 0};
    match->transform.localRotation = 90;
    match->AddComponent<BoxCollider2D>(0.2f, 1.8f);
    match->AddComponent<Focusable>();
    GameObject* fixed = w.CreateObject("FixedMatch");
    fixed->transform.localPosition = {0, -2, 0};
    fixed->AddComponent<BoxCollider2D>(0.2f, 1.8f);

    dialog = w.CreateObject("Dialog");
    dialog->AddComponent<Canvas>(10);
    w.CreateObject("Shade", &dialog->transform)->AddComponent<Image>("rect", 12, 12);
    ok = AddButton("Ok", &dialog->transform, 0, 0);
    dialog->SetActive(false);
  }

  GameObject* AddButton(const std::string& name, Transform* parent, float x, float y) {
    GameObject* go = driver.world().CreateObject(name, parent);
    go->transform.localPosition = {x, y, 0};
    go->AddComponent<Image>("rounded", 1.5f, 0.6f);
    go->AddComponent<Button>()->onClick.push_back([this, name] { clicks.push_back(name); });
    return go;
  }

  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const FocusCandidate& c : FocusCandidates(driver.world())) names.push_back(c.object->name);
    return names;
  }

  void Key(const std::string& key) {
    driver.world().input.PressKey(key);
    driver.Step();
  }

  HeadlessDriver driver;
  GameObject *play, *quit, *match, *dialog, *ok;
  std::vector<std::string> clicks;
};

TEST_F(FocusScreen, OnlyWhatAPressCanReachIsACandidateAndAnOpenDialogTrapsTheFocus) {
  EXPECT_EQ(Names(), (std::vector<std::string>{"Play", "Quit", "Match"}));
  const Rect r = FocusCandidates(driver.world())[2].rect;
  EXPECT_NEAR(r.w, 1.8f, 1e-4) << "a turned match: the box around its collider";
  EXPECT_NEAR(r.h, 0.2f, 1e-4);
  dialog->SetActive(true);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Ok"}));
}

TEST_F(FocusScreen, KeysMoveTheRingPressAndComeBackWhenTheDialogCloses) {
  auto* focus = KeyboardFocus::Create(driver.world());
  driver.Step();
  Key("return");
  EXPECT_TRUE(clicks.empty()) << "Enter with nothing in the ring presses nothing";
  EXPECT_FALSE(focus->ringShown());

  Key("tab");
  EXPECT_EQ(focus->focused(), play);
  EXPECT_TRUE(focus->ringShown());
  Key("down");
  EXPECT_EQ(focus->focused(), quit);
  Key("space");
  EXPECT_EQ(clicks, (std::vector<std::string>{"Quit"}));

  dialog->SetActive(true);
  driver.Step();
  EXPECT_FALSE(focus->ringShown()) << "what is in the ring is covered";
  Key("shift+tab");
  EXPECT_EQ(focus->focused(), ok);
  Key("down");
  EXPECT_EQ(focus->focused(), ok) << "nothing else can be reached while the dialog is open";
  Key("return");
  EXPECT_EQ(clicks.back(), "Ok");
  dialog->SetActive(false);
  driver.Step();
  EXPECT_EQ(focus->focused(), quit) << "back where it was before the dialog";
  EXPECT_TRUE(focus->ringShown());
}

TEST_F(FocusScreen, ADialogOpensWithItsDefaultButtonInTheRingAndEnterPressesIt) {
  GameObject* later = AddButton("Later", &dialog->transform, 0, -1);
  ok->AddComponent<DefaultFocus>();
  auto* focus = KeyboardFocus::Create(driver.world());
  driver.Step();
  Key("tab");
  ASSERT_EQ(focus->focused(), play);
  dialog->SetActive(true);
  driver.Step();
  EXPECT_EQ(focus->focused(), ok);
  EXPECT_TRUE(focus->ringShown());
  Key("down");
  EXPECT_EQ(focus->focused(), later);
  dialog->SetActive(false);
  driver.Step();
  EXPECT_EQ(focus->focused(), play) << "back where it was before the dialog";

  // A player who never used the keys: the dialog opened by a press, then Enter.
  clicks.clear();
  focus->gameObject()->SetActive(false);
  auto* second = KeyboardFocus::Create(driver.world());
  driver.Step();
  dialog->SetActive(true);
  driver.Step();
  EXPECT_FALSE(second->ringShown());
  Key("return");
  EXPECT_EQ(clicks, (std::vector<std::string>{"Ok"}));
}

TEST_F(FocusScreen, APressThatTakesAMatchAwaySettlesTheRingOnTheNearestThingAMomentLater) {
  auto* focus = KeyboardFocus::Create(driver.world());
  // The match flies off when pressed, as a lifted match does.
  struct FliesOff : Component {
    int* count = nullptr;
    bool OnPointerDown(PointerEvent&) override {
      ++*count;
      world().Destroy(gameObject());
      return true;
    }
  };
  int pressed = 0;
  match->AddComponentWith<FliesOff>([&](FliesOff& c) { c.count = &pressed; });
  driver.Step();
  Key("tab");
  Key("down");
  Key("down");
  ASSERT_EQ(focus->focused(), match);
  Key("return");
  EXPECT_EQ(pressed, 1);
  EXPECT_FALSE(focus->ringShown());
  driver.StepSeconds(KeyboardFocus::kSettleSeconds + 0.05);
  EXPECT_EQ(focus->focused(), quit) << "the nearest to where the match was";
  EXPECT_TRUE(focus->ringShown());
}

TEST(FocusScrollList, AnItemOutOfTheWindowCountsAndIsScrolledIntoViewWhenFocused) {
  HeadlessDriver driver;
  World& w = driver.world();
  GameObject* canvas = w.CreateObject("Canvas");
  canvas->AddComponent<Canvas>(0);
  GameObject* window = w.CreateObject("Window", &canvas->transform);
  window->AddComponent<Image>("", 4, 3)->color = {0, 0, 0, 0};
  GameObject* content = w.CreateObject("Content", &window->transform);
  auto* list = window->AddComponentWith<ScrollList>([&](ScrollList& l) {
    l.content = &content->transform;
    l.viewportHeight = 3;
    l.contentHeight = 10;
  });
  std::vector<GameObject*> rows;
  for (int i = 0; i < 10; ++i) {
    GameObject* row = w.CreateObject("Row" + std::to_string(i), &content->transform);
    row->transform.localPosition = {0, 1 - static_cast<float>(i), 0};
    row->AddComponent<Image>("rounded", 3, 0.8f);
    row->AddComponent<Button>();
    rows.push_back(row);
  }
  // The frame over and under the window takes presses, as a header and a footer do.
  GameObject* frame = w.CreateObject("Frame");
  frame->AddComponent<Canvas>(1);
  w.CreateObject("Header", &frame->transform)->AddComponent<Image>("rect", 6, 2)->transform().localPosition = {0, 2.5f, 0};
  w.CreateObject("Footer", &frame->transform)->AddComponent<Image>("rect", 6, 4)->transform().localPosition = {0, -3.5f, 0};

  // Rows 3 to 9 lie under the footer, yet the keyboard can reach them all (rows 0 to 4 are
  // on screen; the rest below it).
  EXPECT_EQ(FocusCandidates(w).size(), 10u);
  ScrollIntoView(rows[6]);
  const Rect row = FocusRectOf(rows[6]);
  EXPECT_GE(row.cy - row.h / 2, -1.5f - 1e-4);
  EXPECT_LE(row.cy + row.h / 2, 1.5f + 1e-4);
  EXPECT_GT(list->verticalNormalizedPosition(), 0.0f);
  EXPECT_LT(list->verticalNormalizedPosition(), 1.0f);
  // A dialog's shade over the window leaves none of them.
  GameObject* shade = w.CreateObject("Shade");
  shade->AddComponent<Canvas>(5);
  w.CreateObject("ShadeImage", &shade->transform)->AddComponent<Image>("rect", 12, 12);
  EXPECT_TRUE(FocusCandidates(w).empty());
}

}  // namespace
}  // namespace engine
