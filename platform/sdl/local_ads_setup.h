// The desktop's stand-in ads as the command line wants them.
#pragma once

#include "platform/sdl/launch_options.h"

namespace platform_sdl {

// Apply --ads to the local ad service (after the configuration can be read).
void ConfigureLocalAds(const LaunchOptions& options);

}  // namespace platform_sdl
