#pragma once

namespace presentation {

// The game's sound effects; the value is the index of the effect source.
enum class SEtype {
  Clear = 0,   // the goal banner reaches the centre
  Select = 1,  // a button, a dialog opening or closing
  Hint = 2,    // a hint is used or received
  Move = 3,    // a match is lifted or placed; each hop of the celebration
  NoMove = 4,  // a press on a match is refused
};

}  // namespace presentation
