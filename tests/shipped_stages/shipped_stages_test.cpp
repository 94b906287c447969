/*
 * Plays the shipped stages on a BoardRig, once by tapping in the stored answer and once with hints
 * alone. ShippedStages reads and decodes the stage files, and gtest takes its result as the
 * parameters before any test runs. Files that do not decode are left out there, so a separate test
 * checks the count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

#include "board/core/stage.h"
#include "board_rig.h"
#include "build_settings.h"
#include "stage_player.h"

namespace board_test {
namespace {

struct ShippedStage {
  std::string name;  // "1_1"
  board::Stage stage;
};

// Every stage resource "L_S" in the shipped stages folder, in level and stage order.
std::vector<ShippedStage> ShippedStages() {
  const std::filesystem::path folder = std::filesystem::path(build_settings::kSourceResources) / "stages";
  const std::regex stageName(R"((\d+)_(\d+))");
  // Sorted by a pair of numbers, not by name, so 1_10 comes after 1_9 and not straight after 1_1.
  std::vector<std::pair<std::pair<int, int>, ShippedStage>> found;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    std::smatch m;
    // The whole name has to match, so one like "1_1_title_en" is passed over.
    if (!std::regex_match(name, m, stageName)) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    board::StageDecodeResult decoded = board::DecodeStage(bytes);
    if (!decoded.stage) continue;  // the content check reports undecodable files
    // Level and stage number come from the file name: "3_12" gives level 3, stage 12.
    decoded.stage->level = std::stoi(m[1]);
    decoded.stage->stage = std::stoi(m[2]);
    found.push_back({{decoded.stage->level, decoded.stage->stage}, {name, *decoded.stage}});
  }
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<ShippedStage> out;
  for (auto& [key, stage] : found) out.push_back(std::move(stage));
  return out;
}

class ShippedStagePlay : public testing::TestWithParam<ShippedStage> {};

TEST_P(ShippedStagePlay, ItsStoredAnswerTappedInReachesTheCelebration) {
  BoardRig rig;
  rig.Load(GetParam().stage);
  const PlayOutcome outcome = PlayAnswerByTaps(rig);
  EXPECT_TRUE(outcome.celebrated) << outcome.failure;
}

TEST_P(ShippedStagePlay, HintsAloneSolveItInAtMostItsCount) {
  BoardRig rig;
  rig.Load(GetParam().stage);
  const PlayOutcome outcome = PlayByHints(rig);
  EXPECT_TRUE(outcome.celebrated) << outcome.failure;
  // Being celebrated is not enough: needing more hints than the stage's own ope_num is a failure
  // too.
  EXPECT_LE(outcome.hints, GetParam().stage.ope_num);
}

// A stage file that was skipped as undecodable shows up here as a count below 300.
TEST(ShippedStages, AllThreeHundredAreThere) { EXPECT_EQ(ShippedStages().size(), 300u); }

INSTANTIATE_TEST_SUITE_P(Stages, ShippedStagePlay, testing::ValuesIn(ShippedStages()),
                         [](const testing::TestParamInfo<ShippedStage>& info) { return "stage_" + info.param.name; });

}  // namespace
}  // namespace board_test
