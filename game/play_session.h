// Which stage or puzzle of the day is being played, and what the screen that comes after it
// should open. The world holds one from its first scene on, across scene loads; the scene
// builders hand it to the screens, which read and change it instead of process-wide fields.
#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "board/core/daily_puzzle.h"
#include "game/received_puzzle.h"

namespace engine {
class World;
}

namespace game {

struct PlaySession {
  int level = 0;  // the stage of the levels chosen last, both 0-based
  int stage = 0;
  // Set while the puzzle of the day is played instead of a stage of the levels.
  std::shared_ptr<const board::DailyPuzzle> daily;
  // Set while a puzzle from a share code (made or received, kept on the shelf) is played.
  std::shared_ptr<const ReceivedPuzzle> received;
  // What the home scene opens at its next start, when the game screen asks for it.
  bool openStageGrid = false;  // the stage grid of `level`
  bool openLevelList = false;  // the level list
  bool openShelf = false;      // "My puzzles", where the received puzzle played was chosen
  // Tests and scripted runs fix the day; otherwise it is the device's local date.
  std::optional<board::DayNumber> fixedToday;

  // Return true while the puzzle of the day is played.
  bool playingDaily() const { return daily != nullptr; }
  bool playingReceived() const { return received != nullptr; }
  // Return true while a stage of the six levels is played (its clear earns a star).
  bool playingLevels() const { return !daily && !received; }
  // Make puzzle the one played (no puzzle of the day).
  void PlayReceived(std::shared_ptr<const ReceivedPuzzle> puzzle) {
    daily.reset();
    received = std::move(puzzle);
  }
  // Return today's day number in local time (or the fixed day).
  board::DayNumber Today() const;

  // Return the session of world, made with its first use and kept across scene loads.
  static PlaySession& Of(engine::World& world);
};

}  // namespace game
