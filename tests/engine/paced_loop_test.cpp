/*
 * Drives PacedLoop on simulated time and counts its steps and draws, to show that it sleeps at
 * rest and wakes for routines, tweens, input and requested wakes. FakeHost owns the clock, which
 * moves on only when the loop waits or draws, so the tests take no real time. Rig joins a world
 * with one sprite to that host, and its RunUntil passes the loop until the clock reaches a moment.
 * The last test leaves the loop out and asks World::Demand directly what a change or a wake calls
 * for.
 */
#include "engine/paced_loop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <thread>
#include <utility>
#include <vector>

#include "engine/routine.h"
#include "engine/sprite.h"
#include "engine/ui.h"

namespace engine {
namespace {

// A display refreshing at 60 Hz and a queue of input at set moments, on a
// clock of its own: the loop under test sleeps and wakes as in the window.
class FakeHost : public PacedLoop::Host {
 public:
  double now = 0;
  std::vector<double> drawTimes;

  // Keeps the queue sorted by time, because WaitForEvents looks only at the front. An event may be
  // added in any order, but before the wait that should be cut short by it.
  void At(double t, std::function<void()> event) {
    events_.emplace_back(t, std::move(event));
    std::sort(events_.begin(), events_.end(), [](auto& a, auto& b) { return a.first < b.first; });
  }
  double Now() override { return now; }
  // Sleeps to the end of the wait or to the first event due in it, whichever is earlier, and
  // delivers one event at most. An event whose time passed during a draw comes at once: the max
  // keeps the clock from running backwards.
  void WaitForEvents(double seconds) override {
    const double until = now + seconds;
    if (!events_.empty() && events_.front().first <= until) {
      now = std::max(now, events_.front().first);
      // Taken out of the queue before it runs, so that an event which calls At does not change the
      // vector under its own feet.
      auto event = std::move(events_.front().second);
      events_.erase(events_.begin());
      event();
      return;
    }
    now = until;
  }
  void Draw() override {
    drawTimes.push_back(now);
    now += 1.0 / 60;  // presenting waits for the refresh
  }
  int DrawsBetween(double from, double to) const {
    return static_cast<int>(std::count_if(drawTimes.begin(), drawTimes.end(),
                                          [&](double t) { return t >= from && t < to; }));
  }

 private:
  std::vector<std::pair<double, std::function<void()>>> events_;
};

// The loop is declared after the world and the host it is built from, so it is constructed last
// and destroyed first.
struct Rig {
  World world;
  FakeHost host;
  PacedLoop loop{world, host};
  GameObject* match = nullptr;

