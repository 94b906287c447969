/*
 * Finds the buttons a script could press by walking the world's draw order and asking the world's
 * own hit test what a press at each centre would reach. Centres are worked out in world units for
 * the hit test and turned into logical pixels for the caller. A button that something else hides
 * is still listed, marked as covered.
 */
#include "platform/sdl/script_buttons.h"

#include "engine/camera.h"
#include "engine/ui.h"
#include "platform/sdl/script_commands.h"

namespace platform_sdl {
namespace {

// The world centre of what a press on the button hits: its own picture, or
// the first picture under it that takes touches, or its position.
engine::Vec3 ButtonCentre(const engine::GameObject* go) {
  if (auto* g = go->GetComponent<engine::Graphic>(); g && g->raycastTarget) {
    const engine::Rect r = g->WorldRect();
    return {r.cx, r.cy, 0};
  }
  // Only direct children are looked at, and the first one that qualifies wins.
  for (engine::Transform* child : go->transform.children()) {
    const engine::GameObject* c = child->gameObject();
    if (!c->activeInHierarchy()) continue;
    if (auto* g = c->GetComponent<engine::Graphic>(); g && g->raycastTarget && g->enabled) {
      const engine::Rect r = g->WorldRect();
      return {r.cx, r.cy, 0};
    }
  }
  return go->transform.position();
}

bool IsWithin(const engine::GameObject* hit, const engine::GameObject* button) {
  // Climbs from the hit object to the root, so a hit on a button's label or picture counts as the
  // button. A null hit gives false, which the caller turns into covered.
  for (const engine::Transform* t = hit ? &hit->transform : nullptr; t; t = t->parent())
    if (t->gameObject() == button) return true;
  return false;
}

}  // namespace

engine::Vec3 LogicalToWorld(float x, float y) {
  return engine::Camera::ScreenToWorld(x, y, kLogicalWidth, kLogicalHeight);
}

engine::Vec3 WorldToLogical(const engine::Vec3& world) {
  return engine::Camera::WorldToScreen(world, kLogicalWidth, kLogicalHeight);
}

std::vector<ScreenButton> ButtonsOnScreen(const engine::World& world) {
  std::vector<ScreenButton> out;
  for (engine::GameObject* go : world.DrawOrder()) {
    if (!go->activeInHierarchy()) continue;
    auto* button = go->GetComponent<engine::Button>();
    if (!button || !button->enabled || !button->interactable) continue;
    const engine::Vec3 centre = ButtonCentre(go);
    const engine::Vec3 logical = WorldToLogical(centre);
    // The edges count as on screen: x = 540 is kept, x = 540.5 is dropped.
    if (logical.x < 0 || logical.x > kLogicalWidth || logical.y < 0 || logical.y > kLogicalHeight) continue;
    ScreenButton b;
    b.object = go;
    b.x = logical.x;
    b.y = logical.y;
    if (auto* text = go->GetComponentInChildren<engine::Text>()) b.caption = text->text;
    b.covered = !IsWithin(world.input.HitTest(centre), go);
    out.push_back(std::move(b));
  }
  return out;
}

}  // namespace platform_sdl
