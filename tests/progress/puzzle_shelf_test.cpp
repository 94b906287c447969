// The player's shelf of puzzles made and received: what it keeps, how it reads a damaged entry,
// and its place in the save file beside the player record.
#include "progress/puzzle_shelf.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "save_file_test.h"

namespace {

using progress::PuzzleShelf;
using progress::SaveController;
using progress::SaveData;
using progress::ShelfPuzzle;

// The fields received and solved stay at the defaults of ShelfPuzzle; tests that need them set do
// so on the returned copy.
ShelfPuzzle Puzzle(const std::string& code, const std::string& name = "") {
  ShelfPuzzle puzzle;
  puzzle.code = code;
  puzzle.name = name;
  puzzle.form = 3;
  puzzle.operation = 3;
  puzzle.count = 1;
  puzzle.difficulty = 2.25;
  return puzzle;
}

TEST(PuzzleShelfTest, AddsRenamesMarksAndRemoves) {
  PuzzleShelf shelf;
  // Add answers with the place of the puzzle, counted from 0, so the first place has to be told
  // apart from a refusal, which tests as false.
  EXPECT_EQ(shelf.Add(Puzzle("1J80ZR1XG3QRPS", "first")), 0u);
  ShelfPuzzle received = Puzzle("168HHQSTGG8X", "from a friend");
  received.received = true;
  EXPECT_EQ(shelf.Add(received), 1u);
  EXPECT_TRUE(shelf.MarkSolved(0));
  EXPECT_TRUE(shelf.Rename(1, "squares"));
  // The same puzzle received again keeps its place, its name and its mark.
  EXPECT_EQ(shelf.Add(Puzzle("1J80ZR1XG3QRPS", "again")), 0u);
  ASSERT_EQ(shelf.Puzzles().size(), 2u);
  EXPECT_EQ(shelf.Puzzles()[0].name, "first");
  EXPECT_TRUE(shelf.Puzzles()[0].solved);
  EXPECT_EQ(shelf.Puzzles()[1].name, "squares");
  EXPECT_TRUE(shelf.Puzzles()[1].received);
  // Removing closes the gap: the puzzle from place 1 moves to place 0, so a place remembered from
  // before a Remove may point at another puzzle or at none.
  EXPECT_TRUE(shelf.Remove(0));
  ASSERT_EQ(shelf.Puzzles().size(), 1u);
  EXPECT_EQ(shelf.Puzzles()[0].code, "168HHQSTGG8X");
  // No puzzle at the place: nothing changes.
  EXPECT_FALSE(shelf.Rename(1, "x"));
  EXPECT_FALSE(shelf.MarkSolved(1));
  EXPECT_FALSE(shelf.Remove(1));
  EXPECT_EQ(shelf.Puzzles().size(), 1u);
}

TEST(PuzzleShelfTest, KeepsAtMostItsNumberOfPuzzlesAndOnlyUsableCodes) {
  PuzzleShelf shelf;
  // The codes must differ, because a repeated code would be found at its old place and the shelf
  // would never fill.
  for (std::size_t i = 0; i < PuzzleShelf::kMaxPuzzles; ++i) ASSERT_EQ(shelf.Add(Puzzle("CODE" + std::to_string(i))), i);
  EXPECT_FALSE(shelf.Add(Puzzle("ONE_MORE")));
  // The search for the same code has to come before the check for room, or a full shelf would
  // refuse a puzzle it already holds.
  EXPECT_EQ(shelf.Add(Puzzle("CODE7")), 7u) << "a puzzle already there is found, full or not";
  PuzzleShelf empty;
  EXPECT_FALSE(empty.Add(Puzzle("")));
  EXPECT_FALSE(empty.Add(Puzzle(std::string(PuzzleShelf::kMaxCodeBytes + 1, '2'))));
  EXPECT_TRUE(empty.Puzzles().empty());
}

// The limit counts bytes, but a cut never splits a character. Thirty three-byte characters keep
// 26, 78 bytes in all, as a 27th would need 81, while plain ASCII fills the limit exactly. Bytes
// that are not valid UTF-8 are dropped and the text around them is kept: a stray \xFF, a last
// character missing its third byte, an encoded surrogate.
TEST(PuzzleShelfTest, NamesAreWholeCharactersOfUtf8WithinTheLimit) {
  const std::string kana = "\xE3\x81\x82";  // one character, three bytes
  std::string long_japanese;
  for (int i = 0; i < 30; ++i) long_japanese += kana;
  const struct {
    std::string name, kept;
  } cases[] = {
      {"six plus four", "six plus four"},
      {long_japanese, long_japanese.substr(0, 26 * 3)},
      {std::string(100, 'a'), std::string(PuzzleShelf::kMaxNameBytes, 'a')},
      {"bad\xFF\xC0 bytes\xE3\x81", "bad bytes"},
      {"\xED\xA0\x80surrogate", "surrogate"},
  };
  for (const auto& c : cases) EXPECT_EQ(progress::ShelfName(c.name), c.kept) << c.name;
}

TEST(PuzzleShelfTest, ReadsBackWhatItWrites) {
  PuzzleShelf shelf;
  shelf.Add(Puzzle("1J80ZR1XG3QRPS", "六+四=四"));
  ShelfPuzzle received = Puzzle("168HHQSTGG8X", "quote \" and backslash \\");
  received.received = true;
  received.solved = true;
  received.form = 1;
  // 0.1 has no exact binary form, so the comparison below holds only if the text keeps enough
  // digits to give the same number back.
  received.difficulty = 0.1;
  shelf.Add(received);
  const PuzzleShelf back = progress::ParsePuzzleShelf(progress::PuzzleShelfText(shelf));
  EXPECT_EQ(back.Puzzles(), shelf.Puzzles());
}

TEST(PuzzleShelfTest, ADamagedShelfKeepsWhatCanBeRead) {
  engine::Log::SetQuiet(true);
  std::string many = R"({"puzzles":[)";
  // The loop runs up to and including kMaxPuzzles, which makes one entry more than the shelf
  // takes.
  for (std::size_t i = 0; i <= PuzzleShelf::kMaxPuzzles; ++i) many += (i ? "," : "") + std::string(R"({"code":"C)") + std::to_string(i) + "\"}";
  many += "]}";
  const struct {
    const char* name;
    std::string text;
    std::size_t puzzles;
  } cases[] = {
      {"not JSON", "{broken", 0},
      {"not an object", "[1,2]", 0},
      {"no list", R"({"puzzles":3})", 0},
      {"entries without a code", R"({"puzzles":[3,{"name":"x"},{"code":7},{"code":""},{"code":"A"}]})", 1},
      {"a code too long", R"({"puzzles":[{"code":")" + std::string(PuzzleShelf::kMaxCodeBytes + 1, '2') + "\"}]}", 0},
      {"the same code twice", R"({"puzzles":[{"code":"A","name":"one"},{"code":"A","name":"two"}]})", 1},
      {"more than the shelf holds", many, PuzzleShelf::kMaxPuzzles},
  };
  // A bad entry costs only itself: of the five entries in the case without codes, just the one
  // with code "A" is kept. A text that is no shelf at all gives an empty one.
  for (const auto& c : cases) EXPECT_EQ(progress::ParsePuzzleShelf(c.text).Puzzles().size(), c.puzzles) << c.name;

