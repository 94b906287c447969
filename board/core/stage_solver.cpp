#include "board/core/stage_solver.h"

#include <algorithm>
#include <array>
#include <bit>
#include <functional>
#include <set>

#include "board/core/digits.h"
#include "board/core/goal.h"
#include "board/core/shape_end_search.h"
#include "board/core/seen_states.h"
#include "board/core/shape_search.h"
#include "board/core/slot_layout.h"
#include "board/core/work_budget.h"

namespace board {
namespace {

constexpr int kMaxRows = kSquareWorkRows;

// Bit count without a library call (the baseline x86-64 target has no popcount instruction).
constexpr int CountBits(std::uint64_t x) {
  x = x - ((x >> 1) & 0x5555555555555555ull);
  x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
  x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Full;
  return static_cast<int>((x * 0x0101010101010101ull) >> 56);
}
using Rows = std::array<std::uint64_t, kMaxRows>;

int RemoveCount(const Stage& stage) { return stage.operation == kOperationAdd ? 0 : stage.ope_num; }
int AddCount(const Stage& stage) { return stage.operation == kOperationDelete ? 0 : stage.ope_num; }

Bits Normalised(const Bits& bits, std::size_t rows) {
  Bits out(rows, 0);
  for (std::size_t r = 0; r < rows && r < bits.size(); ++r) out[r] = bits[r];
  return out;
}

// Collects the end states the goal test accepts.
struct Collector {
  const Stage& stage;
  int final_counter;
  WorkBudget& budget;
  std::set<Bits> found;
  std::uint64_t goal_tests = 0;

