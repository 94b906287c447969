// Plays a loaded stage to its celebration, for tests and for checking shipped stages: once
// from the stored answer through the real press handler, once through hints alone.
#pragma once

#include <string>

#include "board_rig.h"

namespace board_test {

// How a play went: whether the clear dialog was reached, and if not, why.
struct PlayOutcome {
  bool celebrated = false;
  int presses = 0;
  int hints = 0;
  std::string failure;
};

// Tap the matches and slots that turn `initial` into `answer` (lift and place for moves),
// waiting for each flight, then wait for the celebration to reach the clear dialog. The
// stage must be loaded in the rig with its opening settled.
PlayOutcome PlayAnswerByTaps(BoardRig& rig);

// Use hints only, at most `ope_num` of them, waiting for each, then wait for the celebration.
PlayOutcome PlayByHints(BoardRig& rig);

}  // namespace board_test
