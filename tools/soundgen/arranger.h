#pragma once

#include "tools/soundgen/signal.h"
#include "tools/soundgen/tune.h"

namespace soundgen {

// Return the number of samples of one pass through the tune.
long LoopLength(const Tune& tune);

// Render one pass of the tune as a seamless loop: every note that rings past
// the end continues at the start, so playing the clip over and over sounds
// like the tune repeating, with no click where it restarts. Throw
// std::invalid_argument when the melody's length does not fill its bars.
Signal RenderTune(const Tune& tune);

}  // namespace soundgen