  void Test(const Bits& bits) {
    if (!budget.Spend()) return;
    ++goal_tests;
    if (CheckGoal(stage, bits, final_counter).solved) found.insert(bits);
  }
};

SolveResult Finish(const Stage& stage, Collector& collector) {
  SolveResult result;
  result.solutions.assign(collector.found.begin(), collector.found.end());
  result.goal_tests = collector.goal_tests;
  result.gave_up = collector.budget.Exhausted();
  result.work = collector.budget.Spent();
  const Bits answer = Normalised(stage.answer, stage.initial.size());
  result.answer_found = collector.found.count(answer) > 0;
  return result;
}

// Every choice of `remove` present slots and `add` empty slots.
void BruteForce(const Stage& stage, const Bits& slots, Collector& collector) {
  const Bits& initial = stage.initial;
  Bits present(initial.size()), empty(initial.size());
  for (std::size_t r = 0; r < initial.size(); ++r) {
    present[r] = initial[r] & slots[r];
    empty[r] = slots[r] & ~initial[r];
  }
  const auto lift = SlotsOf(present);
  const auto fill = SlotsOf(empty);
  const int remove = RemoveCount(stage);
  const int add = AddCount(stage);
  if (remove > static_cast<int>(lift.size()) || add > static_cast<int>(fill.size())) return;
  Bits bits = initial;
  std::vector<int> lifted, filled;
  auto flip = [&](const SlotValue& s) { bits[s.row] ^= 1ull << s.bit; };
  auto choose_fill = [&](auto&& self, int from) -> void {
    if (static_cast<int>(filled.size()) == add) {
      collector.Test(bits);
      return;
    }
    for (int i = from; i <= static_cast<int>(fill.size()) - (add - static_cast<int>(filled.size())); ++i) {
      if (collector.budget.Exhausted()) return;
      flip(fill[i]);
      filled.push_back(i);
      self(self, i + 1);
      filled.pop_back();
      flip(fill[i]);
    }
  };
  auto choose_lift = [&](auto&& self, int from) -> void {
    if (static_cast<int>(lifted.size()) == remove) {
      choose_fill(choose_fill, 0);
      return;
    }
    for (int i = from; i <= static_cast<int>(lift.size()) - (remove - static_cast<int>(lifted.size())); ++i) {
      if (collector.budget.Exhausted()) return;
      flip(lift[i]);
      lifted.push_back(i);
      self(self, i + 1);
      lifted.pop_back();
      flip(lift[i]);
    }
  };
  choose_lift(choose_lift, 0);
}

// Square and triangle stages. A figure passes only when every match lies on a complete shape,
// so the search walks the starting matches in order and decides for each one whether it is
// lifted or which shape keeps it; shapes may claim empty slots within the budget of additions.
// When every starting match is decided, further shapes may fill the remaining additions.
// The packing of a search's states (see RowPacker): kept matches lie on slots or starting
// matches, lifted ones on starting matches the board lets go.
RowPacker StatePacker(const Stage& stage, const Bits& slots) {
  const int rows = std::min(static_cast<int>(stage.initial.size()), kMaxRows);
  Rows kept{}, liftable{};
  for (int r = 0; r < rows; ++r) {
    kept[r] = slots[r] | stage.initial[r];
    liftable[r] = slots[r] & stage.initial[r];
  }
  return RowPacker(std::span(kept.data(), rows), std::span(liftable.data(), rows));
}

// KeyWords: the most words a packed state takes (the shipped boards need one or two).
template <std::size_t KeyWords>
class ShapeSearch {
 public:
  ShapeSearch(const Stage& stage, const Bits& slots, int max_shapes, std::uint64_t node_limit,
              std::function<void(const Bits&)> leaf, WorkBudget* budget = nullptr)
      : leaf_(std::move(leaf)), budget_(budget), rows_(std::min(static_cast<int>(stage.initial.size()), kMaxRows)),
        remove_(RemoveCount(stage)),
        add_(AddCount(stage)), max_shapes_(max_shapes), node_limit_(node_limit) {
    for (int r = 0; r < rows_ && r < kMaxRows; ++r) {
      initial_[r] = stage.initial[r];
      slots_[r] = slots[r];
    }
    packer_ = StatePacker(stage, slots);
    key_words_ = static_cast<std::size_t>(packer_.words());
    decided_ = SeenStates(packer_.words());
    extended_ = SeenStates(packer_.words());
    const auto candidates =
        stage.form == kFormSquare ? ListSquareCandidates(stage) : ListTriangleCandidates(stage);
    for (const auto& shape : candidates) {
      Rows rows{};
      bool buildable = true;
      for (int r = 0; r < shape.row_count; ++r) {
        const int row = shape.top_row + r;
        if (row >= rows_ || row >= kMaxRows) {
          buildable = false;
          break;
        }
        rows[row] = shape.rows[r];
        // A shape needs every match on a slot, or on a match the board never lets go.
        if ((rows[row] & ~(slots_[row] | initial_[row])) != 0) buildable = false;
      }
      if (buildable) shapes_.push_back({rows, shape.top_row, shape.top_row + shape.row_count});
    }
    const Rows none{};
    shape_keys_.resize(shapes_.size() * 3 * KeyWords);
    for (std::size_t i = 0; i < shapes_.size(); ++i) {
      Rows empty{}, liftable{};
      for (int r = 0; r < rows_; ++r) {
        empty[r] = shapes_[i].rows[r] & ~initial_[r];
        liftable[r] = shapes_[i].rows[r] & initial_[r] & slots_[r];
      }
      std::uint64_t* at = &shape_keys_[i * 3 * KeyWords];
      packer_.Pack(shapes_[i].rows.data(), none.data(), at);
      packer_.Pack(empty.data(), none.data(), at + KeyWords);
      packer_.Pack(none.data(), liftable.data(), at + 2 * KeyWords);
    }
    for (int i = 0; i < static_cast<int>(shapes_.size()); ++i) {
      for (int r = 0; r < rows_; ++r) {
        for (std::uint64_t m = shapes_[i].rows[r]; m != 0; m &= m - 1) {
          containing_[r * 64 + std::countr_zero(m)].push_back(i);
        }
      }
    }
  }

  // Return false when the search stopped at its node limit. Rows past the board's work rows
  // hold no slot and no counted shape, so the leaves leave them out.
  bool Run() {
    Decide(0, 0, 0);
    return !stopped_;
  }

 private:
  bool Visit() {
    if (node_limit_ != 0 && ++nodes_ > node_limit_) stopped_ = true;
    if (budget_ && !budget_->Spend()) stopped_ = true;
    return !stopped_;
  }

