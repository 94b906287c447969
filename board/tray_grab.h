// A spare match in the tray that the player can press and drag onto an empty slot of the board:
// it forwards its presses to the board, which keeps the rules.
#pragma once

#include "engine/game_object.h"
#include "engine/input.h"

namespace board {

class DragController;

class TrayGrab : public engine::Component, public engine::DragReceiver {
 public:
  DragController* board = nullptr;
  int traySlot = 0;

  bool OnPointerDown(engine::PointerEvent& event) override;
  bool OnBeginDrag(engine::PointerEvent& event) override;
  bool OnDrag(engine::PointerEvent& event) override;
  bool OnPointerUp(engine::PointerEvent& event) override;
};

}  // namespace board
