/*
 * Walks the stage files in level and stage order and gathers faults in one report instead of
 * stopping at the first. Each file is read, decoded, checked for content and titles, and compared
 * with the tasks seen before it. A file that fails to read or decode skips the later steps and is
 * absent from the report's stages. Gaps in the numbering are looked for last, once every file's
 * number is known.
 */
#include "tools/stagetool/stage_checker.h"

#include <map>
#include <set>
#include <tuple>

#include "tools/stagetool/stage_files.h"

namespace stagetool {
namespace {

using board::Stage;
using board::StageFault;

// A missing title file is not a fault by itself; what matters is how many of the two exist. Both
// may be absent, except on a number stage, whose goal is stated nowhere else.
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
  // Comes first so that a number stage with one title gets this fault alone, not the one below as
  // well.
  if (stage.form == board::kFormSimpleDigit && present < 2) {
    faults.push_back({name, "number stage needs title resources in both languages stating its goal"});
  } else if (present == 1) {
    faults.push_back({name, "title resource in one language only"});
  }
}

}  // namespace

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
    // Recorded before the file is read, so a damaged stage is not reported as missing too.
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
    // Rows are stored in pairs of 16 bytes; 40 bytes after the header would leave 8 over. The
    // stage is still checked further.
    if ((bytes->size() - board::kStageHeaderSize) % 16 != 0) {
      report.faults.push_back({name, "has " + std::to_string((bytes->size() - board::kStageHeaderSize) % 16) +
                                         " bytes after its last row pair"});
    }
    const std::size_t solutions = board::CheckStageContent(name, stage, report.faults);
    CheckTitles(dir, file, stage, report.faults);
    // A number stage's task is its stated goal, which its answer stands for.
    const Task task{stage.form, stage.operation, stage.ope_num, stage.result_num, stage.width, stage.height,
                    stage.place_num, stage.initial,
                    stage.form == board::kFormSimpleDigit ? stage.answer : std::vector<std::uint64_t>{}};
    // emplace keeps the existing entry, so each later repeat names the first stage with that task.
    auto [it, inserted] = tasks.emplace(task, name);
    if (!inserted) report.faults.push_back({name, "repeats the figure and task of " + it->second});
    report.stages.push_back({name, stage, solutions});
  }
  for (const auto& [level, stages] : levels) {
    // A level is entered together with a stage, so its set is never empty. Stages 1, 2 and 5 give
    // faults for 3 and 4.
    const int last = *stages.rbegin();
    for (int s = 1; s < last; ++s) {
      if (!stages.count(s)) report.faults.push_back({StageName(level, s), "missing: level " + std::to_string(level) + " goes up to stage " + std::to_string(last)});
    }
  }
  return report;
}

}  // namespace stagetool
