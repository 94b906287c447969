// What a play script can press: the interactable buttons on screen, where
// they are on the 540 x 960 logical screen, and what they say.
#pragma once

#include <string>
#include <vector>

#include "engine/world.h"

namespace platform_sdl {

struct ScreenButton {
  engine::GameObject* object = nullptr;
  float x = 0, y = 0;    // centre, logical pixels
  std::string caption;   // the first text on it, or empty
  bool covered = false;  // a press at its centre reaches something else
};

// Every interactable button of an active object whose centre is on the
// screen, in drawing order.
std::vector<ScreenButton> ButtonsOnScreen(const engine::World& world);

// The world point of a logical screen point, and back.
engine::Vec3 LogicalToWorld(float x, float y);
engine::Vec3 WorldToLogical(const engine::Vec3& world);

}  // namespace platform_sdl
