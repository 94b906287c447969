/*
 * Exercises the world's rules for component hooks, destruction, scenes, tags, picking, singletons,
 * transforms, delayed operations and the clock. Most tests build objects in a HeadlessDriver's
 * world, step it by whole frames and compare what was recorded or what can still be found. Much of
 * it turns on timing: a destruction or a scene load is only requested at the call and takes effect
 * when the step ends, so checks come both before and after driver.Step.
 */
#include "engine/world.h"

#include <gtest/gtest.h>

#include "engine/headless_driver.h"
#include "engine/physics.h"
#include "engine/singleton.h"
#include "engine/ui.h"

namespace engine {
namespace {

// Records the hooks the engine calls.
class Probe : public Component {
 public:
  // Keeps a pointer to the caller's log. OnDestroy writes to it, so the log must be declared
  // before the driver and outlive the world.
  explicit Probe(std::vector<std::string>* log) : log_(log) {}
  void Awake() override { log_->push_back(gameObject()->name + ".Awake"); }
  void Start() override { log_->push_back(gameObject()->name + ".Start"); }
  // Counted rather than logged, so that the order of the other hooks can be compared without an
  // entry for each frame.
  void Update() override { ++updates; }
  void OnDestroy() override { log_->push_back(gameObject()->name + ".OnDestroy"); }
  void OnApplicationPause(bool paused) override { log_->push_back(paused ? "pause" : "resume"); }
  int updates = 0;

 private:
  std::vector<std::string>* log_;
};

TEST(World, ComponentsAwakeAtOnceStartBeforeTheirFirstUpdateAndSkipUpdatesWhileInactive) {
  std::vector<std::string> log;  // outlives the world, whose end destroys the probe
  HeadlessDriver driver;
  GameObject* go = driver.world().CreateObject("a");
  auto* probe = go->AddComponent<Probe>(&log);
  EXPECT_EQ(log, (std::vector<std::string>{"a.Awake"}));
  // Start comes once, in the first of the two steps, and that same step already runs Update, which
  // gives two updates.
  driver.Step(2);
  EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.Start"}));
  EXPECT_EQ(probe->updates, 2);
  go->SetActive(false);
  driver.Step(3);
  EXPECT_EQ(probe->updates, 2);
  driver.world().Pause(true);
  EXPECT_EQ(log.size(), 2u);  // inactive components hear nothing
}

TEST(World, DestructionTakesEffectAtTheEndOfTheFrame) {
  std::vector<std::string> log;
  HeadlessDriver driver;
  World& w = driver.world();
  GameObject* parent = w.CreateObject("board");
  GameObject* child = w.CreateObject("match", &parent->transform);
  child->AddComponent<Probe>(&log);
  // Destroying the parent takes the child with it: from this call on the child is neither found
  // nor alive, though both objects are counted until the step ends.
  w.Destroy(parent);
  // Still there until the frame ends, but no longer found.
  EXPECT_EQ(w.objectCount(), 2u);
  EXPECT_EQ(w.Find("match"), nullptr);
  EXPECT_FALSE(w.IsAlive(child));
  driver.Step();
  EXPECT_EQ(w.objectCount(), 0u);
  EXPECT_EQ(log.back(), "match.OnDestroy");
}

// The first action destroys the board and asks for another action. The log shows that the second
// still runs in the same step, and that the board's OnDestroy waits until both are done.
TEST(World, EndOfStepActionsRunAfterTheStepBeforeDestructionAndTheirOwnRequestsRunToo) {
  std::vector<std::string> log;
  HeadlessDriver driver;
  World& w = driver.world();
  GameObject* board = w.CreateObject("board");
  board->AddComponent<Probe>(&log);
  w.AtEndOfStep([&] {
    log.push_back("first");
    w.Destroy(board);
    w.AtEndOfStep([&] { log.push_back("asked by the first"); });
  });
  EXPECT_EQ(log, (std::vector<std::string>{"board.Awake"}));
  driver.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"board.Awake", "board.Start", "first", "asked by the first",
                                           "board.OnDestroy"}));
  driver.Step();
  EXPECT_EQ(log.size(), 5u);  // each action runs once
}

