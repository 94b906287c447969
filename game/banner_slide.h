// The game screen's banners (the stage number at the opening, "Goal!" at a clear) cross the
// screen the same way: off to the left, a spring into the middle, a stay, a slide out right.
#pragma once

#include <functional>

#include "engine/game_object.h"
#include "engine/routine.h"

namespace game {

struct BannerTiming {
  float before = 0;  // seconds before it comes in
  float slide = 0;   // each slide, in and out
  float stay = 0;    // in the middle
};

// Slide banner across (nothing moves when it is missing, the waits stay): onIn runs once it is
// in the middle, onOut once it has left.
engine::Routine SlideBanner(engine::GameObject* banner, BannerTiming timing, std::function<void()> onIn,
                            std::function<void()> onOut);

}  // namespace game
