#include "board/drag_controller.h"
#include "board/tag_name.h"
#include "engine/physics.h"
#include "engine/sprite.h"
#include "engine/world.h"

namespace board {
namespace {

// Sky blue of the colour-blind-safe palette, apart from the wood and the felt for every
// common kind of colour vision.
constexpr engine::Color kDropSlotColour{0.34f, 0.71f, 0.91f, 1.0f};

}  // namespace

bool DragController::OnBeginDrag(engine::PointerEvent&) {
  if (!held_ || !world().IsAlive(held_->go)) return false;
  held_->dragging = true;
  // The match under the finger lets presses through, so the drop finds the slot below it,
  // and it is drawn over the rest of the board.
  if (auto* box = held_->go->GetComponent<engine::BoxCollider2D>()) box->raycastTarget = false;
  held_->go->transform.SetAsLastSibling();
  return true;
}

bool DragController::OnDrag(engine::PointerEvent& event) {
  if (!held_ || !held_->dragging || !world().IsAlive(held_->go)) return false;
  held_->go->transform.localPosition = transform().InverseTransformPoint(event.position) + held_->grab;
  LightDropSlot(EmptySlotAt(event.position));
  return true;
}

void DragController::LightDropSlot(engine::GameObject* slot) {
  if (slot == litSlot_) return;
  if (litSlot_ && world().IsAlive(litSlot_))
    if (auto* picture = litSlot_->GetComponent<engine::SpriteRenderer>()) picture->color = litSlotColour_;
  litSlot_ = nullptr;
  auto* picture = slot ? slot->GetComponent<engine::SpriteRenderer>() : nullptr;
  if (!picture) return;
  litSlot_ = slot;
  litSlotColour_ = picture->color;
  picture->color = kDropSlotColour;
}

bool DragController::OnPointerUp(engine::PointerEvent& event) {
  if (!held_) return false;
  const HeldMatch held = *held_;
  if (!world().IsAlive(held.go)) {
    held_.reset();
    return true;
  }
  if (!held.dragging) {
    held_.reset();
    FlyToTray(held.go, held.slot, held.traySlot, true, false);
    return true;
  }
  Drop(event.position);
  return true;
}

void DragController::Drop(engine::Vec3 worldPoint) {
  const HeldMatch held = *held_;
  held_.reset();
  LightDropSlot(nullptr);
  if (auto* box = held.go->GetComponent<engine::BoxCollider2D>()) box->raycastTarget = true;
  engine::GameObject* slot = EmptySlotAt(worldPoint);
  if (!slot) {
    FlyToTray(held.go, held.slot, held.traySlot, true, true);
    return;
  }
  // On an empty slot: the lift ends at once (as if the match had reached the tray), then the
  // place is the player's second press, with the rules, refusals and counters of a tap.
  engine::Params landed;
  landed.Set("go", held.go).Set("fromX", held.slot.x).Set("fromY", held.slot.y);
  const engine::Vec3 from = held.go->transform.localPosition;
  OnCompleteDelete(landed);
  if (isTweenMoving || !world().IsAlive(slot)) return;  // the lift solved the stage
  OnPlayerPress(slot, false, &from);
}

engine::GameObject* DragController::EmptySlotAt(engine::Vec3 worldPoint) const {
  for (engine::BoxCollider2D* box : engine::Physics2D::RaycastAll(world(), worldPoint)) {
    engine::GameObject* go = box->gameObject();
    if (go->transform.parent() != &transform()) continue;
    if (go->tag != TagName::Shadow && go->tag != TagName::DarkShadow) continue;
    const auto slot = GetPositionBitMapValue(go->transform);
    if (slot && !HasBit(state_.curBits(), *slot)) return go;
  }
  return nullptr;
}

}  // namespace board
