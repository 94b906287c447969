#include "tools/stagetool/stage_checker.h"

#include <bit>
#include <cmath>
#include <map>
#include <numbers>
#include <set>
#include <tuple>

#include "board/core/digits.h"
#include "board/core/goal.h"
#include "board/core/position_key.h"
#include "board/core/slot_layout.h"
#include "tools/stagetool/stage_files.h"
#include "tools/stagetool/stage_solver.h"

namespace stagetool {
namespace {

using board::Stage;

std::string Hex(std::uint64_t value) {
  static const char* digits = "0123456789ABCDEF";
  std::string text = "0x";
  for (int shift = 60; shift >= 0; shift -= 4) text += digits[(value >> shift) & 0xF];
  return text;
}

bool HeaderCodesValid(const std::string& name, const Stage& stage, std::vector<StageFault>& faults) {
  bool valid = true;
  auto fault = [&](const std::string& message) {
    faults.push_back({name, message});
    valid = false;
  };
  if (stage.form < board::kFormSquare || stage.form > board::kFormSimpleDigit) {
    fault("unknown form " + std::to_string(stage.form));
  }
  if (stage.operation < board::kOperationAdd || stage.operation > board::kOperationMove) {
    fault("unknown operation " + std::to_string(stage.operation));
  }
  if (stage.ope_num < 1 || stage.ope_num > board::kTraySlotCount) {
    fault("ope_num " + std::to_string(stage.ope_num) + " outside 1 to the tray's " +
          std::to_string(board::kTraySlotCount));
  }
  const bool shapes = stage.form == board::kFormSquare || stage.form == board::kFormTriangle;
  if (shapes && (stage.width < 1 || stage.height < 1)) {
    fault("grid " + std::to_string(stage.width) + "x" + std::to_string(stage.height) + " is empty");
  }
  if (shapes && stage.result_num < 1) fault("goal of " + std::to_string(stage.result_num) + " shapes");
  return valid;
}

// The bits a figure may hold: its slots, and on an equation the operator's fixed stroke, which
// stays as the start has it.
std::vector<std::uint64_t> FigureBits(const Stage& stage) {
  std::vector<std::uint64_t> bits = board::SlotMasks(stage);
  if (stage.form == board::kFormDigit && !bits.empty()) {
    const std::uint64_t start = board::RowOrZero(stage.initial, 0);
    if ((start >> board::kOperatorBarBit) & 1) {
      bits[0] |= 1ull << board::kOperatorBarBit;
    } else if ((start >> board::kOperatorSlashBit) & 1) {
      bits[0] |= 1ull << board::kOperatorSlashBit;
    }
  }
  return bits;
}

void CheckSlots(const std::string& name, const Stage& stage, const std::vector<std::uint64_t>& slots,
                std::vector<StageFault>& faults) {
  for (const auto* bitmap : {&stage.initial, &stage.answer}) {
    const char* which = bitmap == &stage.initial ? "initial" : "answer";
    for (std::size_t r = 0; r < bitmap->size(); ++r) {
      const std::uint64_t stray = (*bitmap)[r] & ~board::RowOrZero(slots, static_cast<int>(r));
      if (stray != 0) {
        faults.push_back({name, std::string(which) + " row " + std::to_string(r) + " has bits outside the form's slots: " + Hex(stray)});
      }
    }
  }
}

}  // namespace

void CheckLayout(const std::string& name, const board::StageLayout& layout, std::vector<StageFault>& faults) {
  std::map<std::string, std::string> keys;
  for (const auto& entry : layout.entries) {
    const double angle = entry.rotation * std::numbers::pi / 180.0;
    const double half = 0.9 * layout.match_scale;
    const double dx = std::abs(std::sin(angle)) * half;
    const double dy = std::abs(std::cos(angle)) * half;
    if (std::abs(entry.x) + dx > kBoardHalfWidth + 1e-4 || std::abs(entry.y) + dy > kBoardHalfHeight + 1e-4) {
      faults.push_back({name, "match at " + board::GetPositionBitMapKey(entry.x, entry.y) + " reaches outside the board"});
    }
    if (entry.kind != board::SlotKind::Slot) continue;
    const std::string key = board::GetPositionBitMapKey(entry.x, entry.y);
    const std::string value = board::FormatSlotValue(entry.row, entry.bit);
    auto [it, inserted] = keys.emplace(key, value);
    if (!inserted) faults.push_back({name, "slots " + it->second + " and " + value + " share the key " + key});
  }
}

namespace {

void CheckTitles(const std::filesystem::path& dir, const StageFile& file, const Stage& stage,
                 std::vector<StageFault>& faults) {
  const std::string name = StageName(file.level, file.stage);
  int present = 0;
  for (const std::string language : {"en", "jp"}) {
    const auto bytes = ReadBytes(TitlePath(dir, file.level, file.stage, language));
    if (!bytes) continue;
    ++present;
    const auto fields = SplitTitle(std::string(bytes->begin(), bytes->end()));
    if (fields.size() < 2 || fields[0].empty() || fields[1].empty()) {
      faults.push_back({name, "title_" + language + " needs a title and a goal line separated by a comma"});
    }
  }
  if (stage.form == board::kFormSimpleDigit && present < 2) {
    faults.push_back({name, "number stage needs title resources in both languages stating its goal"});
  } else if (present == 1) {
    faults.push_back({name, "title resource in one language only"});
  }
}

}  // namespace

std::size_t CheckStage(const std::string& name, const Stage& stage, std::vector<StageFault>& faults) {
  if (const auto limit = board::CheckBoardLimits(stage)) {
    faults.push_back({name, *limit});
    return 0;
  }
  if (!HeaderCodesValid(name, stage, faults)) return 0;
  const std::vector<std::uint64_t> slots = FigureBits(stage);
  const std::size_t before = faults.size();
  CheckSlots(name, stage, slots, faults);
  CheckLayout(name, board::LayOutStage(stage), faults);
  if (board::FigureRuleHolds(stage, stage.initial)) faults.push_back({name, "the starting figure already meets the goal"});
  const bool reachable = ReachableInExactCount(stage, stage.initial, stage.answer);
  if (!reachable) {
    faults.push_back({name, "the answer is not exactly " + std::to_string(stage.ope_num) + " operations away"});
  }
  if (!board::CheckGoal(stage, stage.answer, FinalMatchCounter(stage)).solved) {
    faults.push_back({name, "the answer does not pass the goal test"});
  }
  if (faults.size() != before) return 0;
  const SolveResult solved = SolveStage(stage);
  if (!solved.answer_found) faults.push_back({name, "the solver does not reach the answer"});
  return solved.solutions.size();
}

CheckReport CheckStageDirectory(const std::filesystem::path& dir) {
  CheckReport report;
  if (!std::filesystem::is_directory(dir)) {
    report.faults.push_back({dir.string(), "not a directory"});
    return report;
  }
  const auto files = ListStageFiles(dir);
  if (files.empty()) report.faults.push_back({dir.string(), "no stage resources"});
  std::map<int, std::set<int>> levels;
  using Task = std::tuple<int, int, int, int, int, int, int, std::vector<std::uint64_t>, std::vector<std::uint64_t>>;
  std::map<Task, std::string> tasks;
  for (const auto& file : files) {
    const std::string name = StageName(file.level, file.stage);
    levels[file.level].insert(file.stage);
    const auto bytes = ReadBytes(file.path);
    if (!bytes) {
      report.faults.push_back({name, "cannot be read"});
      continue;
    }
    const board::StageDecodeResult decoded = board::DecodeStage(*bytes);
    if (!decoded.stage) {
      report.faults.push_back({name, decoded.error});
      continue;
    }
    const Stage& stage = *decoded.stage;
    if ((bytes->size() - board::kStageHeaderSize) % 16 != 0) {
      report.faults.push_back({name, "has " + std::to_string((bytes->size() - board::kStageHeaderSize) % 16) +
                                         " bytes after its last row pair"});
    }
    const std::size_t solutions = CheckStage(name, stage, report.faults);
    CheckTitles(dir, file, stage, report.faults);
    // A number stage's task is its stated goal, which its answer stands for.
    const Task task{stage.form, stage.operation, stage.ope_num, stage.result_num, stage.width, stage.height,
                    stage.place_num, stage.initial,
                    stage.form == board::kFormSimpleDigit ? stage.answer : std::vector<std::uint64_t>{}};
    auto [it, inserted] = tasks.emplace(task, name);
    if (!inserted) report.faults.push_back({name, "repeats the figure and task of " + it->second});
    report.stages.push_back({name, stage, solutions});
  }
  for (const auto& [level, stages] : levels) {
    const int last = *stages.rbegin();
    for (int s = 1; s < last; ++s) {
      if (!stages.count(s)) report.faults.push_back({StageName(level, s), "missing: level " + std::to_string(level) + " goes up to stage " + std::to_string(last)});
    }
  }
  return report;
}

}  // namespace stagetool
