// A game screen driven headless: stages written for the test, a new player record, the
// screen's process-wide state as at a fresh start, and the taps and waits a player makes.
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "board/drag_controller.h"
#include "engine/headless_driver.h"
#include "game/game_controller.h"
#include "stage_resources.h"
#include "tests/services/recording_game_services.h"

namespace game_test {

// The opening banner lets touches through after 3.1 s.
inline constexpr double kOpening = 3.2;
// From the solving move to the clear dialog in place: goal banner, celebration, drop-in.
inline constexpr double kSolvedToClearDialog = 2.1 + 1.8 + 0.8;

class GameScreenTest : public testing::Test {
 protected:
  GameScreenTest();
  ~GameScreenTest() override;

  // Open stage L-S (1-based) on the game screen and run until the stage is laid out.
  void Launch(int level, int stage);
  // Tap the board's slot carrying bit `bit` of row `row`.
  void TapSlot(int row, int bit);
  // Solve board_test::SquaresMove as the player would, once touches reach the board.
  void SolveSquaresMove();
  // Press the named button as a finger would (the press must reach it).
  void Press(const std::string& buttonName);
  void PressKey(const std::string& key);
  bool Shown(const std::string& name);
  // The text of the named object, no-break spaces read as spaces.
  std::string Text(const std::string& name) { return Plain(driver.TextOf(name)); }
  static std::string Plain(std::string text);
  // The text of a dialog's child (children of different dialogs share names).
  std::string DialogText(const std::string& dialog, const std::string& child);
  float Alpha(engine::Image* shade) { return shade->color.a; }
  // Which stage the screens play, as the world holds it.
  game::PlaySession& Session() { return game::PlaySession::Of(driver.world()); }

  std::shared_ptr<RecordingGameServices> services = std::make_shared<RecordingGameServices>();
  StageResources resources;
  engine::HeadlessDriver driver;
  board::DragController* board = nullptr;
  game::GameController* controller = nullptr;
};

}  // namespace game_test
