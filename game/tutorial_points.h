#pragma once

#include <string>

#include "board/core/stage.h"
#include "board/drag_controller.h"
#include "engine/math.h"

namespace game {

// Where the tutorial hand points for the stage's first two taps (world points), and the text
// key of the caption beside each: the match to lift (or the spare in the tray on an add
// stage), then the faint slot it goes to (or the tray it goes into on a delete stage).
struct TutorialPoints {
  engine::Vec3 first;
  engine::Vec3 second;
  std::string firstKey;
  std::string secondKey;
};

// Find the two taps of the stage's first answer step on the board as laid out.
TutorialPoints FindTutorialPoints(const board::DragController& board, const board::Stage& stage);

}  // namespace game
