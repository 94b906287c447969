/*
 * Turns a level and stage number into a checked stage record or an error text. Loading runs in
 * order through the resource bytes, the decoder and the board check, and the first failure ends it
 * with a null stage.
 */
#include "game/stage_loading.h"

#include "board/stage_check.h"
#include "engine/resources.h"

namespace game {

std::string StageResourcePath(int level, int stage) {
  return "stages/" + std::to_string(level) + "_" + std::to_string(stage);
}

StageLoadResult LoadStageRecord(int level, int stage) {
  const std::string name = "stage " + std::to_string(level) + "-" + std::to_string(stage);
  const std::string path = StageResourcePath(level, stage);
  const auto bytes = engine::Resources::LoadBytes(path);
  if (!bytes) return {nullptr, name + ": no stage resource \"" + path + "\""};
  board::StageDecodeResult decoded = board::DecodeStage(*bytes);
  if (!decoded.stage) return {nullptr, name + ": " + decoded.error};
  auto record = std::make_shared<board::Stage>(std::move(*decoded.stage));
  // The numbers go in before the check, which sees only the record and whose message is returned
  // without the name prefix.
  record->level = level;
  record->stage = stage;
  if (auto problem = board::CheckStageForBoard(*record)) return {nullptr, *problem};
  return {std::move(record), {}};
}

std::optional<std::string> LoadStageTitleResource(int level, int stage, bool japanese) {
  // Level 1, stage 3 in Japanese reads "stages/1_3_title_jp".
  return engine::Resources::LoadText(StageResourcePath(level, stage) + (japanese ? "_title_jp" : "_title_en"));
}

}  // namespace game
