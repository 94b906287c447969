// A small scene around the board for tests: the board with its tray, shade, marks and
// buttons, a stand-in game screen that records what the board asks of it, and helpers to
// find the objects of a slot and to wait for flights.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "board/core/stage.h"
#include "board/drag_controller.h"
#include "board/game_screen.h"
#include "engine/headless_driver.h"

namespace board_test {

// Records the board's calls; at a goal it starts the celebration after `goalBannerSeconds`,
// as the goal banner would.
class FakeGameScreen : public engine::Component, public board::GameScreen {
 public:
  board::DragController* board = nullptr;
  float goalBannerSeconds = 1.0f;

  std::string header;
  int moveCount = 0;
  int openingBanners = 0;
  int goals = 0;
  int clearDialogs = 0;
  double goalTime = -1;
  double clearDialogTime = -1;

  void Awake() override;
  void StartOpeningBanner() override { ++openingBanners; }
  void CompleteGoal() override;
  // What follows the celebration: counts the clear dialogs.
  void OpenClearDialog();
  void ShowStageTitle(const std::string& text) override { header = text; }
  void AddMoveCount(int moves) override { moveCount += moves; }
};

// A stage record built in code: rows of `initial` and `answer` and the header fields.
board::Stage MakeStage(int form, int operation, int opeNum, std::vector<std::uint64_t> initial,
                       std::vector<std::uint64_t> answer, int resultNum = 0, int width = 0, int height = 0,
                       int placeNum = 0);

// A row word with the given bits set.
std::uint64_t Bits(std::initializer_list<int> bits);

// One frame of the headless driver's fixed step.
inline constexpr double kFrame = 1.0 / 60;

// The stage with another count of matches to add, delete or move.
inline board::Stage WithCount(board::Stage stage, int opeNum) {
  stage.ope_num = opeNum;
  return stage;
}

class BoardRig {
 public:
  BoardRig();

  engine::HeadlessDriver driver;
  board::DragController* board = nullptr;
  FakeGameScreen* screen = nullptr;
  engine::Image* shadow = nullptr;
  engine::Button* hintButton = nullptr;
  engine::Button* replayButton = nullptr;
  std::vector<engine::GameObject*> spares;  // the tray's spare matches
  std::vector<engine::GameObject*> places;  // the tray's empty places

  engine::World& world() { return driver.world(); }
  double now() { return world().clock.time(); }

  // Lay the stage out; with settle, run the opening until every match has landed and let
  // touches through as the screen's banner does at its end.
  void Load(const board::Stage& stage, bool settle = true);
  // Run frames until no flight or hop holds the board's lock, or until a flight reached the
  // goal (which keeps the lock); throws after `limit` seconds.
  void Settle(double limit = 5.0);

  // The board object of a slot with the given tag, or nullptr.
  engine::GameObject* ObjectAt(int row, int bit, const std::string& tag) const;
  // The match on a slot (movable, moved or fixed), or nullptr.
  engine::GameObject* MatchAt(int row, int bit) const;
  // The outline of a slot (either tag), or nullptr.
  engine::GameObject* OutlineAt(int row, int bit) const;
  // The tag of the match or outline on a slot, or "none".
  std::string MatchTagAt(int row, int bit) const;
  std::string OutlineTagAt(int row, int bit) const;
  // Press at the board point of a slot, as a finger would.
  void TapSlot(int row, int bit);
  // Press on an object's position.
  void Tap(const engine::GameObject* go) { driver.TapObject(go); }

  // Which tray slots show a spare and which an empty place, as "S", "o" and "." per slot.
  std::string Tray() const;
  // Sound effects played so far, by clip.
  int Played(const std::string& clip);
  // Start the board's hint as the hint button does.
  void StartHint();
};

// Return true if the board now has a match on slot row:bit.
inline bool HasBit(BoardRig& rig, int row, int bit) { return (rig.board->State().curBits()[row] >> bit) & 1u; }

}  // namespace board_test