  Rig() {
    match = world.CreateObject("match");
    match->AddComponent<SpriteRenderer>("match", 0.2f, 1.8f);
  }
  // The clock may end past t, since a wait that began before t runs its full length. Step counts
  // over a span are therefore checked against bounds rather than exact numbers.
  void RunUntil(double t) {
    while (host.now < t) loop.Pass();
  }
  // Steps run between two moments of the host's clock.
  long StepsDuring(double from, double to) {
    RunUntil(from);
    const long before = loop.steps();
    RunUntil(to);
    return loop.steps() - before;
  }
};

struct PacedOwner : Component {};

// Records the game clock, not the host's, at the moment the wait ends. go and movedAt are plain
// pointers and must outlive the routine.
Routine MoveAfter(float seconds, GameObject* go, double* movedAt) {
  co_await WaitForSeconds{seconds};
  go->transform.localPosition = {1, 0, 0};
  *movedAt = go->world().clock.time();
}

TEST(PacedLoop, AtRestNothingIsDrawnAndTheLoopSleeps) {
  Rig rig;
  // The single draw by now is the sprite's first appearance.
  rig.RunUntil(1);
  EXPECT_EQ(rig.host.drawTimes.size(), 1u);
  // Ten seconds at rest: only the long-sleep safety wakes, about once a second.
  EXPECT_LE(rig.StepsDuring(1, 11), 11);
  EXPECT_EQ(rig.host.DrawsBetween(1, 11), 0);
}

TEST(PacedLoop, WakesForARoutineWaitingInGameTime) {
  Rig rig;
  double movedAt = -1;
  rig.match->AddComponent<PacedOwner>()->StartRoutine(MoveAfter(2.5f, rig.match, &movedAt));
  EXPECT_LE(rig.StepsDuring(0.2, 2.4), 4);  // asleep while it waits
  rig.RunUntil(3);
  // A wait can end only on a step, so the move may come up to one 1/60 s frame from 2.5.
  EXPECT_NEAR(movedAt, 2.5, 1.0 / 60 + 1e-9);
  EXPECT_EQ(rig.host.DrawsBetween(2.4, 2.6), 1);  // the moved match, drawn once
  EXPECT_EQ(rig.host.DrawsBetween(2.6, 3), 0);
}

// The invoke fires at 1.0 and the tween's delay ends at 1.5, so the movement runs from 1.5 to 2.0.
// At 60 Hz that is about 30 draws, and the bound of 28 leaves room for the edges.
TEST(PacedLoop, WakesForATweenStartedFromATimerAndDrawsItEveryFrame) {
  Rig rig;
  auto* owner = rig.match->AddComponent<PacedOwner>();
  owner->DefineOperation("Slide", [&](const Params&) {
    TweenOptions o;
    o.time = 0.5f;
    o.delay = 0.5f;
    rig.world.tweens.MoveTo(rig.match, {2, 0, 0}, o);
  });
  owner->Invoke("Slide", 1.0f);
  EXPECT_LE(rig.StepsDuring(0.1, 1.4), 4);  // the invoke's wait, then the tween's delay
  rig.RunUntil(2.2);
  EXPECT_FLOAT_EQ(rig.match->transform.localPosition.x, 2);
  // The half second of movement is drawn at the display's rate.
  EXPECT_GE(rig.host.DrawsBetween(1.5, 2.05), 28);
  EXPECT_LE(rig.StepsDuring(2.2, 5), 4);
}

// Reads the keyboard in Update and shows the last key on a text.
struct KeyEcho : Component {
  Text* text = nullptr;
  void Update() override {
    if (world().input.GetKeyDown("h")) text->text = "hint";
  }
};

TEST(PacedLoop, WakesForInputAndDrawsWhatItChanged) {
  Rig rig;
  GameObject* canvas = rig.world.CreateObject("canvas");
  canvas->AddComponent<Canvas>();
  GameObject* label = rig.world.CreateObject("label", &canvas->transform);
  auto* echo = label->AddComponent<KeyEcho>();
  echo->text = label->AddComponent<Text>("", 0.3f);
  rig.host.At(3.0, [&] { rig.world.input.PressKey("h"); });
  rig.RunUntil(2.9);
  const size_t drawsBefore = rig.host.drawTimes.size();
  rig.RunUntil(3.2);
  EXPECT_EQ(echo->text->text, "hint");
  ASSERT_EQ(rig.host.drawTimes.size(), drawsBefore + 1);
  // One frame may go to noticing the key and one to the step, so the draw has to start within two
  // refreshes of the press.
  EXPECT_LT(rig.host.drawTimes.back() - 3.0, 2.0 / 60);
}

// Blinks every half second by counting time in its own Update: between the
// blinks nothing the engine sees changes, so it must say it animates.
struct Blinker : Component {
  SpriteRenderer* sprite = nullptr;
  bool declare = true;
  float elapsed = 0;
  void Update() override {
    if (declare) world().activity.Animating();
    elapsed += world().clock.deltaTime();
    if (elapsed >= 0.5f) {
      elapsed = 0;
      sprite->color.a = sprite->color.a > 0.5f ? 0.2f : 1.0f;
    }
  }
};

TEST(PacedLoop, AComponentAnimatingInItsUpdateKeepsTheFramesComingWhenItSaysSo) {
  Rig rig;
  auto* blinker = rig.match->AddComponent<Blinker>();
  blinker->sprite = rig.match->GetComponent<SpriteRenderer>();
  // Two seconds at 60 steps a second are 120, less a little slack. The alpha changes about four
  // times in that span, hence at least three draws.
  EXPECT_GE(rig.StepsDuring(0.5, 2.5), 115);
  EXPECT_GE(rig.host.DrawsBetween(0.5, 2.5), 3);
  // Without the declaration nothing asks for frames, so the loop goes back to its long sleeps
  // although Update still counts time.
  blinker->declare = false;
  EXPECT_LE(rig.StepsDuring(3, 5), 4);
}

TEST(PacedLoop, ACountdownAsksForItsNextSecond) {
  Rig rig;
  int shown = 5;
  std::vector<double> ticks;
  struct Countdown : Component {
    int* shown;
    std::vector<double>* ticks;
    double next = 1;
    void Update() override {
      // The small tolerance lets a wake that lands a rounding error before the second still count
      // as that second.
      if (world().clock.realtime() + 1e-6 < next || *shown == 0) return;
      --*shown;
      ticks->push_back(world().clock.realtime());
      // Advances from the planned second, not from the time of this step, so a late step does not
      // push back the ones after it.
      next += 1;
      if (*shown > 0) world().activity.WakeInRealtime(next - world().clock.realtime());
    }
  };
  auto* c = rig.match->AddComponent<Countdown>();
  c->shown = &shown;
  c->ticks = &ticks;
  // The component asks for a wake only after a tick, so the first one has to be asked for here.
  rig.world.activity.WakeInRealtime(1);
  rig.RunUntil(6);
  EXPECT_EQ(shown, 0);
  ASSERT_EQ(ticks.size(), 5u);
  for (size_t i = 0; i < ticks.size(); ++i) EXPECT_NEAR(ticks[i], i + 1.0, 1.0 / 60 + 1e-9);
  EXPECT_LE(rig.loop.steps(), 30);
}

TEST(PacedLoop, PausedGameTimeWaitsDoNotWakeTheLoop) {
  Rig rig;
  double movedAt = -1;
  // The routine's second is game time, which stands still at a time scale of 0. Its wait must not
  // be reported as something due, so the next timed thing is kForever.
  rig.match->AddComponent<PacedOwner>()->StartRoutine(MoveAfter(1, rig.match, &movedAt));
  rig.world.clock.timeScale = 0;
  EXPECT_LE(rig.StepsDuring(0.5, 5), 6);
  EXPECT_EQ(movedAt, -1);
  EXPECT_EQ(rig.world.SecondsToNextTimedThing(), FrameDemand::kForever);
}

TEST(Demand, ChangesOutsideAStepAreDrawnAndAWakeFromAnotherThreadSteps) {
  World world;
  GameObject* go = world.CreateObject("shade");
  go->AddComponent<SpriteRenderer>("rect", 1, 1);
  world.Step();
  // Demand and Drawn together use up the sprite's first appearance. Without them the check for a
  // world at rest would still see the new object as a change.
  world.Demand();
  world.activity.Drawn();
  world.Step();
  FrameDemand d = world.Demand();
  EXPECT_FALSE(d.step);
  EXPECT_FALSE(d.draw);
  go->GetComponent<SpriteRenderer>()->color = {0, 0, 0, 0.5f};
  d = world.Demand();
  EXPECT_TRUE(d.draw);
  EXPECT_TRUE(d.step);
  world.activity.Drawn();
  world.Step();
  world.Demand();
  // Static, so that the waker lambda can count without capturing anything.
  static int wakes = 0;
  Activity::SetWaker([] { ++wakes; });
  // Joined before Demand is asked, so the wake has surely been made. It asks for a step but no
  // draw, since nothing visible changed.
  std::thread([] { Activity::WakeFromAnyThread(); }).join();
  d = world.Demand();
  Activity::SetWaker(nullptr);
  EXPECT_EQ(wakes, 1);
  EXPECT_TRUE(d.step);
  EXPECT_FALSE(d.draw);
  world.activity.MarkDirty();
  EXPECT_TRUE(world.Demand().draw);
}

}  // namespace
}  // namespace engine
