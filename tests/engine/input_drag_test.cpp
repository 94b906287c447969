/*
 * Drives the world's pointer input by hand and compares the order of callbacks that a component
 * receives. A probe with a collider writes a word to its log for each callback, so one comparison
 * covers which calls came, in what order and at which position.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/headless_driver.h"
#include "engine/input.h"
#include "engine/physics.h"

namespace engine {
namespace {

// Takes presses on its object and, when `takes` is set, the drags that follow them.
class DragProbe : public Component, public DragReceiver {
 public:
  // The answer to OnBeginDrag; when false the probe still gets its press and release.
  bool takes = true;
  std::vector<std::string> log;
  bool OnPointerDown(PointerEvent&) override {
    log.push_back("down");
    return true;
  }
  bool OnPointerUp(PointerEvent& e) override {
    log.push_back(e.dragging ? "up dragging" : "up");
    return true;
  }
  bool OnBeginDrag(PointerEvent&) override {
    if (takes) log.push_back("begin");
    return takes;
  }
  bool OnDrag(PointerEvent& e) override {
    // Positions are logged in whole tenths, so x = 1 reads "move 10".
    log.push_back("move " + std::to_string(static_cast<int>(e.position.x * 10)));
    return true;
  }
  void OnEndDrag(PointerEvent& e) override { log.push_back("end " + std::to_string(static_cast<int>(e.position.x * 10))); }
};

// The collider gives the presses at the origin something to hit.
DragProbe* MakeProbe(World& w) {
  GameObject* go = w.CreateObject("target");
  go->AddComponent<BoxCollider2D>(1, 1);
  return go->AddComponent<DragProbe>();
}

TEST(InputDrag, APressThatTravelsPastTheThresholdIsReportedAsADragOverTheWorld) {
  HeadlessDriver driver;
  DragProbe* probe = MakeProbe(driver.world());
  // Two steps put the pointer at x = 1 and x = 2. The first both begins the drag and is reported
  // as a move, and the release comes before the end of the drag.
  driver.world().input.Drag({0, 0, 0}, {2, 0, 0}, 2);
  EXPECT_EQ(probe->log, (std::vector<std::string>{"down", "begin", "move 10", "move 20", "up dragging", "end 20"}));
}

TEST(InputDrag, ATapAndASmallWobbleAreNoDragAndADeclinedDragGetsNoMoves) {
  HeadlessDriver driver;
  World& w = driver.world();
  DragProbe* probe = MakeProbe(w);
  w.input.Tap({0, 0, 0});
  w.input.PointerDown(0, {0, 0, 0});
  w.input.PointerMove(0, {w.input.dragThreshold / 2, 0, 0});
  w.input.PointerUp(0, {w.input.dragThreshold / 2, 0, 0});
  EXPECT_EQ(probe->log, (std::vector<std::string>{"down", "up", "down", "up"}));

  probe->log.clear();
  probe->takes = false;
  // The declined drag gets neither moves nor an end, yet the release still says "dragging" because
  // the pointer passed the threshold.
  w.input.Drag({0, 0, 0}, {0.4f, 0, 0}, 2);
  EXPECT_EQ(probe->log, (std::vector<std::string>{"down", "up dragging"}));
}

}  // namespace
}  // namespace engine
