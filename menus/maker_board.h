// The maker's board: every slot of the chosen form shown faint, each a button that a tap, or
// Enter on the keyboard's ring, toggles; the figure being laid lies on them as matches. The
// slots stand where the game screen lays the same stage (board::MadeSlots) and are drawn with
// the board's match art.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "board/core/puzzle_maker.h"
#include "engine/game_object.h"
#include "engine/ui.h"

namespace menus {

class MakerBoard : public engine::Component {
 public:
  // The slots' parent, placed and scaled on the maker's panel.
  engine::Transform* area = nullptr;
  // A slot was tapped (or pressed from the keyboard).
  std::function<void(int row, int bit)> onTap;

  // Lay out the slots of the header's form (anew only when the form or its size changed) and
  // show figure on them. With start, the figure is an answer: the matches it took away show
  // as dark outlines and the ones it laid anew in the moved match's tint.
  void Show(const board::MadeHeader& header, const board::Bits& figure, const board::Bits* start = nullptr);
  // Take every slot away (the equation form has no board).
  void Clear();

  std::size_t SlotCount() const { return slots_.size(); }

 private:
  struct Slot {
    int row = 0;
    int bit = 0;
    engine::Image* outline = nullptr;
    engine::Image* match = nullptr;
  };
  void LayOut(const board::MadeHeader& header);

  std::vector<Slot> slots_;
  std::optional<board::MadeHeader> laidOut_;  // form and size of the slots on the board
};

}  // namespace menus