TEST(World, SceneLoadKeepsObjectsMarkedToSurviveAndDestroysTheRest) {
  World::RegisterScene("Second", [](World& w) { w.CreateObject("built by second"); });
  HeadlessDriver driver;
  World& w = driver.world();
  GameObject* keep = w.CreateObject("SoundController");
  GameObject* keepChild = w.CreateObject("music", &keep->transform);
  // Marking a child keeps the whole tree, so both SoundController and music are found again as the
  // same objects after the load.
  w.DontDestroyOnLoad(keepChild);  // marks its root
  w.CreateObject("board");
  w.LoadScene("Second");
  EXPECT_NE(w.Find("board"), nullptr);  // nothing happens before the frame ends
  driver.Step();
  EXPECT_EQ(w.Find("board"), nullptr);
  EXPECT_EQ(w.Find("SoundController"), keep);
  EXPECT_EQ(w.Find("music"), keepChild);
  EXPECT_NE(w.Find("built by second"), nullptr);
  EXPECT_EQ(w.activeScene(), "Second");
}

TEST(World, ObjectsWithATagAreListedInCreationOrderNotChildOrder) {
  HeadlessDriver driver;
  World& w = driver.world();
  GameObject* board = w.CreateObject("board");
  std::vector<GameObject*> made;
  for (int i = 0; i < 4; ++i) {
    GameObject* go = w.CreateObject("m" + std::to_string(i), &board->transform);
    go->tag = "MovableMatch";
    made.push_back(go);
  }
  // Moves m2 to the front of the children, which must not change the result. m1 is inactive and is
  // left out, so the list is m0, m2, m3.
  made[2]->transform.SetAsFirstSibling();
  w.CreateObject("other")->tag = "ShadowMatch";
  made[1]->SetActive(false);
  EXPECT_EQ(w.FindGameObjectsWithTag("MovableMatch"), (std::vector<GameObject*>{made[0], made[2], made[3]}));
}

// A match: 1.8 long, 0.18 wide, standing upright at rotation 0.
GameObject* Match(World& w, const std::string& name, Vec3 at, float rotation) {
  // Rotation is in degrees and the collider turns with the object, so a match at -90 lies flat:
  // its 1.8 length runs along x.
  GameObject* go = w.CreateObject(name);
  go->transform.localPosition = at;
  go->transform.localRotation = rotation;
  go->AddComponent<BoxCollider2D>(0.18f, 1.8f);
  return go;
}

// Outline and match cover the same place, so only the drawing order decides which is hit. Making
// the outline the first sibling puts it behind, and it is returned only once the match stops being
// a target.
TEST(World, RayCastReturnsTheTopMostColliderUnderARotatedMatch) {
  HeadlessDriver driver;
  World& w = driver.world();
  GameObject* board = w.CreateObject("board");
  GameObject* outline = Match(w, "outline", {0, 0, 0}, -90);
  GameObject* match = Match(w, "match", {0, 0, 0}, -90);
  outline->transform.SetParent(&board->transform);
  match->transform.SetParent(&board->transform);
  outline->transform.SetAsFirstSibling();  // drawn behind the match

  // A horizontal match covers x in [-0.9, 0.9] and y in [-0.09, 0.09].
  EXPECT_EQ(Physics2D::Raycast(w, {0.8f, 0.05f, 0})->gameObject(), match);
  EXPECT_EQ(Physics2D::Raycast(w, {0, 0.5f, 0}), nullptr);

  match->GetComponent<BoxCollider2D>()->raycastTarget = false;  // a fixed stroke lets presses through
  EXPECT_EQ(Physics2D::Raycast(w, {0.8f, 0.05f, 0})->gameObject(), outline);

  // Turned by 45 degrees, the upright match leans to the upper left. The point half a unit left
  // and up is about 0.71 from the centre along its length, within the half length of 0.9. The same
  // distance to the upper right is across it, far past the half width of 0.09.
  GameObject* slash = Match(w, "slash", {2, 0, 0}, 45);
  EXPECT_EQ(Physics2D::Raycast(w, {2 - 0.5f, 0.5f, 0})->gameObject(), slash);  // along its length
  EXPECT_EQ(Physics2D::Raycast(w, {2 + 0.5f, 0.5f, 0}), nullptr);              // across it
}

