/*
 * Draws the maker's slots as children of area and repaints them for each figure. Show lays the
 * slots out again when the form or size differs from the stored key, then sets each slot's match
 * and outline. A press travels from the slot's button to onTap; the board itself changes nothing
 * then, so a new figure appears with the next Show.
 */
#include "menus/maker_board.h"

#include <string>

#include "board/match_templates.h"
#include "engine/world.h"

namespace menus {
namespace {

bool HasBit(const board::Bits& bits, int row, int bit) { return (board::RowOrZero(bits, row) >> bit) & 1u; }

// Only the form and its size decide where the slots stand.
board::MadeHeader LayoutKey(board::MadeHeader header) {
  // With these fields at zero, two headers that differ in them alone compare equal, and the slot
  // objects are kept.
  header.operation = 0;
  header.count = 0;
  header.shapes = 0;
  return header;
}

engine::Image* AddPicture(engine::World& world, engine::Transform* parent, const char* name, const std::string& sprite,
                          float scale, int rotation, engine::Color tint) {
  engine::GameObject* go = world.CreateObject(name);
  go->transform.SetParent(parent, false);
  go->transform.localRotation = static_cast<float>(rotation);
  go->transform.localScale = {scale, scale, 1};
  auto* image = go->AddComponent<engine::Image>(sprite, board::kMatchThickness, board::kMatchLength);
  image->color = tint;
  // The pictures let presses through to the transparent image that carries the button.
  image->raycastTarget = false;
  return image;
}

}  // namespace

void MakerBoard::Clear() {
  // The conditional gives a vector of its own, so destroying the children does not disturb the
  // loop, and without an area it is empty.
  for (engine::Transform* child : area ? area->children() : std::vector<engine::Transform*>{})
    world().Destroy(child->gameObject());
  slots_.clear();
  laidOut_.reset();
}

void MakerBoard::LayOut(const board::MadeHeader& header) {
  Clear();
  if (!area) return;
  // The key is stored once an area is known; without one it stays empty and the next Show tries
  // again.
  laidOut_ = LayoutKey(header);
  const board::StageLayout layout = board::MadeSlots(header);
  const float ms = layout.match_scale;
  for (const board::LayoutEntry& e : layout.entries) {
    if (e.kind != board::SlotKind::Slot) continue;
    engine::GameObject* go =
        world().CreateObject("MakerSlot" + std::to_string(e.row) + "_" + std::to_string(e.bit));
    go->transform.SetParent(area, false);
    go->transform.localPosition = {e.x, e.y, 0};
    // The press area stands upright (presses test upright boxes): long along the match, a little
    // shorter than it so that the slots meeting at its ends keep theirs.
    const bool lying = e.rotation == -90 || e.rotation == 90;
    const bool slanted = !lying && e.rotation != 0;
    // At a scale of 0.5 a lying match gets a box 0.8 wide and 0.4 high, an upright one 0.4 by 0.8,
    // and a slanted one 0.3 by 0.6.
    const float along = (slanted ? 1.2f : 1.6f) * ms, across = (slanted ? 0.6f : 0.8f) * ms;
    go->AddComponent<engine::Image>("", lying ? along : across, lying ? across : along)->color = {0, 0, 0, 0};
    Slot slot{e.row, e.bit};
    slot.outline = AddPicture(world(), &go->transform, "Outline", "match_outline", ms, e.rotation, board::kLightOutlineTint);
    slot.match = AddPicture(world(), &go->transform, "Match", "match", ms, e.rotation, board::kMovableMatchTint);
    go->AddComponent<engine::Button>()->onClick.push_back([this, row = e.row, bit = e.bit] {
      if (onTap) onTap(row, bit);
    });
    slots_.push_back(slot);
  }
}

void MakerBoard::Show(const board::MadeHeader& header, const board::Bits& figure, const board::Bits* start) {
  if (!laidOut_ || *laidOut_ != LayoutKey(header)) LayOut(header);
  for (const Slot& slot : slots_) {
    const bool on = HasBit(figure, slot.row, slot.bit);
    const bool wasOn = start && HasBit(*start, slot.row, slot.bit);
    slot.match->gameObject()->SetActive(on);
    slot.match->color = start && on && !wasOn ? board::kMovedMatchTint : board::kMovableMatchTint;
    slot.outline->color = start && wasOn && !on ? board::kDarkOutlineTint : board::kLightOutlineTint;
  }
}

}  // namespace menus
