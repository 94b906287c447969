/*
 * Generates whole levels of stages from a seed. GenerateContent plans the slots of each level, and
 * PickForSlot fills a slot by drawing random candidates, dropping those that fail the content
 * check or repeat a used task, and keeping the one nearest the slot's target difficulty. Squares
 * and triangles, equations and numbers each have their own maker, which draws a start and then
 * searches for goals or answers it can reach. One random source feeds every draw, so adding,
 * removing or reordering a draw changes everything generated after it.
 */
#include "board/core/stage_generator.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "board/core/digits.h"
#include "board/core/goal.h"
#include "board/core/position_key.h"
#include "board/core/shape_search.h"
#include "board/core/slot_layout.h"
#include "board/core/stage_content_check.h"
#include "board/core/stage_difficulty.h"
#include "board/core/stage_solver.h"

namespace board {
namespace {

constexpr int kLevels = kContentLevels;

using Random = StageRandom;

// The goal a number stage states in its title.
enum class NumberGoal { Largest, Smallest, Exact };

// A stage on its way through selection. The goal and its value matter for number stages alone: the
// Stage record has no place for them, and the titles are built from them.
struct Candidate {
  Stage stage;
  std::size_t solutions = 0;
  double difficulty = 0;
  NumberGoal goal = NumberGoal::Largest;
  int goal_value = 0;
};

// Draws the number of operations, 1 to 4, by the level's weights, which add up to 100 in each row.
// At level 3 a roll of 20 becomes 5 after the first weight of 15 and drops below 0 at the second,
// so the result is 2. `level` must start at 1, as it indexes the table.
int PickCount(Random& random, int level) {
  static constexpr std::array<std::array<int, 4>, kLevels> kWeights = {{
      {85, 15, 0, 0}, {50, 50, 0, 0}, {15, 70, 15, 0}, {0, 55, 45, 0}, {0, 25, 60, 15}, {0, 10, 50, 40}}};
  int roll = random.Below(100);
  for (int k = 0; k < 4; ++k) {
    roll -= kWeights[level - 1][k];
    if (roll < 0) return k + 1;
  }
  return 1;
}

// Shape and equation stages with more solutions than this are thrown away; number stages accept
// exactly one.
int MaxSolutions(int level) { return level <= 2 ? 3 : 2; }

// ---- squares and triangles ----

std::vector<ShapePlacement> UnitShapes(const Stage& stage) {
  std::vector<ShapePlacement> cells;
  const auto candidates =
      stage.form == kFormSquare ? ListSquareCandidates(stage) : ListTriangleCandidates(stage);
  const auto slots = SlotMasks(stage);
  for (const auto& shape : candidates) {
    bool inside = true;
    int matches = 0;
    for (int r = 0; r < shape.row_count; ++r) {
      // Rows outside the grid count as having no slots, so a shape that sticks out over the edge
      // is dropped. The match count then leaves the smallest shapes, since a larger square or
      // triangle has more than 4 or 3 matches in its outline.
      inside = inside && (shape.rows[r] & ~RowOrZero(slots, shape.top_row + r)) == 0;
      matches += std::popcount(shape.rows[r]);
    }
    if (inside && matches == (stage.form == kFormSquare ? 4 : 3)) cells.push_back(shape);
  }
  return cells;
}

// Two shapes touch when they share a match, not just a corner. Their rows count from their own
// top, so they are lined up first: with tops at 2 and 3, row 1 of `a` is compared with row 0 of
// `b`.
bool Touches(const ShapePlacement& a, const ShapePlacement& b) {
  for (int r = 0; r < a.row_count; ++r) {
    const int row = a.top_row + r;
    const int other = row - b.top_row;
    if (other >= 0 && other < b.row_count && (a.rows[r] & b.rows[other])) return true;
  }
  return false;
}

// A connected patch of unit shapes grown from a random cell.
Bits GrowPatch(Random& random, const Stage& stage, int cell_count) {
  const auto cells = UnitShapes(stage);
  // Takes its size from stage.initial, so the caller must have given that its rows before growing
  // a patch.
  Bits bits(stage.initial.size(), 0);
  if (cells.empty()) return bits;
  std::vector<int> chosen = {random.Below(static_cast<int>(cells.size()))};
  while (static_cast<int>(chosen.size()) < cell_count) {
    std::vector<int> frontier;
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
      if (std::find(chosen.begin(), chosen.end(), i) != chosen.end()) continue;
      for (int c : chosen) {
        if (Touches(cells[i], cells[c])) {
          frontier.push_back(i);
          // One shared match is enough; going on would list a cell once for each chosen neighbour
          // and make it likelier to be drawn.
          break;
        }
      }
    }
    // No cell touches the patch any more, so it stays smaller than asked for.
    if (frontier.empty()) break;
    chosen.push_back(frontier[random.Below(static_cast<int>(frontier.size()))]);
  }
  for (int c : chosen) {
    for (int r = 0; r < cells[c].row_count; ++r) bits[cells[c].top_row + r] |= cells[c].rows[r];
  }
  return bits;
}

// Lift up to `lift` matches and put up to `place` on empty slots, at random, so the start is
// not always a tidy patch.
void Disturb(Random& random, const Stage& stage, Bits& bits, int lift, int place) {
  const auto slots = SlotMasks(stage);
  for (int i = 0; i < lift; ++i) {
    const auto present = SlotsOf(bits);
    // Leaves at least 3 matches on the board, however many were to be lifted.
    if (present.size() <= 3) break;
    const auto s = present[random.Below(static_cast<int>(present.size()))];
    bits[s.row] &= ~(1ull << s.bit);
  }
  for (int i = 0; i < place; ++i) {
    Bits empty(bits.size());
    // Worked out anew in each round, so a slot filled before isn't drawn again. Slots emptied by
    // the lifting above count as free, so a match may return to its old place and the patch may
    // end up unchanged.
    for (std::size_t r = 0; r < bits.size(); ++r) empty[r] = RowOrZero(slots, static_cast<int>(r)) & ~bits[r];
    const auto free = SlotsOf(empty);
    if (free.empty()) break;
    const auto s = free[random.Below(static_cast<int>(free.size()))];
    bits[s.row] |= 1ull << s.bit;
  }
}

std::optional<Candidate> MakeShapeStage(Random& random, int level, int form, int operation) {
  static constexpr std::array<int, kLevels> kSquareWidth = {3, 3, 4, 4, 5, 5};
  static constexpr std::array<int, kLevels> kSquareHeight = {2, 3, 3, 4, 4, 5};
  static constexpr std::array<int, kLevels> kTriangleWidth = {2, 2, 3, 3, 4, 4};
  static constexpr std::array<int, kLevels> kTriangleHeight = {2, 2, 3, 3, 4, 4};
  const bool squares = form == kFormSquare;
  const int max_w = (squares ? kSquareWidth : kTriangleWidth)[level - 1];
  const int max_h = (squares ? kSquareHeight : kTriangleHeight)[level - 1];
  Stage stage;
  stage.form = form;
  stage.operation = operation;
  stage.ope_num = PickCount(random, level);
  // Sizes range from two below the level's maximum up to it, but not under 1: a square stage of
  // level 1 is 1 to 3 wide and 1 to 2 high, one of level 6 is 3 to 5 each way.
  stage.width = random.Between(std::max(1, max_w - 2), max_w);
  stage.height = random.Between(std::max(1, max_h - 2), max_h);
  // One row more than the height, as RequiredRows asks for; UnitShapes and GrowPatch below work on
  // this size.
  stage.initial.assign(stage.height + 1, 0);
  stage.answer = stage.initial;
  const int cells = static_cast<int>(UnitShapes(stage).size());
  if (cells == 0) return std::nullopt;
  // The patch covers from a third of the cells to all of them: with 12 cells, 4 to 12.
  Bits start = GrowPatch(random, stage, random.Between(std::max(1, cells / 3), cells));
  // Most starts are a tidy patch; some have gaps (add), strays (delete) or both (move).
  const int k = stage.ope_num;
  if (operation == kOperationAdd && random.Chance(50)) Disturb(random, stage, start, random.Between(1, k), 0);
  if (operation == kOperationDelete && random.Chance(60)) Disturb(random, stage, start, 0, random.Between(1, k));
  if (operation == kOperationMove && random.Chance(40)) {
    const int disturb = random.Between(1, k);
    Disturb(random, stage, start, disturb, disturb);
  }
  stage.initial = start;
  // The goal isn't chosen beforehand: the figures reachable from this start come grouped by their
  // number of shapes, and each group is a possible goal with its solutions. Without a result the
  // start is given up and the caller draws another.
  const auto figures = EnumerateShapeFigures(stage, 30, 400000);
  if (!figures) return std::nullopt;
  std::vector<int> goals;
  for (const auto& [count, list] : *figures) {
    if (count < 1 || count > 30 || static_cast<int>(list.size()) > MaxSolutions(level)) continue;
    // The rule is tested on a copy that carries this count as its goal. A goal the start already
    // meets would be refused by CheckStageContent later.
    Stage probe = stage;
    probe.result_num = count;
    if (FigureRuleHolds(probe, stage.initial)) continue;
    goals.push_back(count);
  }
  if (goals.empty()) return std::nullopt;
  // Prefer a goal with one solution.
  std::vector<int> unique;
  // If 2 shapes can be made in one way and 3 shapes in two ways, both are allowed at level 1, but
  // the pool then holds just the 2.
  for (int g : goals) {
    if (figures->at(g).size() == 1) unique.push_back(g);
  }
  const auto& pool = unique.empty() ? goals : unique;
  stage.result_num = pool[random.Below(static_cast<int>(pool.size()))];
  const auto& answers = figures->at(stage.result_num);
  stage.answer = answers[random.Below(static_cast<int>(answers.size()))];
  Candidate candidate;
  candidate.stage = stage;
  candidate.solutions = answers.size();
  candidate.difficulty = StageDifficulty(stage, candidate.solutions);
  return candidate;
}

// ---- equations ----

struct Term {
  int value = 0;
  bool two_digits = false;
};

// Adds digits to `row` with OR, so the target bytes must still be empty. For 47 with shifts 56 and
// 48, the 4 goes to bit 56 up and the 7 to bit 48 up. Without two digits the tens byte stays blank
// instead of showing a 0.
void PutNumber(std::uint64_t& row, int value, bool two_digits, int tens_shift, int units_shift) {
  if (two_digits) row |= std::uint64_t{DigitPattern(value / 10)} << tens_shift;
  row |= std::uint64_t{DigitPattern(value % 10)} << units_shift;
}

int RandomNumber(Random& random, int two_digit_percent) {
  return random.Chance(two_digit_percent) ? random.Between(10, 99) : random.Between(0, 9);
}

// A drawn tens position that shows the digit 0 reads oddly ("05"); such figures are left out.
bool ShowsZeroTens(const Stage& stage, std::uint64_t row) {
  const TensPresence tens = DigitTensPresence(stage);
  const bool drawn[3] = {tens.first, tens.second, tens.result};
  for (int i = 0; i < 3; ++i) {
    // The offsets 0, 16 and 32 count from the top of the row and meet the tens bytes that
    // MakeEquationStage fills at shifts 56, 40 and 24. A position that isn't drawn is passed over.
    if (drawn[i] && ByteAt(row, 16 * i) == DigitPattern(0)) return true;
  }
  return false;
}

std::optional<Candidate> MakeEquationStage(Random& random, int level, int operation) {
  static constexpr std::array<int, kLevels> kTwoDigitPercent = {0, 12, 30, 45, 55, 65};
  Stage stage;
  stage.form = kFormDigit;
  stage.operation = operation;
  stage.ope_num = std::min(PickCount(random, level), 3);
  const int two = kTwoDigitPercent[level - 1];
  const int a = RandomNumber(random, two);
  const int b = RandomNumber(random, two);
  const int c = RandomNumber(random, two);
  std::uint64_t row = 0;
  PutNumber(row, a, a >= 10, 56, 48);
  PutNumber(row, b, b >= 10, 40, 32);
  PutNumber(row, c, c >= 10, 24, 16);
  // Each choice sets the bar or the slash, alone or with its second stroke. The content check
  // relies on this when it looks for the operator's fixed stroke in the start.
  switch (random.Below(4)) {
    case 0: row |= 1ull << kOperatorBarBit; break;
    case 1: row |= (1ull << kOperatorBarBit) | (1ull << kOperatorVerticalBit); break;
    case 2: row |= 1ull << kOperatorSlashBit; break;
    default: row |= (1ull << kOperatorSlashBit) | (1ull << kOperatorSecondSlashBit); break;
  }
  // Delete equations mark their two-digit numbers in these header fields, so here result_num is no
  // count of shapes. With 47, 5 and 52 the three fields become 10, 0 and 10.
  if (operation == kOperationDelete) {
    stage.place_num = a >= 10 ? 10 : 0;
    stage.result_num = b >= 10 ? 10 : 0;
    stage.width = c >= 10 ? 10 : 0;
  }
  stage.initial = {row};
  stage.answer = {row};
  // Comes before the solver because a start that is already right is useless, and this test spares
  // the search.
  if (FigureRuleHolds(stage, stage.initial)) return std::nullopt;
  // Only the solutions are looked at here. A search that gave up is caught by the content check,
  // which solves the stage again and records that as a fault.
  const SolveResult solved = SolveStage(stage);
  if (solved.solutions.empty() || static_cast<int>(solved.solutions.size()) > MaxSolutions(level)) return std::nullopt;
  for (const auto& solution : solved.solutions) {
    // One such solution rules out the whole stage, not just that solution, since a player could
    // still find it.
    if (ShowsZeroTens(stage, solution[0])) return std::nullopt;
  }
  stage.answer = solved.solutions[random.Below(static_cast<int>(solved.solutions.size()))];
  Candidate candidate;
  candidate.stage = stage;
  candidate.solutions = solved.solutions.size();
  candidate.difficulty = StageDifficulty(stage, candidate.solutions);
  return candidate;
}

// ---- numbers ----

std::optional<Candidate> MakeNumberStage(Random& random, int level, int operation) {
  static constexpr std::array<std::array<int, 2>, kLevels> kDigits = {{{1, 2}, {1, 2}, {2, 3}, {2, 3}, {2, 3}, {3, 3}}};
  const int digits = random.Between(kDigits[level - 1][0], kDigits[level - 1][1]);
  const int low = digits == 1 ? 0 : digits == 2 ? 10 : 100;
  // Gives 0 to 9, 10 to 99 or 100 to 999, so the start never has a leading 0.
  const int start = random.Between(low, low * 10 + (digits == 1 ? 9 : -1));
  Stage stage;
  stage.form = kFormSimpleDigit;
  stage.operation = operation;
  stage.ope_num = std::min(PickCount(random, level), 3);
  std::uint64_t row = 0;
  // Works from the last digit up: for 47 the 7 goes to bit 40 and the 4 to bit 48, while the byte
  // at bit 56 stays blank. NumberValue reads the same three places from the left.
  for (int i = 0, v = start; i < digits; ++i, v /= 10) row |= std::uint64_t{DigitPattern(v % 10)} << (40 + 8 * i);
  stage.initial = {row};
  stage.answer = {row};
  std::map<int, std::vector<std::uint64_t>> by_value;
  for (std::uint64_t end : ReachableDigitRows(stage, 0b111)) {
    // Rows that don't read as a number give -1 and are left out. The map keeps the values in
    // ascending order, which the choice of the largest and smallest below depends on.
    const int value = NumberValue(digits, end);
    if (value >= 0) by_value[value].push_back(end);
  }
  if (by_value.size() < 2) return std::nullopt;
  Candidate candidate;
  // Of ten rolls, four ask for the largest number, three for the smallest and three for one of the
  // reachable values.
  const int roll = random.Below(10);
  if (roll < 4) {
    candidate.goal = NumberGoal::Largest;
    candidate.goal_value = by_value.rbegin()->first;
  } else if (roll < 7) {
    candidate.goal = NumberGoal::Smallest;
    candidate.goal_value = by_value.begin()->first;
  } else {
    candidate.goal = NumberGoal::Exact;
    auto it = by_value.begin();
    std::advance(it, random.Below(static_cast<int>(by_value.size())));
    candidate.goal_value = it->first;
  }
  const auto& rows = by_value[candidate.goal_value];
  // Different rows can read as the same number; the stage is kept just when a single row shows the
  // goal.
  if (rows.size() != 1) return std::nullopt;
  stage.answer = {rows.front()};
  candidate.stage = stage;
  candidate.solutions = 1;
  candidate.difficulty = StageDifficulty(stage, 1);
  return candidate;
}

// ---- titles ----

std::string Plural(int count, const std::string& one, const std::string& many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

// Returns the full title and a shorter line. The callers join the two with an ASCII comma, and
// none of these texts contains one, so a new wording with such a comma would blur where the title
// ends.
std::pair<std::string, std::string> NumberTitles(const Candidate& c, bool japanese) {
  const int k = c.stage.ope_num;
  const std::string n = std::to_string(c.goal_value);
  if (japanese) {
    const std::string verb = c.stage.operation == kOperationAdd      ? "足して"
                             : c.stage.operation == kOperationDelete ? "取って"
                                                                            : "動かして";
    const std::string goal = c.goal == NumberGoal::Largest    ? "いちばん大きい数"
                             : c.goal == NumberGoal::Smallest ? "、0で始まらない最小の数"
                                                              : n;
    const std::string line = c.goal == NumberGoal::Largest    ? "できるだけ大きい数を作ろう"
                             : c.goal == NumberGoal::Smallest ? "0で始めずに、できるだけ小さい数を作ろう"
                                                              : n + "を作ろう";
    return {"マッチを" + std::to_string(k) + "本" + verb + goal + "を作ろう", line};
  }
  const std::string verb = c.stage.operation == kOperationAdd      ? "Add "
                           : c.stage.operation == kOperationDelete ? "Remove "
                                                                          : "Move ";
  const std::string goal = c.goal == NumberGoal::Largest    ? "the largest number"
                           : c.goal == NumberGoal::Smallest ? "the smallest number (no leading 0)"
                                                            : n;
  const std::string line = c.goal == NumberGoal::Largest    ? "Make the largest number you can"
                           : c.goal == NumberGoal::Smallest ? "Make the smallest number you can (no leading 0)"
                                                            : "Make the number " + n;
  return {verb + Plural(k, "match", "matches") + " to make " + goal, line};
}

// ---- the plan of a level ----

struct Slot {
  int form = 0;
  int operation = 0;
  double target = 0;
};

// Plans 50 slots for a level: 25 move, 14 add and 11 delete. The first shuffle spreads the targets
// over the kinds of task by chance, and the second keeps the order of filling free of the targets.
std::vector<Slot> PlanLevel(Random& random, int level) {
  struct Mix {
    int form;
    int move, add, remove;
  };
  static constexpr Mix kMix[] = {{kFormSquare, 7, 4, 3},
                                 {kFormTriangle, 5, 3, 2},
                                 {kFormDigit, 9, 5, 4},
                                 {kFormSimpleDigit, 4, 2, 2}};
  std::vector<Slot> slots;
  for (const Mix& mix : kMix) {
    for (int i = 0; i < mix.move; ++i) slots.push_back({mix.form, kOperationMove});
    for (int i = 0; i < mix.add; ++i) slots.push_back({mix.form, kOperationAdd});
    for (int i = 0; i < mix.remove; ++i) slots.push_back({mix.form, kOperationDelete});
  }
  random.Shuffle(slots);
  // Difficulty targets spread evenly over the level's band; the band rises level by level.
  const double low = 0.2 + 0.45 * (level - 1);
  const double high = 1.6 + 0.55 * (level - 1);
  for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
    // Each slot aims at the middle of its own share of the band. Level 1 runs from 0.2 to 1.6, so
    // with 50 slots the first target is 0.214 and the last 1.586. Neighbouring bands overlap, as
    // level 2 starts at 0.65.
    slots[i].target = low + (high - low) * (i + 0.5) / static_cast<double>(slots.size());
  }
  random.Shuffle(slots);
  return slots;
}

std::optional<Candidate> MakeCandidate(Random& random, int level, const Slot& slot) {
  switch (slot.form) {
    case kFormSquare:
    case kFormTriangle: return MakeShapeStage(random, level, slot.form, slot.operation);
    case kFormDigit: return MakeEquationStage(random, level, slot.operation);
    default: return MakeNumberStage(random, level, slot.operation);
  }
}

// Stages may not share a figure and task; number stages may not even share a figure and
// operation under another goal, so the content does not feel repeated.
using TaskKey = std::tuple<int, int, int, int, int, int, int, Bits>;

// The goal of a number stage isn't in the Stage record, so two goals on the same start get equal
// keys and the second is refused. The answer is left out for all forms.
TaskKey KeyOf(const Candidate& c) {
  const Stage& s = c.stage;
  return {s.form, s.operation, s.ope_num, s.result_num, s.width, s.height, s.place_num, s.initial};
}

bool PassesContentCheck(const Candidate& c) {
  std::vector<StageFault> faults;
  CheckStageContent("candidate", c.stage, faults);
  return faults.empty();
}

bool Acceptable(const Candidate& c, std::set<TaskKey>& used) { return PassesContentCheck(c) && !used.count(KeyOf(c)); }

// A slot's search ends at whichever bound comes first. Changing either one changes how many draws
// are used, and with that the content a seed gives.
constexpr int kCandidatesPerSlot = 10;
constexpr int kTriesPerSlot = 4000;

// Fills one slot from a pool of acceptable candidates; `found` is false just when every try
// failed, and the candidate returned is then empty. Only the winner enters `used`, so the others
// may turn up again for later slots.
Candidate PickForSlot(Random& random, int level, const Slot& slot, std::set<TaskKey>& used, bool& found) {
  std::vector<Candidate> pool;
  for (int tries = 0; tries < kTriesPerSlot && static_cast<int>(pool.size()) < kCandidatesPerSlot; ++tries) {
    auto candidate = MakeCandidate(random, level, slot);
    if (candidate && Acceptable(*candidate, used)) pool.push_back(std::move(*candidate));
  }
  found = !pool.empty();
  if (!found) return {};
  auto cost = [&](const Candidate& c) {
    // Each extra solution costs as much as missing the target by 0.4. For a target of 1.0, a stage
    // of 1.3 with one solution costs 0.3 and beats one of 1.1 with two, which costs 0.5.
    return std::abs(c.difficulty - slot.target) + 0.4 * static_cast<double>(c.solutions - 1);
  };
  const auto best = std::min_element(pool.begin(), pool.end(),
                                     [&](const Candidate& a, const Candidate& b) { return cost(a) < cost(b); });
  used.insert(KeyOf(*best));
  return *best;
}

GeneratedStage ToGenerated(const Candidate& c, int level, int number) {
  GeneratedStage out;
  out.level = level;
  out.number = number;
  out.stage = c.stage;
  out.solutions = c.solutions;
  out.difficulty = c.difficulty;
  if (c.stage.form == kFormSimpleDigit) {
    for (const bool japanese : {false, true}) {
      const auto [title, line] = NumberTitles(c, japanese);
      (japanese ? out.title_jp : out.title_en) = title + "," + line;
    }
  }
  return out;
}

}  // namespace

