#include "board/core/shape_end_search.h"

#include <algorithm>
#include <array>
#include <bit>
#include <vector>

#include "board/core/shape_search.h"
#include "board/core/slot_layout.h"

namespace board {
namespace {

// Every row a slot or a counted shape of either form can use.
constexpr int kRows = kSquareWorkRows;
using Rows = std::array<std::uint64_t, kRows>;

// Decides slot by slot, in row order, whether a match is lifted or kept and whether an empty
// slot is filled or left, and cuts every branch that can no longer pass:
//  - the shapes still possible (no lifted match, no empty slot left out, at most the places
//    still to make missing) are too few for the goal, or the shapes already complete are too
//    many even if every lift still to come broke as many as one match can;
//  - a match that stays (kept, placed, or one the board never lets go) in the figure's rows
//    lies on no shape that is still possible.
// The counts are kept up to date as decisions are made and taken back, so a step costs only
// the shapes through one slot.
class EndSearch {
 public:
  EndSearch(const Stage& stage, WorkBudget& budget, const std::function<void(const Bits&)>& found)
      : stage_(stage), budget_(budget), found_(found), goal_(stage.result_num),
        remove_(stage.operation == kOperationAdd ? 0 : stage.ope_num),
        add_(stage.operation == kOperationDelete ? 0 : stage.ope_num) {
    const Bits slot_rows = SlotMasks(stage);
    for (int r = 0; r < kRows; ++r) {
      slots_[r] = RowOrZero(slot_rows, r);
      current_[r] = RowOrZero(stage.initial, r);
    }
    MakeShapes();
    MakeBits();
  }

  bool Run() {
    if (!feasible_) return true;
    Decide(0, remove_, add_);
    return !budget_.Exhausted();
  }

 private:
  struct Shape {
    std::vector<int> bits;
    int need = 0;   // empty slots of the shape not decided yet
    int dead = 0;   // lifted matches and left-out slots of the shape
  };
  struct Bit {
    int row = 0;
    int bit = 0;
    bool slot = false;
    bool present = false;      // in the start
    bool must_cover = false;   // in the figure's rows, where every match needs a complete shape
    bool stays = false;        // decided (or fixed) to be in the end state
    int alive = 0;             // shapes through it that are still possible
    std::vector<int> shapes;
  };

  void MakeShapes() {
    const auto candidates = stage_.form == kFormSquare ? ListSquareCandidates(stage_) : ListTriangleCandidates(stage_);
    for (const ShapePlacement& placement : candidates) {
      Rows rows{};
      bool possible = true;
      int need = 0;
      for (int r = 0; r < placement.row_count; ++r) {
        const int row = placement.top_row + r;
        rows[row] = placement.rows[r];
        // Every match of the shape is on a slot or is one the board never lets go.
        if (rows[row] & ~(slots_[row] | current_[row])) possible = false;
        need += std::popcount(rows[row] & ~current_[row]);
      }
      if (!possible || need > add_) continue;
      shape_rows_.push_back(rows);
      shapes_.push_back({{}, need, 0});
    }
  }

  int BitId(int row, int bit) {
    int& id = ids_[row][bit];
    if (id < 0) {
      id = static_cast<int>(bits_.size());
      Bit b;
      b.row = row;
      b.bit = bit;
      b.slot = (slots_[row] >> bit) & 1;
      b.present = (current_[row] >> bit) & 1;
      b.must_cover = row <= stage_.height;
      // A match is sure to stay when it is not on a slot or when the stage lifts none.
      b.stays = b.present && (!b.slot || remove_ == 0);
      bits_.push_back(b);
    }
    return id;
  }

  void MakeBits() {
    for (auto& row : ids_) row.fill(-1);
    for (int s = 0; s < static_cast<int>(shapes_.size()); ++s) {
      for (int r = 0; r < kRows; ++r) {
        for (std::uint64_t m = shape_rows_[s][r]; m != 0; m &= m - 1) {
          const int id = BitId(r, std::countr_zero(m));
          shapes_[s].bits.push_back(id);
          bits_[id].shapes.push_back(s);
          ++bits_[id].alive;
        }
      }
    }
    for (int r = 0; r <= stage_.height && r < kRows; ++r) {
      for (std::uint64_t m = current_[r]; m != 0; m &= m - 1) BitId(r, std::countr_zero(m));
      for (std::uint64_t m = slots_[r]; m != 0; m &= m - 1) BitId(r, std::countr_zero(m));
    }
    for (const Bit& b : bits_) {
      if (b.stays && b.must_cover && b.alive == 0) feasible_ = false;
    }
    for (const Shape& shape : shapes_) {
      if (static_cast<int>(by_need_.size()) <= shape.need) by_need_.resize(shape.need + 1, 0);
      ++by_need_[shape.need];
    }
    if (by_need_.empty()) by_need_.push_back(0);
    // The slots to decide, in row order: matches only when some are lifted, empty slots only
    // when some are filled.
    for (int id = 0; id < static_cast<int>(bits_.size()); ++id) {
      const Bit& b = bits_[id];
      if (b.slot && ((b.present && remove_ > 0) || (!b.present && add_ > 0))) order_.push_back(id);
    }
    std::sort(order_.begin(), order_.end(), [&](int a, int b) {
      return bits_[a].row != bits_[b].row ? bits_[a].row < bits_[b].row : bits_[a].bit > bits_[b].bit;
    });
    present_left_.assign(order_.size() + 1, 0);
    empty_left_.assign(order_.size() + 1, 0);
    for (int i = static_cast<int>(order_.size()) - 1; i >= 0; --i) {
      present_left_[i] = present_left_[i + 1] + (bits_[order_[i]].present ? 1 : 0);
      empty_left_[i] = empty_left_[i + 1] + (bits_[order_[i]].present ? 0 : 1);
      if (bits_[order_[i]].present) max_per_lift_ = std::max(max_per_lift_, static_cast<int>(bits_[order_[i]].shapes.size()));
    }
  }

