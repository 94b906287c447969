/*
 * Works out where the tutorial hand points by comparing the stage's initial and answer bitmaps.
 * FirstSlot finds a differing slot in layout order, OnBoard turns it into a world point, and
 * TrayPlace supplies the tray end of an add or delete stage.
 */
#include "game/tutorial_points.h"

#include <optional>

#include "board/core/slot_layout.h"

namespace game {
namespace {

// Rows outside the bitmap and negative bits read as clear; bit must stay below 64 for the shift to
// be defined.
bool Has(const std::vector<std::uint64_t>& bits, int row, int bit) {
  return row >= 0 && row < static_cast<int>(bits.size()) && bit >= 0 && ((bits[row] >> bit) & 1u);
}

// The board point of the first slot whose bit is set in `in` and clear in `notIn`.
std::optional<engine::Vec3> FirstSlot(const board::StageLayout& layout, const std::vector<std::uint64_t>& in,
                                      const std::vector<std::uint64_t>& notIn) {
  for (const board::LayoutEntry& e : layout.entries)
    if (e.kind == board::SlotKind::Slot && Has(in, e.row, e.bit) && !Has(notIn, e.row, e.bit))
      return engine::Vec3{e.x, e.y, 0};
  return std::nullopt;
}

engine::Vec3 OnBoard(const board::DragController& board, const std::optional<engine::Vec3>& point) {
  // With no differing slot the hand points at the board's own origin.
  return board.transform().WorldMatrix().Apply(point.value_or(engine::Vec3{0, 0, 0}));
}

engine::Vec3 TrayPlace(const std::vector<engine::GameObject*>& places) {
  return places.empty() ? engine::Vec3{0, -3, 0} : places.front()->transform.position();
}

}  // namespace

TutorialPoints FindTutorialPoints(const board::DragController& board, const board::Stage& stage) {
  const board::StageLayout layout = board::LayOutStage(stage);
  // With initial bits 1 and 2 and answer bits 0 and 1, lift finds bit 2 and place finds bit 0.
  const auto lift = FirstSlot(layout, stage.initial, stage.answer);
  const auto place = FirstSlot(layout, stage.answer, stage.initial);
  switch (stage.operation) {
    case board::kOperationAdd:
      return {TrayPlace(board.matchStock), OnBoard(board, place), "tutor_spare", "tutor_place"};
    case board::kOperationDelete:
      return {OnBoard(board, lift), TrayPlace(board.matchStockShadow), "tutor_remove", "tutor_tray"};
    default:
      return {OnBoard(board, lift), OnBoard(board, place), "tutor_lift", "tutor_place"};
  }
}

}  // namespace game