TEST(World, APressReachesTheUiBeforeTheWorldAndBubblesToAHandlingParent) {
  HeadlessDriver driver;
  World& w = driver.world();
  GameObject* board = w.CreateObject("board");
  struct Catcher : Component {
    GameObject* hit = nullptr;
    // Target is the object that was hit, not the one handling the press. Returning true marks the
    // press as handled, so the board's catcher can record the match beneath it.
    bool OnPointerDown(PointerEvent& e) override {
      hit = e.target;
      return true;
    }
  };
  auto* catcher = board->AddComponent<Catcher>();
  GameObject* match = Match(w, "match", {0, 0, 0}, 0);
  match->transform.SetParent(&board->transform);

  // The point is inside the upright match, which reaches 0.9 above its centre.
  driver.TapWorld(0, 0.5f);
  EXPECT_EQ(catcher->hit, match);

  GameObject* canvas = w.CreateObject("canvas");
  canvas->AddComponent<Canvas>(10);
  GameObject* shade = w.CreateObject("shadow", &canvas->transform);
  auto* image = shade->AddComponent<Image>("", 5.625f, 10.0f);
  int clicks = 0;
  auto* button = shade->AddComponent<Button>();
  button->onClick.push_back([&] { ++clicks; });
  // Cleared so that the null check after the tap proves the press never came to the board, rather
  // than showing the earlier hit.
  catcher->hit = nullptr;
  driver.TapWorld(0, 0.5f);
  EXPECT_EQ(catcher->hit, nullptr);
  EXPECT_EQ(clicks, 1);

  // The button is reached through its image, so with the image no longer a target the same tap
  // goes through to the match.
  image->raycastTarget = false;  // the shade stops catching touches
  driver.TapWorld(0, 0.5f);
  EXPECT_EQ(catcher->hit, match);
}

// The press starts on the button inside the list, and the movement turns it into a drag of the
// list: one begin, one end and no click.
TEST(World, AButtonReleasedAfterADragDoesNotClick) {
  HeadlessDriver driver;
  World& w = driver.world();
  GameObject* canvas = w.CreateObject("canvas");
  canvas->AddComponent<Canvas>();
  GameObject* list = w.CreateObject("list", &canvas->transform);
  auto* scroll = list->AddComponent<ScrollList>();
  GameObject* content = w.CreateObject("content", &list->transform);
  scroll->content = &content->transform;
  scroll->contentHeight = 20;
  int begins = 0, ends = 0, clicks = 0;
  scroll->onBeginDrag.push_back([&](PointerEvent&) { ++begins; });
  scroll->onEndDrag.push_back([&](PointerEvent&) { ++ends; });
  GameObject* item = w.CreateObject("item", &content->transform);
  item->AddComponent<Image>("rounded", 2, 2);
  item->AddComponent<Button>()->onClick.push_back([&] { ++clicks; });

  w.input.PointerDown(0, {0, 0, 0});
  w.input.PointerMove(0, {0, 0.5f, 0});
  w.input.PointerUp(0, {0, 0.6f, 0});
  EXPECT_EQ(begins, 1);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(clicks, 0);
  // The content follows the pointer by 0.6 in all, so the last 0.1, which comes only with the
  // release, counts as well.
  EXPECT_NEAR(content->transform.localPosition.y, 0.6f, 1e-5f);
  EXPECT_LT(scroll->verticalNormalizedPosition(), 1.0f);
}

class Manager : public Singleton<Manager> {
 public:
  int setups = 0;
  void Setup() override { ++setups; }
};