  // Return false when a match that must stay lost its last possible shape.
  bool KillShape(int s) {
    Shape& shape = shapes_[s];
    if (shape.dead++ != 0) return true;
    --by_need_[shape.need];
    bool ok = true;
    for (int id : shape.bits) {
      Bit& b = bits_[id];
      if (--b.alive == 0 && b.stays && b.must_cover) ok = false;
    }
    return ok;
  }
  void ReviveShape(int s) {
    Shape& shape = shapes_[s];
    if (--shape.dead != 0) return;
    ++by_need_[shape.need];
    for (int id : shape.bits) ++bits_[id].alive;
  }

  // Return false when the decision already rules the branch out; the caller undoes it either way.
  bool Leave(int id) {
    bool ok = true;
    for (int s : bits_[id].shapes) ok = KillShape(s) && ok;
    current_[bits_[id].row] &= ~(1ull << bits_[id].bit);
    return ok;
  }
  void UndoLeave(int id) {
    for (int s : bits_[id].shapes) ReviveShape(s);
    if (bits_[id].present) current_[bits_[id].row] |= 1ull << bits_[id].bit;
  }
  bool Stay(int id) {
    Bit& b = bits_[id];
    b.stays = true;
    if (!b.present) {
      current_[b.row] |= 1ull << b.bit;
      for (int s : b.shapes) {
        Shape& shape = shapes_[s];
        if (shape.dead == 0) {
          --by_need_[shape.need];
          ++by_need_[shape.need - 1];
        }
        --shape.need;
      }
    }
    return !b.must_cover || b.alive > 0;
  }
  void UndoStay(int id) {
    Bit& b = bits_[id];
    b.stays = false;
    if (b.present) return;
    current_[b.row] &= ~(1ull << b.bit);
    for (int s : b.shapes) {
      Shape& shape = shapes_[s];
      ++shape.need;
      if (shape.dead == 0) {
        --by_need_[shape.need - 1];
        ++by_need_[shape.need];
      }
    }
  }

  bool CountStillPossible(int lifts, int places) const {
    int possible = 0;
    for (int k = 0; k <= places && k < static_cast<int>(by_need_.size()); ++k) possible += by_need_[k];
    if (possible < goal_) return false;
    return by_need_[0] - lifts * max_per_lift_ <= goal_;
  }

  void Decide(std::size_t index, int lifts, int places) {
    if (!budget_.Spend() || !CountStillPossible(lifts, places)) return;
    if (lifts == 0 && places == 0) {
      Bits end = stage_.initial;
      for (int r = 0; r < kRows && r < static_cast<int>(end.size()); ++r) end[r] = current_[r];
      found_(end);
      return;
    }
    if (present_left_[index] < lifts || empty_left_[index] < places) return;
    const int id = order_[index];
    const bool present = bits_[id].present;
    // A decided slot (a lift or a place) comes first, so a search cut short by its budget has
    // tried the branches that change the figure.
    if (present ? lifts > 0 : places > 0) {
      const bool ok = present ? Leave(id) : Stay(id);
      if (ok) Decide(index + 1, lifts - (present ? 1 : 0), places - (present ? 0 : 1));
      present ? UndoLeave(id) : UndoStay(id);
    }
    if (present ? present_left_[index + 1] >= lifts : empty_left_[index + 1] >= places) {
      const bool ok = present ? Stay(id) : Leave(id);
      if (ok) Decide(index + 1, lifts, places);
      present ? UndoStay(id) : UndoLeave(id);
    }
  }

  const Stage& stage_;
  WorkBudget& budget_;
  const std::function<void(const Bits&)>& found_;
  int goal_;
  int remove_;
  int add_;
  bool feasible_ = true;
  int max_per_lift_ = 0;
  Rows slots_{};
  Rows current_{};
  std::vector<Rows> shape_rows_;
  std::vector<Shape> shapes_;
  std::vector<Bit> bits_;
  std::array<std::array<int, 64>, kRows> ids_{};
  std::vector<int> by_need_;  // possible shapes by the empty slots they still miss
  std::vector<int> order_;
  std::vector<int> present_left_;
  std::vector<int> empty_left_;
};

}  // namespace

bool SearchShapeEndStates(const Stage& stage, WorkBudget& budget, const std::function<void(const Bits&)>& found) {
  return EndSearch(stage, budget, found).Run();
}

}  // namespace board
