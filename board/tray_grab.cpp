/*
 * Passes pointer events for one tray slot to the board, which holds the lifted state; without a
 * board each handler returns false.
 */
#include "board/tray_grab.h"

#include "board/drag_controller.h"

namespace board {

bool TrayGrab::OnPointerDown(engine::PointerEvent&) { return board && board->LiftSpare(traySlot); }

bool TrayGrab::OnBeginDrag(engine::PointerEvent&) { return board && board->SpareLifted(traySlot); }

bool TrayGrab::OnDrag(engine::PointerEvent& event) {
  if (!board || !board->SpareLifted(traySlot)) return false;
  board->DragSpare(event.position);
  return true;
}

bool TrayGrab::OnPointerUp(engine::PointerEvent& event) {
  // A release counts only while this slot's spare is lifted, so a refused press drops nothing.
  if (!board || !board->SpareLifted(traySlot)) return false;
  board->DropSpare(event.position, event.dragging);
  return true;
}

}  // namespace board
