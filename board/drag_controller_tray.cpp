/*
 * Reads and switches what each tray slot shows, a spare match or an outline, with the active flags
 * of the objects in matchStock and matchStockShadow as the stored state, and ignores an index out
 * of range so that callers need not check it.
 */
#include "board/drag_controller.h"

#include <algorithm>

#include "engine/world.h"

namespace board {

engine::Vec3 DragController::TraySlotPoint(int k) const {
  if (matchStock.empty()) return {0, 0, 0};
  // An index past either end is pulled to the nearest slot: with 5 slots, k = 7 gives slot 4.
  const int slot = std::clamp(k, 0, TraySize() - 1);
  return transform().InverseTransformPoint(matchStock[slot]->transform.position());
}

bool DragController::ShowsSpare(int k) const {
  return k >= 0 && k < TraySize() && matchStock[k]->activeSelf();
}

bool DragController::ShowsOutline(int k) const {
  return k >= 0 && k < static_cast<int>(matchStockShadow.size()) && matchStockShadow[k]->activeSelf();
}

void DragController::ShowSpare(int k, bool on) {
  if (k >= 0 && k < TraySize()) matchStock[k]->SetActive(on);
}

void DragController::ShowOutline(int k, bool on) {
  if (k >= 0 && k < static_cast<int>(matchStockShadow.size())) matchStockShadow[k]->SetActive(on);
}

int DragController::LastUsedTraySlot() const {
  for (int k = TraySize() - 1; k >= 0; --k)
    if (ShowsSpare(k) || ShowsOutline(k)) return k;
  return -1;
}

void DragController::RemoveTraySlot(int j) {
  // Going upwards reads slot k + 1 before it is overwritten. With spares in slots 0 to 2 and j =
  // 1, slot 1 takes the state of 2, and the last slot is emptied below.
  for (int k = j; k + 1 < TraySize(); ++k) {
    const bool spare = ShowsSpare(k + 1);
    const bool outline = ShowsOutline(k + 1);
    ShowSpare(k, spare);
    ShowOutline(k, outline);
  }
  ShowSpare(TraySize() - 1, false);
  ShowOutline(TraySize() - 1, false);
}

}  // namespace board
