/*
 * Turns raw pointer calls into callbacks on components. A press picks its object by hit test, and
 * later moves and the release of that pointer go to the object that took the press, not to what
 * lies under the pointer by then. One PointerEvent is shared by all callbacks of a press, so each
 * sees the position and drag state left by the steps before it. Stored objects may die between
 * events, so they are checked with IsAlive before use.
 */
#include "engine/input.h"

#include <cmath>

#include "engine/physics.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace engine {
namespace {

// Offer an event to the components of go and then of its parents, until one
// of them handles it; return the object whose component handled it.
template <class Fn>
GameObject* Bubble(World& world, GameObject* go, Fn&& fn) {
  // A dead object ends the walk at once, as its parent link can no longer be followed.
  for (Transform* t = go ? &go->transform : nullptr; t; t = t->parent()) {
    GameObject* at = t->gameObject();
    if (!world.IsAlive(at)) return nullptr;
    for (auto& c : at->components())
      if (c->isActiveAndEnabled() && fn(*c)) return at;
  }
  return nullptr;
}

// A Graphic decides before a collider does; an object with neither counts as still under the
// pointer, so it gets no exit.
bool StillOver(const GameObject* go, const Vec3& p) {
  if (auto* g = go->GetComponent<Graphic>()) return g->Contains(p);
  if (auto* b = go->GetComponent<BoxCollider2D>()) return b->OverlapPoint(p);
  return true;
}

}  // namespace

void Input::NoteInput() { world_.activity.NoteInput(); }

GameObject* Input::HitTestUi(Vec3 p) const {
  GameObject* best = nullptr;
  // This 0 is never compared, since the first hit is taken whatever its order; a canvas at -5 can
  // win.
  int bestOrder = 0;
  for (GameObject* go : world_.DrawOrder()) {
    auto* g = go->GetComponent<Graphic>();
    if (!g || !g->raycastTarget || !g->isActiveAndEnabled()) continue;
    auto* canvas = go->GetComponentInParent<Canvas>();
    if (!canvas || !g->Contains(p)) continue;
    // Later in drawing order wins among equal sorting orders.
    if (!best || canvas->sortingOrder >= bestOrder) {
      best = go;
      bestOrder = canvas->sortingOrder;
    }
  }
  return best;
}

GameObject* Input::HitTest(Vec3 p) const {
  if (GameObject* ui = HitTestUi(p)) return ui;
  BoxCollider2D* box = Physics2D::Raycast(world_, p);
  return box ? box->gameObject() : nullptr;
}

void Input::Wheel(Vec3 p, float amount) {
  Bubble(world_, HitTest(p), [&](Component& c) {
    auto* list = dynamic_cast<ScrollList*>(&c);
    if (list) list->ScrollBy(amount);
    return list != nullptr;
  });
}

void Input::PointerDown(int pointerId, Vec3 p) {
  NoteInput();
  if (down_ && (!multiTouchEnabled || pointerId != activePointer_)) return;
  down_ = true;
  activePointer_ = pointerId;
  exited_ = false;
  dragHandler_ = nullptr;
  current_ = PointerEvent{pointerId, p, p, {}, HitTest(p), nullptr, false};
  GameObject* handler = Bubble(world_, current_.target, [&](Component& c) { return c.OnPointerDown(current_); });
  // When no component takes the press, the object hit stands in, so a drag can still bubble from
  // it to a ScrollList above.
  current_.pressed = handler ? handler : current_.target;
}

void Input::PointerMove(int pointerId, Vec3 p) {
  NoteInput();
  if (!down_ || pointerId != activePointer_) return;
  current_.delta = p - current_.position;
  current_.position = p;
  // The distance runs from the press point, not the last move: with 0.12, moves to 0.1 and then
  // 0.2 start the drag at the second. The flag stays set even if nobody accepts, so a drag is
  // offered once per press.
  if (!current_.dragging && std::hypot(p.x - current_.pressPosition.x, p.y - current_.pressPosition.y) > dragThreshold) {
    current_.dragging = true;
    dragHandler_ = Bubble(world_, current_.pressed, [&](Component& c) {
      if (auto* list = dynamic_cast<ScrollList*>(&c)) return list->OnBeginDrag(current_);
      auto* receiver = dynamic_cast<DragReceiver*>(&c);
      return receiver && receiver->OnBeginDrag(current_);
    });
  }
  if (dragHandler_ && world_.IsAlive(dragHandler_))
    for (auto& c : dragHandler_->components())
      if (dynamic_cast<ScrollList*>(c.get()) || dynamic_cast<DragReceiver*>(c.get())) c->OnDrag(current_);
  // Exit is told once per press, even if the pointer comes back and leaves again.
  if (!exited_ && current_.pressed && world_.IsAlive(current_.pressed) && !StillOver(current_.pressed, p)) {
    exited_ = true;
    Bubble(world_, current_.pressed, [&](Component& c) { return c.OnPointerExit(current_); });
  }
}

void Input::PointerUp(int pointerId, Vec3 p) {
  NoteInput();
  if (!down_ || pointerId != activePointer_) return;
  // A release away from the last position counts as a move first, so it can still start a drag or
  // cause an exit.
  if (p.x != current_.position.x || p.y != current_.position.y) PointerMove(pointerId, p);
  down_ = false;
  activePointer_ = -1;
  if (current_.pressed && world_.IsAlive(current_.pressed))
    Bubble(world_, current_.pressed, [&](Component& c) { return c.OnPointerUp(current_); });
  if (dragHandler_ && world_.IsAlive(dragHandler_))
    for (auto& c : dragHandler_->components()) {
      if (auto* list = dynamic_cast<ScrollList*>(c.get())) list->OnEndDrag(current_);
      if (auto* receiver = dynamic_cast<DragReceiver*>(c.get())) receiver->OnEndDrag(current_);
    }
  dragHandler_ = nullptr;
}

void Input::Drag(Vec3 from, Vec3 to, int steps) {
  PointerDown(0, from);
  // Counting from 1 skips the press point and ends at t = 1; with 0 steps, PointerUp makes the
  // single move itself.
  for (int i = 1; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    PointerMove(0, from + (to - from) * t);
  }
  PointerUp(0, to);
}

}  // namespace engine
