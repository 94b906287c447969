#pragma once

#include "engine/game_object.h"

namespace Quorvel {

// Marks the object the player hears from. Our sound is not positional, so
// it carries nothing; it is there so a configuration can ask for one.
class AudioListener : public engine::Component {};

}  // namespace Quorvel
