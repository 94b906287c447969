#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace progress {

// One puzzle on the player's shelf: its share code (the puzzle itself, decoded and proven again
// each time it is played) and what the shelf shows of it without decoding.
struct ShelfPuzzle {
  std::string code;
  std::string name;
  bool received = false;  // sent by someone else; made by the player otherwise
  int form = 0;           // the stage's form code (1 squares, 2 triangles, 3 equation, 4 number)
  int operation = 0;      // the stage's operation code (1 add, 2 delete, 3 move)
  int count = 0;          // operations to make
  double difficulty = 0;  // on the shipped stages' scale
  bool solved = false;

  friend bool operator==(const ShelfPuzzle&, const ShelfPuzzle&) = default;
};

// The key of the shelf in the save file, beside the player record.
inline constexpr const char* kPuzzleShelfKey = "shelf";

// The puzzles a player made and received, newest last, at most kMaxPuzzles of them.
class PuzzleShelf {
 public:
  static constexpr std::size_t kMaxPuzzles = 200;
  // Longest name kept, in bytes of UTF-8; a longer one is cut at a character's start.
  static constexpr std::size_t kMaxNameBytes = 80;
  // Longest code kept: a share code is never longer.
  static constexpr std::size_t kMaxCodeBytes = 256;

  const std::vector<ShelfPuzzle>& Puzzles() const { return puzzles_; }

  // Put a puzzle on the shelf and return its place; a puzzle whose code is there already keeps
  // its place, name and mark. Nothing when the shelf is full or the code is empty or too long.
  std::optional<std::size_t> Add(ShelfPuzzle puzzle);
  // Give the puzzle at `index` a new name; false when there is none.
  bool Rename(std::size_t index, std::string_view name);
  // Take the puzzle at `index` off the shelf; false when there is none.
  bool Remove(std::size_t index);
  // Mark the puzzle at `index` solved; false when there is none.
  bool MarkSolved(std::size_t index);

 private:
  std::vector<ShelfPuzzle> puzzles_;
};

// Return a name as the shelf keeps it: bytes that are not UTF-8 dropped, at most kMaxNameBytes.
std::string ShelfName(std::string_view name);

// Return the shelf as its stored JSON text, and read one back: an entry without a usable code is
// left out and a field that cannot be read keeps its default (logged), entries past kMaxPuzzles
// are dropped, so a damaged shelf never stops the game.
std::string PuzzleShelfText(const PuzzleShelf& shelf);
PuzzleShelf ParsePuzzleShelf(const std::string& text);

// Return the stored shelf, or an empty one when the save file has none.
PuzzleShelf LoadPuzzleShelf();
// Store the shelf and write the save file with the player record.
void StorePuzzleShelf(const PuzzleShelf& shelf);

}  // namespace progress
