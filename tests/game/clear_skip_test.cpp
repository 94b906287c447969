// A clear you can skip: a press during the goal banner or the celebration opens the clear
// dialog at once, and the clear is recorded exactly as when the player waits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "game_screen_rig.h"
#include "progress/player.h"
#include "progress/save_controller.h"
#include "sample_stages.h"

namespace game_test {
namespace {

using game::GameController;
using progress::SaveController;

// The dialogs a clear can bring.
const char* const kClearDialogs[] = {"ClearDialog", "HintDialog0", "ReviewDialog", "LuckyDialog"};

struct Stage {
  const char* what;
  int level, stage;
  int clearedBefore;  // other stages of the level cleared before (from stage 1 on)
  bool replay = false;
  int clearCount = 0;
};

struct Skip {
  const char* what;
  double afterSolve;  // seconds after the solving flight landed
  const char* key;    // nullptr: a tap
};

// Everything a clear leaves behind.
struct Outcome {
  nlohmann::json record;
  std::vector<std::string> reports;
  std::vector<std::string> dialogs;
  bool levelCompleted;
  int dialogDepth, allClear;
  std::vector<std::string> board;  // every board piece and where it stands
  bool boardBusy;
  bool operator==(const Outcome&) const = default;
};

class ClearSkip : public GameScreenTest {
 protected:
  // Play the stage to its clear, skipping as told (or waiting), and let everything settle.
  Outcome Play(const Stage& s, std::optional<Skip> skip) {
    SaveController::player = progress::Player{};
    for (int n = 1, left = s.clearedBefore; n <= 50 && left > 0; ++n)
      if (n != s.stage) SaveController::player.stars[(s.level - 1) * 100 + n - 1] = 1, --left;
    if (s.replay) SaveController::player.stars[(s.level - 1) * 100 + s.stage - 1] = 1;
    SaveController::player.clearCount = s.clearCount;
    GameController::levelCompleted = false;
    GameController::dialogDepth = 0;
    GameController::allClear = 0;
    services->requests.clear();
    resources.Write(s.level, s.stage, board_test::SquaresMove());
    Launch(s.level, s.stage);
    driver.StepSeconds(kOpening);
    TapSlot(0, 59);
    driver.StepSeconds(0.3);
    TapSlot(0, 57);
    driver.StepSeconds(0.25);  // the flight lands: solved
    EXPECT_TRUE(board->CelebrationUnderWay());
    if (skip) {
      driver.StepSeconds(skip->afterSolve);
      if (skip->key) PressKey(skip->key);
      else driver.TapWorld(0, 0);
      // A second press, once the dialog is on its way, changes nothing.
      driver.TapWorld(2.5f, 4.8f);
      driver.Step();
      EXPECT_FALSE(board->CelebrationUnderWay());
      driver.StepSeconds(0.85);
      EXPECT_TRUE(AnyDialogInPlace()) << "the dialog comes at once";
    }
    driver.StepSeconds(12);
    return Read();
  }

  bool AnyDialogInPlace() {
    for (const char* name : kClearDialogs) {
      engine::GameObject* go = driver.world().FindIncludingInactive(name);
      if (go && go->activeInHierarchy() && std::fabs(go->transform.position().y) < 1e-3f) return true;
    }
    return false;
  }

  Outcome Read() {
    Outcome o;
    o.record = SaveController::player;
    // The moments of a run are its own.
    o.record.erase("startTimeStr");
    o.record.erase("exitTimeStr");
    o.reports = services->requests;
    for (const char* name : kClearDialogs)
      if (Shown(name)) o.dialogs.push_back(name);
    o.levelCompleted = GameController::levelCompleted;
    o.dialogDepth = GameController::dialogDepth;
    o.allClear = GameController::allClear;
    for (engine::Transform* child : board->transform().children()) {
      const engine::Vec3 p = child->localPosition;
      o.board.push_back(child->gameObject()->name + " " + child->gameObject()->tag + " " +
                        std::to_string(std::lround(p.x * 1000)) + " " + std::to_string(std::lround(p.y * 1000)));
    }
    std::sort(o.board.begin(), o.board.end());
    o.boardBusy = board->isTweenMoving;
    return o;
  }
};

TEST_F(ClearSkip, SkippingRecordsExactlyWhatWaitingRecords) {
  const Stage stages[] = {
      {"an ordinary first clear", 1, 3, 2},
      {"a hint stage", 1, 10, 9},
      {"a review stage", 1, 7, 3},
      {"the clear that completes the level", 1, 50, 49},
      {"the sixteenth clear, a replay (lucky)", 1, 4, 0, true, 15},
  };
  const Skip skips[] = {
      {"a tap during the goal banner", 0.3, nullptr},
      {"a tap during the celebration", 2.6, nullptr},
      {"Enter during the goal banner", 1.0, "return"},
      {"Space during the celebration", 3.2, "space"},
  };
  for (const Stage& s : stages) {
    const Outcome waited = Play(s, std::nullopt);
    ASSERT_FALSE(waited.dialogs.empty()) << s.what;
    for (const Skip& skip : skips) {
      const Outcome skipped = Play(s, skip);
      EXPECT_EQ(skipped.record, waited.record) << s.what << ", " << skip.what;
      EXPECT_EQ(skipped.reports, waited.reports) << s.what << ", " << skip.what;
      EXPECT_EQ(skipped.dialogs, waited.dialogs) << s.what << ", " << skip.what;
      EXPECT_TRUE(skipped == waited) << s.what << ", " << skip.what;
    }
  }
}

TEST_F(ClearSkip, APressWithNoClearOnItsWayChangesNothing) {
  resources.Write(1, 3, board_test::SquaresMove());
  Launch(1, 3);
  driver.StepSeconds(1.0);  // the opening banner: the shade takes the press
  driver.TapWorld(0, 0);
  PressKey("return");
  driver.StepSeconds(kOpening);
  EXPECT_EQ(SaveController::player.clearCount, 0);
  EXPECT_FALSE(Shown("ClearDialog"));
  EXPECT_FALSE(board->CelebrationUnderWay());
  // The board still plays.
  SolveSquaresMove();
  EXPECT_TRUE(board->CelebrationUnderWay());
}

}  // namespace
}  // namespace game_test
