#pragma once

#include <vector>

#include "tools/soundgen/tune.h"

namespace soundgen {

// The home-screen track.
Tune TitleTune();

// The tracks the game screen picks from at random, in their file order.
std::vector<Tune> GameTunes();

}  // namespace soundgen
