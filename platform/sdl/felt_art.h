// The felt table under every screen, shared by the desktop and the browser.
#pragma once

#include "engine/math.h"
#include "platform/sdl/mesh.h"

namespace platform_sdl {

// The colours outside and inside the picture.
inline constexpr engine::Color kBarsColour{0.05f, 0.07f, 0.06f, 1};
inline constexpr engine::Color kFeltColour{0.17f, 0.40f, 0.27f, 1};

// Felt over the whole 9:16 picture in world units (origin at its centre), a
// little lighter under the lamp in the middle.
Mesh BuildFelt(float pixelsPerUnit);

}  // namespace platform_sdl
