#pragma once

#include <string>

#include "tools/soundgen/signal.h"

namespace soundgen {

// The game's effects, numbered as the game numbers its effect sources.
enum class Effect { Clear = 0, Select = 1, Hint = 2, Move = 3, NoMove = 4 };
inline constexpr int kEffectCount = 5;

// Return the file name (without folder or extension) of an effect.
std::string EffectName(Effect effect);

// Render an effect: short, starting and ending at silence.
Signal RenderEffect(Effect effect);

}  // namespace soundgen