// Reads the last `digits` of three places from left to right and returns -1 for a row that isn't a
// proper number. Blank places in front are skipped, but one after a digit is an error: blank, 4, 7
// gives 47, while 4, blank, 7 gives -1. A leading 0 is refused except in the last place, so a lone
// 0 counts as 0. `digits` must be 1 to 3.
int NumberValue(int digits, std::uint64_t row) {
  int value = 0;
  bool started = false;
  for (int i = 3 - digits; i < 3; ++i) {
    const std::uint8_t byte = ByteAt(row, 8 * i);
    if (byte == 0) {
      if (started) return -1;
      continue;
    }
    const int digit = bit2int(row, 8 * i);
    if (digit < 0 || (!started && digit == 0 && i < 2)) return -1;
    started = true;
    value = 10 * value + digit;
  }
  return started ? value : -1;
}

std::string ExactNumberTitle(const Stage& stage, bool japanese) {
  Candidate c;
  c.stage = stage;
  c.goal = NumberGoal::Exact;
  // Reads the goal back from the answer, which must show a valid number; otherwise the -1 would
  // appear in the title.
  c.goal_value = NumberValue(3, RowOrZero(stage.answer, 0));
  const auto [title, line] = NumberTitles(c, japanese);
  return title + "," + line;
}

