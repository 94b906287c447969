/*
 * Turns a header and a laid figure into a stage and decides whether that stage can be a puzzle.
 * MadeSlots fills a stage of the chosen size to learn which bits are slots, and MadeStage keeps
 * just those bits of the figure. CheckMadeFigure then lists the reachable end states, by number
 * value for the plain number form and through the solver for the others. CheckLaidAnswer needs
 * that list, and WithAnswer stores the answer picked. No state is kept between calls.
 */
#include "board/core/puzzle_maker.h"

#include <algorithm>
#include <map>
#include <utility>

#include "board/core/goal.h"
#include "board/core/stage_generator.h"

namespace board {
namespace {

bool IsShapeForm(int form) { return form == kFormSquare || form == kFormTriangle; }

// The digit count has no field in the stage; it takes effect through the slots that MadeSlots lays
// out.
Stage HeaderStage(const MadeHeader& h) {
  Stage stage;
  stage.form = h.form;
  stage.operation = h.operation;
  stage.ope_num = h.count;
  if (IsShapeForm(h.form)) {
    stage.width = h.width;
    stage.height = h.height;
    stage.result_num = h.shapes;
  }
  return stage;
}

// The digits of a number stand in its row's lowest bytes: units at bit 40, tens, hundreds above.
std::uint64_t NumberRowOfDigits(int digits) {
  std::uint64_t row = 0;
  // Two digits set bits 40 to 55, three set bits 40 to 63; the cap keeps the shift below 64.
  for (int i = 0; i < digits && i < kMaxMadeDigits; ++i) row |= 0xFFull << (40 + 8 * i);
  return row;
}

// A number's solutions: every row the player can reach (the start aside) that shows a number
// no other reachable row shows, so "make 86" has exactly one figure to make.
void ListNumbers(const Stage& stage, MadeFigureCheck& check) {
  const std::uint64_t start = RowOrZero(stage.initial, 0);
  std::map<int, std::vector<std::uint64_t>> by_value;
  for (std::uint64_t row : ReachableDigitRows(stage, 0b111)) {
    const int value = NumberValue(kMaxMadeDigits, row);
    // Leaving the start out here also keeps it from counting as a rival: another row showing the
    // start's number can still be unique.
    if (row != start && value >= 0) by_value[value].push_back(row);
  }
  // The map runs by rising value, which orders the solutions; a value shown by two rows is dropped
  // altogether.
  for (const auto& [value, rows] : by_value)
    if (rows.size() == 1) check.solutions.push_back({rows.front()});
  if (check.solutions.empty()) {
    check.problem = MadeFigureProblem::kNoSolution;
    check.detail = "no number is reachable with exactly " + std::to_string(stage.ope_num) + " operations";
  }
}

}  // namespace

int MaxMadeWidth(int form) {
  return form == kFormSquare ? kMaxSquareWidth : form == kFormTriangle ? kMaxTriangleWidth : 0;
}

int MinMadeHeight(int form) { return form == kFormTriangle ? 2 : 1; }

// A grid of height h uses rows 0 to h, so h must stay one below the number of work rows.
int MaxMadeHeight(int form) {
  return form == kFormSquare ? kSquareWorkRows - 1 : form == kFormTriangle ? kTriangleWorkRows - 1 : 0;
}

StageLayout MadeSlots(const MadeHeader& header) {
  Stage stage = HeaderStage(header);
  if (header.form == kFormSimpleDigit)
    stage.initial = {NumberRowOfDigits(header.digits)};
  else
    stage.initial.assign(static_cast<std::size_t>(std::max(RequiredRows(stage), 0)), ~0ull);
  // Triangles leave row 0 empty, as every shipped stage does: a code reads the rows of a
  // triangle stage with row 0 unused, and the board then lays the grid one row up.
  if (header.form == kFormTriangle && !stage.initial.empty()) stage.initial[0] = 0;
  stage.answer = stage.initial;
  StageLayout layout = LayOutStage(stage);
  for (LayoutEntry& entry : layout.entries) entry.has_match = false;
  return layout;
}

Stage MadeStage(const MadeHeader& header, const Bits& figure) {
  Stage stage = HeaderStage(header);
  for (const LayoutEntry& e : MadeSlots(header).entries) {
    // Bits outside 0 to 63 are skipped because shifting by them is undefined.
    if (e.kind != SlotKind::Slot || e.row < 0 || e.bit < 0 || e.bit > 63) continue;
    if (static_cast<std::size_t>(e.row) >= stage.initial.size()) stage.initial.resize(e.row + 1, 0);
    stage.initial[e.row] |= RowOrZero(figure, e.row) & (1ull << e.bit);
  }
  stage.initial.resize(std::max<std::size_t>(stage.initial.size(), RequiredRows(stage)), 0);
  stage.answer = stage.initial;
  return stage;
}

MadeFigureCheck CheckMadeFigure(const Stage& start, std::uint64_t work_limit, const std::atomic<bool>* stop) {
  MadeFigureCheck check;
  Stage stage = start;
  stage.answer = stage.initial;  // rows of the same shape; no answer is chosen yet
  if (auto over = CheckStageLimits(stage)) {
    check.problem = MadeFigureProblem::kOverLimits;
    check.detail = *over;
    return check;
  }
  // Numbers must branch off before the goal test below: the answer is still a copy of the start,
  // so that test would hold for every number and report it as already solved.
  if (stage.form == kFormSimpleDigit) {
    ListNumbers(stage, check);
    return check;
  }
  if (FigureRuleHolds(stage, stage.initial)) {
    check.problem = MadeFigureProblem::kAlreadySolved;
    check.detail = "the start meets the goal";
    return check;
  }
  SolveResult solved = SolveStage(stage, {.work_limit = work_limit, .stop = stop});
  // Tested before the empty list, because an unfinished search that found nothing does not prove
  // that there is no solution.
  if (solved.gave_up) {
    check.problem = MadeFigureProblem::kOverLimits;
    check.detail = "the proof needs more than the work limit";
    return check;
  }
  if (solved.solutions.empty()) {
    check.problem = MadeFigureProblem::kNoSolution;
    check.detail = "no end state is reachable with exactly " + std::to_string(stage.ope_num) + " operations";
    return check;
  }
  check.solutions = std::move(solved.solutions);
  return check;
}

// Solutions are compared first, as whole row lists, so a differing row count is no match.
// Reachability is worked out just for the rest, to tell the two failures apart.
LaidAnswerCheck CheckLaidAnswer(const Stage& start, const MadeFigureCheck& check, const Bits& answer) {
  for (std::size_t i = 0; i < check.solutions.size(); ++i)
    if (check.solutions[i] == answer) return {LaidAnswer::kSolution, i};
  if (!ReachableInExactCount(start, start.initial, answer)) return {LaidAnswer::kUnreachable, 0};
  return {LaidAnswer::kNotSolved, 0};
}

Stage WithAnswer(Stage stage, const Bits& answer) {
  stage.answer = answer;
  return stage;
}

std::string_view MadeFigureProblemKey(MadeFigureProblem problem) {
  switch (problem) {
    case MadeFigureProblem::kNone: return "";
    case MadeFigureProblem::kAlreadySolved: return "maker_already_solved";
    case MadeFigureProblem::kNoSolution: return "maker_no_solution";
    case MadeFigureProblem::kOverLimits: return "maker_over_limits";
  }
  // Reached just for a value outside the enumerators.
  return "";
}

}  // namespace board
