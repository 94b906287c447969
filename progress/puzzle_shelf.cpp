/*
 * Turns the player's list of puzzles into JSON text and back, and keeps it within fixed limits.
 * Stored entries are rebuilt through Add, so they meet the same code, duplicate and name rules as
 * new ones. A puzzle is addressed by its position in the vector. Changes stay in the PuzzleShelf
 * object until StorePuzzleShelf puts its text in the save store and saves.
 */
#include "progress/puzzle_shelf.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/json_reading.h"
#include "engine/log.h"
#include "progress/save_controller.h"
#include "progress/save_data.h"

namespace progress {
namespace {

// Difficulties of the shipped stages lie between 0 and about 10; anything past this is not one.
constexpr double kMaxDifficulty = 1000;

// Return the length of the UTF-8 sequence starting at text[i], 0 when none starts there.
std::size_t SequenceLength(std::string_view text, std::size_t i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  // The high bits of the first byte give the length: 0xE3 >> 4 is 0xE, so three bytes; a lone
  // continuation byte such as 0x80 matches no pattern and gives 0.
  const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  // 0xC0 and 0xC1 could only begin overlong forms. The size test must come before the loop, which
  // reads up to text[i + length - 1].
  if (length == 0 || (length > 1 && lead < 0xC2) || (lead > 0xF4) || i + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 0;
  }
  // No overlong forms, no surrogates, nothing past U+10FFFF.
  const auto second = length > 1 ? static_cast<unsigned char>(text[i + 1]) : 0;
  // The second byte decides these cases: E0 80 80 would spell U+0000 in three bytes, and ED A0 80
  // would be the surrogate U+D800.
  if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second >= 0xA0) || (lead == 0xF0 && second < 0x90) ||
      (lead == 0xF4 && second >= 0x90)) {
    return 0;
  }
  return length;
}

void Warn(const std::string& what) { engine::Log::Warn("the puzzle shelf in the save file: " + what); }

template <class Number>
void ReadNumber(const nlohmann::json& entry, const char* name, double low, double high, Number& field) {
  const auto found = entry.find(name);
  if (found == entry.end()) return;
  // A non-number becomes NAN, so the one finite test below refuses it too. An integer field also
  // refuses 2.0, and the range test runs before the cast, which could otherwise overflow.
  const double value = found->is_number() ? found->get<double>() : NAN;
  if (!std::isfinite(value) || value < low || value > high ||
      (std::is_integral_v<Number> && !found->is_number_integer())) {
    Warn(std::string("an entry's \"") + name + "\" is not a sensible number; it starts again");
    return;
  }
  field = static_cast<Number>(value);
}

void ReadFlag(const nlohmann::json& entry, const char* name, bool& field) {
  const auto found = entry.find(name);
  if (found == entry.end()) return;
  if (!found->is_boolean()) {
    Warn(std::string("an entry's \"") + name + "\" is not true or false; it starts again");
    return;
  }
  field = found->get<bool>();
}

bool UsableCode(std::string_view code) { return !code.empty() && code.size() <= PuzzleShelf::kMaxCodeBytes; }

}  // namespace

std::string ShelfName(std::string_view name) {
  std::string kept;
  for (std::size_t i = 0; i < name.size();) {
    const std::size_t length = SequenceLength(name, i);
    if (length == 0) {
      // Only one byte is skipped, so good text right after a broken lead byte survives: E3
      // followed by "A" keeps the "A".
      ++i;
      continue;
    }
    // With 79 bytes kept, a three-byte character would make 82, so the name ends at 79; stopping
    // here also drops any shorter characters after it.
    if (kept.size() + length > PuzzleShelf::kMaxNameBytes) break;
    kept.append(name.substr(i, length));
    i += length;
  }
  return kept;
}

std::optional<std::size_t> PuzzleShelf::Add(ShelfPuzzle puzzle) {
  if (!UsableCode(puzzle.code)) return std::nullopt;
  // Looked up before the size test, so a known code still gets its place on a full shelf.
  const auto same = std::find_if(puzzles_.begin(), puzzles_.end(), [&](const ShelfPuzzle& p) { return p.code == puzzle.code; });
  if (same != puzzles_.end()) return static_cast<std::size_t>(same - puzzles_.begin());
  if (puzzles_.size() >= kMaxPuzzles) return std::nullopt;
  puzzle.name = ShelfName(puzzle.name);
  puzzles_.push_back(std::move(puzzle));
  return puzzles_.size() - 1;
}

