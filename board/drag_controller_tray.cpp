/*
 * Draws the tray from the rules' state: ShowTray switches each slot's spare and outline on or off,
 * and TraySlotPoint gives the flights their tray end in the board's local coordinates.
 */
#include "board/drag_controller.h"

#include <algorithm>

#include "engine/world.h"

namespace board {

engine::Vec3 DragController::TraySlotPoint(int k) const {
  if (matchStock.empty()) return {0, 0, 0};
  // An index out of range falls back to the nearest slot, so -1 gives 0.
  const int slot = std::clamp(k, 0, TraySize() - 1);
  return transform().InverseTransformPoint(matchStock[slot]->transform.position());
}

void DragController::ShowSpare(int k, bool on) {
  if (k >= 0 && k < TraySize()) matchStock[k]->SetActive(on);
}

void DragController::ShowOutline(int k, bool on) {
  if (k >= 0 && k < static_cast<int>(matchStockShadow.size())) matchStockShadow[k]->SetActive(on);
}

void DragController::ShowTray() {
  const std::vector<TraySlot>& tray = state_.Tray();
  for (int k = 0; k < static_cast<int>(tray.size()); ++k) {
    ShowSpare(k, tray[k].spare);
    ShowOutline(k, tray[k].outline);
  }
}

}  // namespace board