std::string FormName(int form) {
  switch (form) {
    case kFormSquare: return "squares";
    case kFormTriangle: return "triangles";
    case kFormDigit: return "equation";
    default: return "number";
  }
}

// Makes a single try, so an empty result is normal and the caller has to ask again. The level is
// tested first because the makers index their tables with it. Repeats of earlier stages aren't
// looked for, and the stage gets number 0.
std::optional<GeneratedStage> MakeStageCandidate(StageRandom& random, int level, int form, int operation) {
  if (level < 1 || level > kLevels) return std::nullopt;
  const auto candidate = MakeCandidate(random, level, Slot{form, operation, 0});
  if (!candidate || !PassesContentCheck(*candidate)) return std::nullopt;
  return ToGenerated(*candidate, level, 0);
}

GeneratedContent GenerateContent(std::uint64_t seed, int levels) {
  GeneratedContent content;
  Random random(seed);
  // Lives across all levels, so a task used in one level can't return in another.
  std::set<TaskKey> used;
  for (int level = 1; level <= std::min(levels, kLevels); ++level) {
    std::vector<Candidate> chosen;
    for (const Slot& slot : PlanLevel(random, level)) {
      bool found = false;
      Candidate candidate = PickForSlot(random, level, slot, used, found);
      if (!found) {
        content.error = "no stage found for a " + FormName(slot.form) + " slot of level " + std::to_string(level);
        // The stages of finished levels stay in the result beside the error; those already chosen
        // for this level are dropped.
        return content;
      }
      chosen.push_back(std::move(candidate));
    }
    // Stages are numbered after sorting, from 1 up with rising difficulty. Equal difficulties keep
    // the order in which they were picked, so the numbering doesn't depend on the sort's inner
    // workings.
    std::stable_sort(chosen.begin(), chosen.end(),
                     [](const Candidate& a, const Candidate& b) { return a.difficulty < b.difficulty; });
    for (int i = 0; i < static_cast<int>(chosen.size()); ++i) content.stages.push_back(ToGenerated(chosen[i], level, i + 1));
  }
  return content;
}

}  // namespace board