  void Decide(int chosen, int removed, int added) {
    if (!Visit() || Seen(decided_, chosen)) return;
    for (int r = 0; r < rows_; ++r) {
      const std::uint64_t open = initial_[r] & ~union_[r] & ~lifted_[r];
      if (open == 0) continue;
      const int bit = 63 - std::countl_zero(open);
      const std::uint64_t mask = 1ull << bit;
      if (removed < remove_ && (slots_[r] & mask)) {
        const int at = packer_.Position(rows_ + r, bit);
        lifted_[r] |= mask;
        key_[at / 64] ^= 1ull << (at % 64);
        Decide(chosen, removed + 1, added);
        key_[at / 64] ^= 1ull << (at % 64);
        lifted_[r] &= ~mask;
      }
      if (chosen >= max_shapes_) return;
      for (int index : containing_[r * 64 + bit]) {
        const int claimed = NewSlots(index, add_ - added);
        if (claimed < 0) continue;
        const Rows saved = union_;
        const Key saved_key = key_;
        Merge(index);
        Decide(chosen + 1, removed, added + claimed);
        union_ = saved;
        key_ = saved_key;
      }
      return;
    }
    if (removed != remove_) return;
    Extend(chosen, added);
  }

  void Extend(int chosen, int added) {
    if (!Visit() || Seen(extended_, chosen)) return;
    if (added == add_) {
      leaf_(Bits(union_.begin(), union_.begin() + rows_));
      return;
    }
    if (chosen >= max_shapes_) return;
    for (int index = 0; index < static_cast<int>(shapes_.size()); ++index) {
      const int claimed = NewSlots(index, add_ - added);
      if (claimed <= 0) continue;
      const Rows saved = union_;
      const Key saved_key = key_;
      Merge(index);
      Extend(chosen + 1, added + claimed);
      union_ = saved;
      key_ = saved_key;
    }
  }

  // Many orders of choosing shapes lead to the same kept and lifted matches; what follows
  // depends only on those and on how many shapes were used, so a state is searched again only
  // when reached with fewer shapes.
  // The kept and lifted matches of the state are key_, packed (see RowPacker) and kept up to
  // date with them.
  bool Seen(SeenStates& states, int chosen) { return states.ReachedWithAtMost(key_.data(), chosen); }

  // Empty slots the shape would fill; -1 when it needs a match already decided to be lifted,
  // or more than `most`. Worked on the packed key: a few words instead of every row of the shape.
  int NewSlots(int index, int most) const {
    const ShapeKeys k = KeysOf(index);
    int claimed = 0;
    for (std::size_t w = 0; w < Words(); ++w) {
      if (k.liftable[w] & key_[w]) return -1;
      claimed += CountBits(k.empty[w] & ~key_[w]);
      if (claimed > most) return -1;
    }
    return claimed;
  }

  void Merge(int index) {
    const Shape& s = shapes_[index];
    for (int r = s.top; r < s.end; ++r) union_[r] |= s.rows[r];
    const std::uint64_t* kept = KeysOf(index).kept;
    for (std::size_t w = 0; w < Words(); ++w) key_[w] |= kept[w];
  }

