/*
 * Writes stage records and title texts into a temporary resource folder and loads them back
 * through the game's loader. A good record must come back decoded under the level and number asked
 * for; a missing, short or out-of-range one must give no stage and an error that starts with the
 * stage's name. The two helpers bend a valid sample record into the refused ones.
 */
#include "game/stage_loading.h"

#include <gtest/gtest.h>

#include "sample_stages.h"
#include "stage_resources.h"

namespace game_test {
namespace {

TEST(StageLoading, DecodesTheResourceAndNumbersTheRecord) {
  StageResources resources;
  resources.Write(2, 14, board_test::SquaresMove());
  const game::StageLoadResult loaded = game::LoadStageRecord(2, 14);
  ASSERT_TRUE(loaded.stage) << loaded.error;
  EXPECT_EQ(loaded.stage->level, 2);
  EXPECT_EQ(loaded.stage->stage, 14);
  EXPECT_EQ(loaded.stage->initial, board_test::SquaresMove().initial);
}

// Both row lists are resized to height + 1 zeroed rows, so they agree with the header and the
// height itself is what gets refused.
board::Stage Tall(int form, int height) {
  board::Stage stage = board_test::SquaresMove();
  stage.form = form;
  stage.height = height;
  stage.initial.assign(height + 1, 0);
  stage.answer.assign(height + 1, 0);
  return stage;
}

// Changes header fields only; the rows stay the sample's, even when the height no longer fits
// them.
board::Stage Header(int form, int operation, int count, int width, int height) {
  board::Stage stage = board_test::SquaresMove();
  stage.form = form;
  stage.operation = operation;
  stage.ope_num = count;
  stage.width = width;
  stage.height = height;
  return stage;
}

TEST(StageLoading, BadResourcesGiveAnErrorNamingTheStage) {
  struct Case {
    const char* name;
    std::optional<std::vector<std::uint8_t>> bytes;  // nothing: no resource at all
    const char* reason;
  };
  const Case cases[] = {
      {"missing", std::nullopt, "stage 1-5: no stage resource \"stages/1_5\""},
      {"short", std::vector<std::uint8_t>(10, 0), "stage 1-5: stage resource has 10 bytes, shorter than its 16-byte header"},
      {"tall squares", board::EncodeStage(Tall(board::kFormSquare, 10)), "stage 1-5: square stage with height 10"},
      {"tall triangles", board::EncodeStage(Tall(board::kFormTriangle, 8)), "stage 1-5: triangle stage with height 8"},
      // What the stage tool's check refuses is not played either.
      {"form 5", board::EncodeStage(Header(5, board::kOperationMove, 1, 2, 1)), "stage 1-5: unknown form 5"},
      {"grid -1 x -1", board::EncodeStage(Header(board::kFormSquare, board::kOperationMove, 1, -1, -1)),
       "stage 1-5: grid -1x-1 is empty"},
      {"add 32767", board::EncodeStage(Header(board::kFormSquare, board::kOperationAdd, 32767, 2, 1)),
       "stage 1-5: ope_num 32767 outside 1 to the tray's 6"},
  };
  for (const Case& c : cases) {
    // A fresh folder for each case, so "missing" really finds nothing.
    StageResources resources;
    if (c.bytes) resources.Write(1, 5, *c.bytes);
    const game::StageLoadResult loaded = game::LoadStageRecord(1, 5);
    EXPECT_FALSE(loaded.stage) << c.name;
    // rfind from position 0 can match only at the start, so the error may carry more text after
    // the reason.
    EXPECT_EQ(loaded.error.rfind(c.reason, 0), 0u) << c.name << ": " << loaded.error;
  }
}

TEST(StageLoading, TitlesArePerLanguageAndOptional) {
  StageResources resources;
  resources.WriteTitle(3, 9, "_title_jp", "いちばん大きい数,x");
  EXPECT_EQ(game::LoadStageTitleResource(3, 9, true), "いちばん大きい数,x");
  // Only the Japanese title was written, and it must not stand in for the other language.
  EXPECT_FALSE(game::LoadStageTitleResource(3, 9, false));
}

}  // namespace
}  // namespace game_test
