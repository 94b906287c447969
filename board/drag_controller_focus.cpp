#include <cmath>
#include <limits>

#include "board/drag_controller.h"
#include "board/match_templates.h"
#include "board/tag_name.h"
#include "engine/sprite.h"
#include "engine/world.h"

namespace board {
namespace {

// Sky blue of the colour-blind-safe palette, apart from the wood and the felt for every
// common kind of colour vision; the ring is also wider than a match, so its shape shows it.
constexpr engine::Color kFocusColour{0.34f, 0.71f, 0.91f, 1.0f};
constexpr float kRingGrowth = 1.35f;

}  // namespace

std::vector<BoardPoint> DragController::FocusCandidates() const {
  // Every slot the player can see: an outline shown, or a match on it.
  std::vector<BoardPoint> points;
  for (const engine::Transform* child : transform().children()) {
    const engine::GameObject* go = child->gameObject();
    if (!world().IsAlive(go) || !go->activeSelf()) continue;
    if (go->tag != TagName::Shadow && go->tag != TagName::DarkShadow) continue;
    points.push_back({child->localPosition.x, child->localPosition.y});
  }
  for (const engine::Transform* child : transform().children()) {
    const engine::GameObject* go = child->gameObject();
    if (!world().IsAlive(go) || (go->tag != TagName::Movable && go->tag != TagName::Moved)) continue;
    const BoardPoint at{child->localPosition.x, child->localPosition.y};
    bool known = false;
    for (const BoardPoint& p : points) known = known || (std::fabs(p.x - at.x) < 0.01f && std::fabs(p.y - at.y) < 0.01f);
    if (!known && GetPositionBitMapValue(at.x, at.y)) points.push_back(at);
  }
  return points;
}

bool DragController::MoveFocus(int dx, int dy) {
  const std::vector<BoardPoint> points = FocusCandidates();
  if (points.empty()) return false;
  const BoardPoint* best = nullptr;
  if (!focus_) {
    // Start at the top-left slot, so the first key press is predictable.
    for (const BoardPoint& p : points)
      if (!best || p.y > best->y + 0.01f || (std::fabs(p.y - best->y) <= 0.01f && p.x < best->x)) best = &p;
  } else {
    // The nearest slot ahead in that direction, a step sideways costing twice a step ahead.
    float bestScore = std::numeric_limits<float>::max();
    for (const BoardPoint& p : points) {
      const float ox = p.x - focus_->x, oy = p.y - focus_->y;
      const float ahead = ox * static_cast<float>(dx) + oy * static_cast<float>(dy);
      if (ahead <= 0.05f) continue;
      const float aside = std::fabs(ox * static_cast<float>(dy) - oy * static_cast<float>(dx));
      const float score = ahead + 2 * aside;
      if (score < bestScore) {
        bestScore = score;
        best = &p;
      }
    }
  }
  if (!best) return false;
  focus_ = *best;
  ShowFocusRing();
  return true;
}

bool DragController::PressFocused() {
  if (!focus_) {
    MoveFocus(0, 0);  // the first press shows where the focus is
    return false;
  }
  if (shadow && shadow->raycastTarget && shadow->isActiveAndEnabled()) return false;  // touches are blocked
  engine::GameObject* target = CreateRaycast(*focus_);
  if (!target || target->transform.parent() != &transform()) return false;
  OnPlayerPress(target);
  return true;
}

void DragController::ClearFocus() {
  focus_.reset();
  if (focusRing_ && world().IsAlive(focusRing_)) focusRing_->SetActive(false);
}

void DragController::ShowFocusRing() {
  if (!focusRing_ || !world().IsAlive(focusRing_)) {
    focusRing_ = world().CreateObject("BoardFocusRing");
    auto* ring = focusRing_->AddComponent<engine::SpriteRenderer>("match_outline", kMatchThickness * 2.2f, kMatchLength);
    ring->color = kFocusColour;
    ring->sortingOrder = 1;  // over the board's matches, under the shades and dialogs
  }
  focusRing_->SetActive(true);
  // The ring lies along the slot: the angle of the outline or match there.
  float angle = 0;
  for (const engine::Transform* child : transform().children()) {
    if (std::fabs(child->localPosition.x - focus_->x) < 0.01f && std::fabs(child->localPosition.y - focus_->y) < 0.01f) {
      angle = child->localRotation;
      break;
    }
  }
  focusRing_->transform.localPosition = transform().WorldMatrix().Apply({focus_->x, focus_->y, 0});
  focusRing_->transform.localRotation = angle;
  const float scale = match_scale * kRingGrowth * transform().localScale.x;
  focusRing_->transform.localScale = {scale, scale, scale};
}

void DragController::OnDestroy() {
  if (focusRing_ && world().IsAlive(focusRing_)) world().Destroy(focusRing_);
}

}  // namespace board
