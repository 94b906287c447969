// What a player can see of the board and what its rules keep, as one comparable text: every
// object on the board (template, tag, shown, place, angle), the bitmap, the tray, the counters,
// the marks and the header.
#pragma once

#include <string>

#include "board_rig.h"

namespace board_test {

std::string BoardText(BoardRig& rig);

// The board point of a registered slot, in world units.
engine::Vec3 SlotWorldPoint(BoardRig& rig, int row, int bit);

// The first registered slot whose bit is set (or clear) in `initial`, holding a movable match
// (or showing an outline) and not in `skip`.
struct SlotRef {
  int row = -1;
  int bit = -1;
};
SlotRef FirstStartMatch(BoardRig& rig);
SlotRef FirstEmptySlot(BoardRig& rig, bool outsideAnswer);

}  // namespace board_test
