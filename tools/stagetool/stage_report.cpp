/*
 * Runs the directory check, prints its faults, and then describes the stages that decoded, faulty
 * or not. Each gets a difficulty from its content and solution count. The ratings are first
 * grouped by level for the summaries and afterwards sorted for the list of hardest stages. The
 * groups point into the ratings, which point into the check report, so the report must outlive
 * both and the sort has to come last.
 */
#include "tools/stagetool/stage_report.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <map>
#include <sstream>
#include <vector>

#include "board/core/slot_layout.h"
#include "tools/stagetool/stage_art.h"
#include "tools/stagetool/stage_checker.h"
#include "board/core/stage_difficulty.h"

namespace stagetool {
namespace {

// Borrows its stage from the check report, which must stay alive and unchanged meanwhile.
struct Rated {
  const CheckedStage* checked;
  double difficulty;
};

// Counts equal sizes and shows a count above one in brackets: two 4x4 boards and one 5x3 give
// "4x4(2) 5x3". The order is that of the text, so "10x3" comes before "4x4".
std::string Sizes(const std::vector<const board::Stage*>& stages) {
  std::map<std::string, int> sizes;
  for (const auto* s : stages) ++sizes[std::to_string(s->width) + "x" + std::to_string(s->height)];
  std::string text;
  for (const auto& [size, count] : sizes) text += (text.empty() ? "" : " ") + size + (count > 1 ? "(" + std::to_string(count) + ")" : "");
  return text.empty() ? "-" : text;
}

}  // namespace

bool ReportStages(const std::filesystem::path& dir, std::ostream& out) {
  const CheckReport report = CheckStageDirectory(dir);
  for (const auto& fault : report.faults) out << "fault: " << fault.stage << ": " << fault.message << "\n";
  std::vector<Rated> rated;
  for (const auto& checked : report.stages) rated.push_back({&checked, board::StageDifficulty(checked.stage, checked.solutions)});
  std::map<int, std::vector<const Rated*>> levels;
  // The level is the part of the name before the underscore, 3 for "3_12". Pointers into `rated`
  // are taken once it is full, since growing it could move its elements.
  for (const auto& r : rated) levels[std::stoi(r.checked->name.substr(0, r.checked->name.find('_')))].push_back(&r);
  for (const auto& [level, stages] : levels) {
    int forms[5] = {}, operations[4] = {};
    std::map<int, int> counts;
    std::vector<int> solutions, difficulty_percent;
    std::vector<const board::Stage*> squares, triangles;
    int two_digit = 0, digits_total = 0;
    std::vector<std::string> several;
    for (const Rated* r : stages) {
      const board::Stage& s = r->checked->stage;
      // Clamping keeps an unexpected form or operation inside the arrays; it is counted at the
      // nearest end.
      ++forms[std::clamp(s.form, 0, 4)];
      ++operations[std::clamp(s.operation, 0, 3)];
      ++counts[s.ope_num];
      solutions.push_back(static_cast<int>(r->checked->solutions));
      // Rounded to hundredths as an integer: 1.237 becomes 124 and is printed as 1.24.
      difficulty_percent.push_back(static_cast<int>(std::lround(100 * r->difficulty)));
      if (s.form == board::kFormSquare) squares.push_back(&s);
      if (s.form == board::kFormTriangle) triangles.push_back(&s);
      if (s.form == board::kFormDigit) {
        ++digits_total;
        const auto tens = board::DigitTensPresence(s);
        // One tens digit in either operand or the result is enough to count the equation.
        if (tens.first || tens.second || tens.result) ++two_digit;
      }
      if (r->checked->solutions > 1) several.push_back(r->checked->name + "(" + std::to_string(r->checked->solutions) + ")");
    }
    // Needed for the minimum, median and maximum below; with an even number of stages the median
    // is the upper of the middle two. The difficulties stay unsorted because their line shows the
    // first and last stage, not the extremes.
    std::sort(solutions.begin(), solutions.end());
    std::string count_text;
    for (const auto& [k, n] : counts) count_text += (count_text.empty() ? "" : " ") + std::to_string(k) + ":" + std::to_string(n);
    out << "level " << level << ": " << stages.size() << " stages\n"
        << "  forms       squares " << forms[1] << ", triangles " << forms[2] << ", equations " << forms[3]
        << " (" << two_digit << " with two-digit numbers), numbers " << forms[4] << "\n"
        << "  operations  move " << operations[3] << ", add " << operations[1] << ", delete " << operations[2] << "\n"
        << "  counts      " << count_text << " (count:stages)\n"
        << "  squares     " << Sizes(squares) << "\n"
        << "  triangles   " << Sizes(triangles) << "\n"
        << "  solutions   min " << solutions.front() << ", median " << solutions[solutions.size() / 2] << ", max "
        << solutions.back() << "; more than one: " << (several.empty() ? "none" : "") ;
    for (std::size_t i = 0; i < several.size(); ++i) out << (i ? " " : "") << several[i];
    // A separate stream keeps the fixed two-decimal format from staying set on `out` during the
    // level summaries.
    std::ostringstream difficulty;
    difficulty << std::fixed << std::setprecision(2) << difficulty_percent.front() / 100.0 << " to "
               << difficulty_percent.back() / 100.0;
    out << "\n  difficulty  " << difficulty.str() << " (first to last stage)\n";
  }
  // Reorders the elements that `levels` points to, so those groups no longer match their levels
  // from here on.
  std::sort(rated.begin(), rated.end(), [](const Rated& a, const Rated& b) { return a.difficulty > b.difficulty; });
  out << "\nten hardest stages (difficulty = log10 of lift/fill choices over solutions, plus extras):\n";
  for (std::size_t i = 0; i < rated.size() && i < 10; ++i) {
    const auto& s = rated[i].checked->stage;
    out << "\n" << rated[i].checked->name << "  difficulty " << std::fixed << std::setprecision(2) << rated[i].difficulty
        << ", " << rated[i].checked->solutions << " solution(s): " << DescribeStage(s) << "\n";
    out << "initial:\n" << DrawFigure(s, s.initial) << "answer:\n" << DrawFigure(s, s.answer);
  }
  return report.faults.empty();
}

}  // namespace stagetool
