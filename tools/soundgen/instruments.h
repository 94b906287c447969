#pragma once

#include <cstdint>

#include "tools/soundgen/signal.h"

namespace soundgen {

// The voices the tunes and effects are played on.
enum class Instrument {
  Marimba,   // mallet on a wooden bar: warm, quickly fading
  Pulse,     // chiptune square-ish lead, softened
  Triangle,  // chiptune bass
  Bell,      // small glockenspiel-like bell
  Harp,      // plucked string
  Flute,     // breathy sine lead with vibrato
};

enum class Drum { Kick, Snare, Hat, Shaker };

// Render one note of `seconds` written length at `hz`; the result holds the
// note's whole ring-out and starts and ends at silence.
Signal RenderNote(Instrument instrument, double hz, double seconds, float velocity);

// Render one drum hit; `seed` picks the noise so hits are alike but not identical.
Signal RenderDrum(Drum drum, uint32_t seed);

}  // namespace soundgen