bool PuzzleShelf::Rename(std::size_t index, std::string_view name) {
  if (index >= puzzles_.size()) return false;
  puzzles_[index].name = ShelfName(name);
  return true;
}

bool PuzzleShelf::Remove(std::size_t index) {
  if (index >= puzzles_.size()) return false;
  // Later puzzles move down one place, so an index obtained before this call may now mean another
  // puzzle.
  puzzles_.erase(puzzles_.begin() + static_cast<std::ptrdiff_t>(index));
  return true;
}

bool PuzzleShelf::MarkSolved(std::size_t index) {
  if (index >= puzzles_.size()) return false;
  puzzles_[index].solved = true;
  return true;
}

std::string PuzzleShelfText(const PuzzleShelf& shelf) {
  nlohmann::ordered_json puzzles = nlohmann::ordered_json::array();
  for (const ShelfPuzzle& p : shelf.Puzzles()) {
    puzzles.push_back({{"code", p.code},
                       {"name", p.name},
                       {"received", p.received},
                       {"form", p.form},
                       {"operation", p.operation},
                       {"count", p.count},
                       {"difficulty", p.difficulty},
                       {"solved", p.solved}});
  }
  // Add checks only a code's length, not its bytes. By default dump throws on invalid UTF-8; with
  // replace it writes U+FFFD instead.
  return nlohmann::ordered_json{{"puzzles", puzzles}}.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

PuzzleShelf ParsePuzzleShelf(const std::string& text) {
  PuzzleShelf shelf;
  const nlohmann::json json = engine::ParseBoundedJson(text, SaveDataBase::kMaxRecordMembers);
  const auto puzzles = json.is_object() ? json.find("puzzles") : json.end();
  if (json.is_discarded() || !json.is_object() || puzzles == json.end() || !puzzles->is_array()) {
    Warn("it cannot be read; the shelf starts empty");
    return shelf;
  }
  for (const nlohmann::json& entry : *puzzles) {
    // An entry that is not an object gets the same end iterator as one lacking a code, so one test
    // covers both.
    const auto code = entry.is_object() ? entry.find("code") : entry.end();
    if (code == entry.end() || !code->is_string() || !UsableCode(code->get_ref<const std::string&>())) {
      Warn("an entry without a puzzle code is left out");
      continue;
    }
    ShelfPuzzle puzzle;
    puzzle.code = code->get<std::string>();
    if (const auto name = entry.find("name"); name != entry.end() && name->is_string()) puzzle.name = name->get<std::string>();
    ReadFlag(entry, "received", puzzle.received);
    ReadFlag(entry, "solved", puzzle.solved);
    ReadNumber(entry, "form", 0, 99, puzzle.form);
    ReadNumber(entry, "operation", 0, 99, puzzle.operation);
    ReadNumber(entry, "count", 0, 99, puzzle.count);
    ReadNumber(entry, "difficulty", 0, kMaxDifficulty, puzzle.difficulty);
    // Tested before Add, which refuses without logging. Skipped entries and repeated codes take no
    // place, so they do not count towards the limit.
    if (shelf.Puzzles().size() == PuzzleShelf::kMaxPuzzles) {
      Warn("entries past the shelf's " + std::to_string(PuzzleShelf::kMaxPuzzles) + " are left out");
      break;
    }
    shelf.Add(std::move(puzzle));
  }
  return shelf;
}

PuzzleShelf LoadPuzzleShelf() {
  if (!SaveData::ContainsKey(kPuzzleShelfKey)) return {};
  return ParsePuzzleShelf(SaveData::GetString(kPuzzleShelfKey, ""));
}

void StorePuzzleShelf(const PuzzleShelf& shelf) {
  // This changes only the store in memory; the Save after it writes the file.
  SaveData::SetString(kPuzzleShelfKey, PuzzleShelfText(shelf));
  SaveController::Save();
}

}  // namespace progress
