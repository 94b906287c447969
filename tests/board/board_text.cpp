/*
 * Turns a rig's board into one string, so that two boards played in different ways can be compared
 * with a single equality check, and finds slots for tests to press or drag. The slot helpers walk
 * the board's PositionBitMap, whose keys are position texts and whose values are slot texts, and
 * parse the side they need. They throw when nothing fits, so a test with an unsuitable stage stops
 * there instead of pressing a wrong point.
 */
#include "board_text.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "board/core/position_key.h"
#include "board/tag_name.h"
#include "engine/world.h"

namespace board_test {

std::string BoardText(BoardRig& rig) {
  board::DragController& b = *rig.board;
  std::vector<std::string> objects;
  for (engine::Transform* child : b.transform().children()) {
    engine::GameObject* go = child->gameObject();
    if (!rig.world().IsAlive(go)) continue;
    // The cast drops the fraction of the angle: 89.2 and 89.6 both print as 89.
    objects.push_back(go->name + " " + go->tag + (go->activeSelf() ? " on " : " off ") +
                      board::DragController::GetPositionBitMapKey(*child) + " " +
                      std::to_string(static_cast<int>(child->localRotation)) + " " +
                      board::FormatKeyCoordinate(child->localScale.x));
  }
  std::string out;
  for (const std::string& o : objects) out += o + "\n";
  out += "bits";
  for (std::uint64_t row : b.State().curBits()) out += " " + std::to_string(row);
  // The three marks print as digits without gaps, so progress {true, true, false} gives "110".
  out += "\ntray " + rig.Tray() + " counters " + std::to_string(b.State().matchCounter()) + " " +
         std::to_string(b.State().movingMatchCounter()) + " marks " + (b.State().progress()[0] ? "1" : "0") +
         (b.State().progress()[1] ? "1" : "0") + (b.State().progress()[2] ? "1" : "0") + " header " + rig.screen->header +
         " keys " + std::to_string(b.PositionBitMap.size());
  return out;
}

engine::Vec3 SlotWorldPoint(BoardRig& rig, int row, int bit) {
  const std::string value = board::FormatSlotValue(row, bit);
  for (const auto& [key, slot] : rig.board->PositionBitMap) {
    if (slot != value) continue;
    const auto point = board::CreatePosition(key);
    // The key holds a point in the board's own space; the board's matrix carries it into world
    // units, which pointer input takes.
    return rig.board->transform().WorldMatrix().Apply({point->x, point->y, 0});
  }
  throw std::invalid_argument("no slot " + value + " on the board");
}

SlotRef FirstStartMatch(BoardRig& rig) {
  for (const auto& [key, value] : rig.board->PositionBitMap) {
    const auto slot = board::ParseSlotValue(value);
    if (rig.MatchTagAt(slot->row, slot->bit) == board::TagName::Movable) return {slot->row, slot->bit};
  }
  throw std::logic_error("no movable match on the board");
}

SlotRef FirstEmptySlot(BoardRig& rig, bool outsideAnswer) {
  const board::Stage& stage = *rig.board->State().stageInfo();
  for (const auto& [key, value] : rig.board->PositionBitMap) {
    const auto slot = board::ParseSlotValue(value);
    // Reads the current bits, not the stage's initial ones, so a slot emptied by play qualifies as
    // well, provided its outline is showing.
    if (HasBit(rig, slot->row, slot->bit)) continue;
    if (outsideAnswer && board::DragController::HasBit(stage.answer, *slot)) continue;
    engine::GameObject* outline = rig.OutlineAt(slot->row, slot->bit);
    if (outline && outline->activeSelf()) return {slot->row, slot->bit};
  }
  throw std::logic_error("no empty slot on the board");
}

}  // namespace board_test
