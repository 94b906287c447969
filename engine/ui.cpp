/*
 * Works out where widgets lie and turns pointer events into clicks and scrolling. A button gathers
 * a press over separate down, exit and up events and decides on the up whether it was a click. A
 * scroll list keeps a single offset, which dragging and direct positioning both change and Apply
 * copies to the content.
 */
#include "engine/ui.h"

#include <algorithm>
#include <cmath>

namespace engine {

Rect Graphic::WorldRect() const {
  const Vec3 p = transform().position();
  // Absolute values keep a mirrored object's size positive: width 2 at scale -1.5 gives 3.
  const Vec3 s = transform().lossyScale();
  return {p.x, p.y, width * std::fabs(s.x), height * std::fabs(s.y)};
}

bool Graphic::Contains(const Vec3& worldPoint) const { return WorldRect().Contains(worldPoint.x, worldPoint.y); }

bool Button::OnPointerDown(PointerEvent& e) {
  pressed_ = true;
  left_ = false;
  for (auto& f : onPointerDown) f(e);
  return true;
}

bool Button::OnPointerUp(PointerEvent& e) {
  const bool wasPressed = pressed_;
  pressed_ = false;
  for (auto& f : onPointerUp) f(e);
  // Once the pointer has left, sliding back does not restore the click; the next down clears
  // left_.
  if (wasPressed && !left_ && !e.dragging && interactable) Click();
  return true;
}

bool Button::OnPointerExit(PointerEvent& e) {
  left_ = true;
  for (auto& f : onPointerExit) f(e);
  return true;
}

void Button::Click() {
  // Listeners may change the list (a press that rebuilds a panel): copy it.
  auto listeners = onClick;
  for (auto& f : listeners) f();
}

float ScrollList::verticalNormalizedPosition() const {
  const float range = contentHeight - viewportHeight;
  // Content that fits counts as being at the top, which also avoids dividing by zero.
  return range <= 0 ? 1.0f : 1.0f - offset_ / range;
}

void ScrollList::SetVerticalNormalizedPosition(float value) {
  const float range = std::max(0.0f, contentHeight - viewportHeight);
  offset_ = (1.0f - std::clamp(value, 0.0f, 1.0f)) * range;
  Apply();
}

void ScrollList::Apply() {
  if (content) content->localPosition.y = offset_;
}

void ScrollList::ScrollBy(float dy) {
  const float range = std::max(0.0f, contentHeight - viewportHeight);
  offset_ = std::clamp(offset_ + dy, 0.0f, range);
  Apply();
}

bool ScrollList::OnBeginDrag(PointerEvent& e) {
  for (auto& f : onBeginDrag) f(e);
  return true;
}

bool ScrollList::OnDrag(PointerEvent& e) {
  ScrollBy(e.delta.y);
  return true;
}

bool ScrollList::OnEndDrag(PointerEvent& e) {
  for (auto& f : onEndDrag) f(e);
  return true;
}

}  // namespace engine
