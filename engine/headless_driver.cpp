/*
 * Drives a world it owns by stepping frames and feeding taps into the same input object the world
 * uses. The step length is set once at construction, and screen pixels are converted to world
 * points before they are tapped.
 */
#include "engine/headless_driver.h"

#include <stdexcept>

#include "engine/camera.h"
#include "engine/ui.h"

namespace engine {

HeadlessDriver::HeadlessDriver(double step) : world_(std::make_unique<World>()) { world_->clock.SetStep(step); }

void HeadlessDriver::Step(int frames) {
  for (int i = 0; i < frames; ++i) world_->Step();
}

void HeadlessDriver::StepSeconds(double seconds) {
  // The tiny slack absorbs floating-point rounding, which could otherwise leave the clock just
  // short of the end and cost an extra frame.
  const double end = world_->clock.time() + seconds - 1e-9;
  while (world_->clock.time() < end) world_->Step();
}

void HeadlessDriver::LoadScene(const std::string& name) {
  world_->LoadScene(name);
  world_->Step();
}

void HeadlessDriver::TapWorld(float x, float y) { world_->input.Tap({x, y, 0}); }

void HeadlessDriver::TapScreen(float px, float py) {
  world_->input.Tap(Camera::ScreenToWorld(px, py, kScreenW, kScreenH));
}

void HeadlessDriver::TapObject(const GameObject* go) {
  const Vec3 p = go->transform.position();
  TapWorld(p.x, p.y);
}

GameObject* HeadlessDriver::Find(const std::string& name) const { return world_->Find(name); }

std::vector<GameObject*> HeadlessDriver::FindWithTag(const std::string& tag) const {
  return world_->FindGameObjectsWithTag(tag);
}

std::string HeadlessDriver::TextOf(const std::string& name) const {
  // Inactive objects count here and in the search below, so a hidden label can be read too.
  GameObject* go = world_->FindIncludingInactive(name);
  if (!go) throw std::invalid_argument("no object named " + name);
  auto* text = go->GetComponentInChildren<Text>(true);
  if (!text) throw std::invalid_argument(name + " has no text");
  return text->text;
}

}  // namespace engine
