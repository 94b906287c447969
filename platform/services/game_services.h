// Our game services implement the game's interface of them.
#pragma once

#include "progress/game_services.h"

namespace services {

using progress::GameServices;
using progress::ResultCallback;

}  // namespace services