// The second Manager never becomes the instance and its Setup is not run. Its object is destroyed
// with the usual delay, which is why a step comes before the check that it is gone.
TEST(World, SingletonDestroysASecondInstancesObject) {
  HeadlessDriver driver;
  World& w = driver.world();
  GameObject* first = w.CreateObject("LocalizationManager");
  auto* one = first->AddComponentWith<Manager>([](Manager& m) { m.Persistent = true; });
  GameObject* second = w.CreateObject("LocalizationManager copy");
  auto* two = second->AddComponent<Manager>();
  EXPECT_EQ(Manager::Instance(), one);
  EXPECT_EQ(one->setups, 1);
  EXPECT_EQ(two->setups, 0);
  driver.Step();
  EXPECT_FALSE(w.IsAlive(second));
  EXPECT_TRUE(w.IsAlive(first));
  World::RegisterScene("Empty", [](World&) {});
  driver.LoadScene("Empty");
  EXPECT_EQ(Manager::Instance(), one);  // persistent: survived the load
}

TEST(World, SingletonInstanceSearchesTheSceneWhenNoneIsRegistered) {
  HeadlessDriver driver;
  // Instance is static while each test has a world of its own, so this also expects nothing left
  // from a manager in an earlier test.
  EXPECT_EQ(Manager::Instance(), nullptr);
  GameObject* go = driver.world().CreateObject("m");
  auto* made = go->AddComponent<Manager>();
  EXPECT_EQ(Manager::Instance(), made);
}

// The board sits at (1, 2) with scale 2, so the match at (3, 4) gets the local position ((3 - 1) /
// 2, (4 - 2) / 2) = (1, 1). Its local scale has to be halved for the world scale to stay 1.
TEST(World, SetParentKeepsTheWorldPlacement) {
  HeadlessDriver driver;
  World& w = driver.world();
  GameObject* board = w.CreateObject("board");
  board->transform.localPosition = {1, 2, 0};
  board->transform.localScale = {2, 2, 1};
  GameObject* match = w.CreateObject("match");
  match->transform.localPosition = {3, 4, 0};
  match->transform.localRotation = -90;
  match->transform.SetParent(&board->transform);
  EXPECT_NEAR(match->transform.localPosition.x, 1.0f, 1e-5f);
  EXPECT_NEAR(match->transform.localPosition.y, 1.0f, 1e-5f);
  EXPECT_NEAR(match->transform.position().x, 3.0f, 1e-5f);
  EXPECT_NEAR(match->transform.lossyScale().x, 1.0f, 1e-5f);
  EXPECT_FLOAT_EQ(match->transform.rotation(), -90.0f);
}

TEST(World, InvokeRunsANamedOperationAfterItsDelay) {
  HeadlessDriver driver;
  struct Screen : Component {
    int loads = 0;
    // Defined in Awake, which runs as the component is added, so the operation exists by the time
    // Invoke names it.
    void Awake() override { DefineOperation("StageLoad", [this](const Params&) { ++loads; }); }
  };
  auto* screen = driver.world().CreateObject("GameController")->AddComponent<Screen>();
  screen->Invoke("StageLoad", 0.5f);
  driver.Step(29);
  EXPECT_EQ(screen->loads, 0);
  driver.Step(1);  // the 30th frame of 1/60 s reaches 0.5 s
  EXPECT_EQ(screen->loads, 1);
  // An unknown name throws instead of being ignored.
  EXPECT_THROW(screen->CallOperation("NoSuchThing"), std::out_of_range);
}

// Time shorter than a step is carried over: two calls of 1/120 s give no step and then one. Two
// seconds would be 120 steps, but the call returns kMaxCatchUpSteps and forgets the remainder, so
// the next call with no time gives 0.
TEST(Clock, ALateFrameCatchesUpAtMostAFewStepsAndDropsTheRest) {
  Clock clock;
  EXPECT_EQ(clock.Accumulate(1.0 / 60), 1);
  EXPECT_EQ(clock.Accumulate(1.0 / 120), 0);
  EXPECT_EQ(clock.Accumulate(1.0 / 120), 1);
  EXPECT_EQ(clock.Accumulate(2.0), Clock::kMaxCatchUpSteps);
  EXPECT_EQ(clock.Accumulate(0), 0);  // the stall is not replayed later
}

}  // namespace
}  // namespace engine