  // Fields of the wrong type or out of range keep their defaults; the rest of the entry stays.
  const PuzzleShelf odd = progress::ParsePuzzleShelf(
      R"({"puzzles":[{"code":"A","name":5,"received":"yes","solved":true,"form":1.5,"operation":-1,"count":2,"difficulty":1e300}]})");
  ASSERT_EQ(odd.Puzzles().size(), 1u);
  // Built from the defaults, so name, received, form, operation and difficulty are expected as if
  // they had been absent from the entry.
  ShelfPuzzle expected;
  expected.code = "A";
  expected.solved = true;
  expected.count = 2;
  EXPECT_EQ(odd.Puzzles()[0], expected);
  engine::Log::SetQuiet(false);
}

using PuzzleShelfFileTest = SaveFileTest;

TEST_F(PuzzleShelfFileTest, AnOldSaveLoadsUnchangedWithAnEmptyShelf) {
  WriteWholeFile(File(), nlohmann::json{{"keys", {"player"}}, {"values", {kOldPlayer}}}.dump());
  Restart();
  EXPECT_EQ(SaveController::player.hints, 7);
  EXPECT_TRUE(progress::LoadPuzzleShelf().Puzzles().empty());
  // Loading an absent shelf must not create its key, so a save straight after still writes the
  // player entry alone.
  SaveController::Save();
  EXPECT_EQ(FileJson()["keys"], nlohmann::json::array({"player"}));
}

TEST_F(PuzzleShelfFileTest, TheShelfIsKeptUnderItsOwnKeyAndSurvivesABuildThatDoesNotKnowIt) {
  Restart();
  SaveController::player.hints = 12;
  PuzzleShelf shelf;
  shelf.Add(Puzzle("1J80ZR1XG3QRPS", "mine"));
  progress::StorePuzzleShelf(shelf);
  const auto written = Entries();
  ASSERT_EQ(written.count("shelf"), 1u);
  EXPECT_FALSE(nlohmann::json::parse(written.at("player")).contains("shelf"));

  Restart();
  // No SaveController::Save ran after hints was set, so 12 here means that storing the shelf wrote
  // the current player record too.
  EXPECT_EQ(SaveController::player.hints, 12);
  // The shelf has not been loaded since the restart, as in a build that does not know the key; the
  // store has to carry the unread text through unchanged.
  SaveController::Save();
  EXPECT_EQ(Entries().at("shelf"), written.at("shelf"));
  EXPECT_EQ(progress::LoadPuzzleShelf().Puzzles(), shelf.Puzzles());
  EXPECT_FALSE(engine::Application::QuitRequested());
}

TEST_F(PuzzleShelfFileTest, ADamagedShelfNeitherStopsTheStoreNorTouchesThePlayer) {
  // The file itself is valid JSON and only the text under "shelf" is broken. That must stay a
  // matter for the shelf, unlike a bad player record, which makes the whole save unreadable.
  WriteWholeFile(File(), nlohmann::json{{"keys", {"player", "shelf"}}, {"values", {kOldPlayer, "{broken"}}}.dump());
  Restart();
  EXPECT_TRUE(progress::LoadPuzzleShelf().Puzzles().empty());
  EXPECT_EQ(SaveController::player.hints, 7);
  SaveController::Save();
  EXPECT_FALSE(SaveData::savedatabase().disabled());
  EXPECT_FALSE(engine::Application::QuitRequested());
}

}  // namespace