  std::function<void(const Bits&)> leaf_;
  WorkBudget* budget_;
  int rows_;
  int remove_;
  int add_;
  int max_shapes_;
  std::uint64_t node_limit_;
  std::uint64_t nodes_ = 0;
  bool stopped_ = false;
  Rows initial_{};
  Rows slots_{};
  RowPacker packer_;  // set once the rows above are
  SeenStates decided_;
  SeenStates extended_;
  Rows union_{};
  Rows lifted_{};
  struct Shape {
    Rows rows;
    int top, end;  // the rows it has matches in
  };
  std::vector<Shape> shapes_;
  using Key = std::array<std::uint64_t, KeyWords>;
  Key key_{};
  std::size_t key_words_ = 0;
  // Per shape, packed as key_ is: the matches it keeps, the empty slots among them, and those
  // that may be lifted (where key_ holds the lifted ones).
  std::vector<std::uint64_t> shape_keys_;
  struct ShapeKeys {
    const std::uint64_t* kept;
    const std::uint64_t* empty;
    const std::uint64_t* liftable;
  };
  ShapeKeys KeysOf(int index) const {
    const std::uint64_t* at = &shape_keys_[static_cast<std::size_t>(index) * 3 * KeyWords];
    return {at, at + KeyWords, at + 2 * KeyWords};
  }
  // The words worked on: all of a short key (the words past the packed ones stay clear), only
  // the packed ones of a long one.
  std::size_t Words() const {
    if constexpr (KeyWords <= 4) return KeyWords;
    return key_words_;
  }
  std::array<std::vector<int>, kMaxRows * 64> containing_;
};

// Every row 0 reachable with exactly the stage's strokes lifted and added in which each drawn
// digit position ends as a digit, or blank where `blank_allowed` has the position's bit
// (bit 0 for the byte at bits 63 to 56, bit 1 for the next...); the operator's slot is one
// more choice.
void WalkDigitRows(const Stage& stage, const Bits& slots, unsigned blank_allowed,
                   const std::function<void(std::uint64_t)>& visit) {
  struct Option {
    std::uint64_t bits;
    int removed;
    int added;
  };
  const std::uint64_t initial = RowOrZero(stage.initial, 0);
  const std::uint64_t slot_mask = RowOrZero(slots, 0);
  std::vector<std::vector<Option>> positions;
  for (int byte = 0; byte < 6; ++byte) {
    const int shift = 56 - 8 * byte;
    const std::uint64_t byte_slots = slot_mask & (0xFFull << shift);
    if (byte_slots == 0) continue;
    const std::uint64_t current = initial & (0xFFull << shift);
    std::vector<std::uint64_t> targets;
    for (int d = 0; d < 10; ++d) targets.push_back(std::uint64_t{DigitPattern(d)} << shift);
    if ((blank_allowed >> byte) & 1) targets.push_back(0);
    std::vector<Option> options;
    for (std::uint64_t target : targets) {
      // Only slot strokes can change; anything else in the byte stays as it is.
      if (((target ^ current) & ~byte_slots) != 0) continue;
      options.push_back({target & byte_slots, CountBits(current & ~target), CountBits(target & ~current)});
    }
    positions.push_back(std::move(options));
  }
  for (int bit : {kOperatorVerticalBit, kOperatorSecondSlashBit}) {
    const std::uint64_t mask = 1ull << bit;
    if ((slot_mask & mask) == 0) continue;
    const bool present = initial & mask;
    positions.push_back({{initial & mask, 0, 0}, {present ? 0 : mask, present ? 1 : 0, present ? 0 : 1}});
  }
  // Strokes off the slots never change.
  const std::uint64_t fixed = initial & ~slot_mask;
  const int remove = RemoveCount(stage);
  const int add = AddCount(stage);
  auto walk = [&](auto&& self, std::size_t index, std::uint64_t row, int removed, int added) -> void {
    if (index == positions.size()) {
      if (removed == remove && added == add) visit(row);
      return;
    }
    for (const auto& option : positions[index]) {
      if (removed + option.removed > remove || added + option.added > add) continue;
      self(self, index + 1, row | option.bits, removed + option.removed, added + option.added);
    }
  };
  walk(walk, 0, fixed, 0, 0);
}

// Tens positions of the equation (bytes 0, 2 and 4) may end blank; units positions may not.
constexpr unsigned kEquationBlankTens = 0b010101;

}  // namespace

std::vector<SlotValue> SlotsOf(const Bits& mask) {
  std::vector<SlotValue> slots;
  for (std::size_t r = 0; r < mask.size(); ++r) {
    for (int b = 63; b >= 0; --b) {
      if ((mask[r] >> b) & 1) slots.push_back({static_cast<int>(r), b});
    }
  }
  return slots;
}

int FinalMatchCounter(const Stage& stage) {
  return stage.operation == kOperationDelete ? stage.ope_num : 0;
}

bool ReachableInExactCount(const Stage& stage, const Bits& from, const Bits& to) {
  const Bits slots = SlotMasks(stage);
  const std::size_t rows = std::max({from.size(), to.size(), slots.size()});
  int removed = 0;
  int added = 0;
  for (std::size_t r = 0; r < rows; ++r) {
    const int row = static_cast<int>(r);
    const std::uint64_t a = RowOrZero(from, row);
    const std::uint64_t b = RowOrZero(to, row);
    if ((a ^ b) & ~RowOrZero(slots, row)) return false;
    removed += CountBits(a & ~b);
    added += CountBits(b & ~a);
  }
  return removed == RemoveCount(stage) && added == AddCount(stage);
}

SolveResult SolveStage(const Stage& stage, const SolveOptions& options) {
  WorkBudget budget(options.work_limit, options.stop);
  Collector collector{stage, FinalMatchCounter(stage), budget, {}, 0};
  if (CheckBoardLimits(stage) || stage.ope_num < 0) return Finish(stage, collector);
  const Bits slots = Normalised(SlotMasks(stage), stage.initial.size());
  if (options.method == SolveMethod::BruteForce) {
    BruteForce(stage, slots, collector);
  } else if (stage.form == kFormSquare || stage.form == kFormTriangle) {
    SearchShapeEndStates(stage, budget, [&](const Bits& end) { collector.Test(end); });
  } else if (stage.form == kFormDigit) {
    Bits bits = stage.initial;
    WalkDigitRows(stage, slots, kEquationBlankTens, [&](std::uint64_t row) {
      bits[0] = row;
      collector.Test(bits);
    });
  } else {
    // A number stage accepts exactly its stored answer's row 0; the other rows hold no slot and
    // stay as the start has them.
    Bits end = stage.initial;
    end[0] = RowOrZero(stage.answer, 0);
    if (ReachableInExactCount(stage, stage.initial, end)) collector.Test(end);
  }
  return Finish(stage, collector);
}

std::optional<std::map<int, std::vector<Bits>>> EnumerateShapeFigures(const Stage& stage, int max_shapes,
                                                                   std::uint64_t node_limit) {
  std::map<int, std::vector<Bits>> figures;
  if (CheckBoardLimits(stage)) return figures;
  const Bits slots = Normalised(SlotMasks(stage), stage.initial.size());
  std::set<Bits> seen;
  const std::function<void(const Bits&)> leaf = [&](const Bits& figure) {
    Bits bits = stage.initial;
    std::copy(figure.begin(), figure.end(), bits.begin());
    if (!seen.insert(bits).second) return;
    const ShapeCount count = CountShapes(stage, bits);
    if (count.covers_all) figures[count.found].push_back(bits);
  };
  // A short key is copied and worked on in fixed words, the search's most frequent steps.
  constexpr std::size_t kShortKey = 2;
  const bool complete = StatePacker(stage, slots).words() <= static_cast<int>(kShortKey)
                            ? ShapeSearch<kShortKey>(stage, slots, max_shapes, node_limit, leaf).Run()
                            : ShapeSearch<2 * kMaxRows>(stage, slots, max_shapes, node_limit, leaf).Run();
  if (!complete) return std::nullopt;
  for (auto& [count, list] : figures) std::sort(list.begin(), list.end());
  return figures;
}

std::vector<std::uint64_t> ReachableDigitRows(const Stage& stage, unsigned blank_allowed) {
  std::vector<std::uint64_t> rows;
  if (CheckBoardLimits(stage)) return rows;
  const Bits slots = Normalised(SlotMasks(stage), stage.initial.size());
  WalkDigitRows(stage, slots, blank_allowed, [&](std::uint64_t row) { rows.push_back(row); });
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  return rows;
}

MoveList MovesBetween(const Bits& from, const Bits& to) {
  MoveList moves;
  const std::size_t rows = std::max(from.size(), to.size());
  for (std::size_t r = 0; r < rows; ++r) {
    const int row = static_cast<int>(r);
    const std::uint64_t a = RowOrZero(from, row);
    const std::uint64_t b = RowOrZero(to, row);
    for (int bit = 63; bit >= 0; --bit) {
      if (((a & ~b) >> bit) & 1) moves.removed.push_back({row, bit});
      if (((b & ~a) >> bit) & 1) moves.added.push_back({row, bit});
    }
  }
  return moves;
}

}  // namespace board
