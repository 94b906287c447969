#include "board/core/puzzle_maker.h"

#include <utility>

#include "board/core/goal.h"

namespace board {

MadeFigureCheck CheckMadeFigure(const Stage& start, std::uint64_t work_limit, const std::atomic<bool>* stop) {
  MadeFigureCheck check;
  Stage stage = start;
  stage.answer = stage.initial;  // rows of the same shape; no answer is chosen yet
  if (auto over = CheckStageLimits(stage)) {
    check.problem = MadeFigureProblem::kOverLimits;
    check.detail = *over;
    return check;
  }
  if (FigureRuleHolds(stage, stage.initial)) {
    check.problem = MadeFigureProblem::kAlreadySolved;
    check.detail = "the start meets the goal";
    return check;
  }
  SolveResult solved = SolveStage(stage, {.work_limit = work_limit, .stop = stop});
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
  return "";
}

}  // namespace board
