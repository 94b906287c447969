// The desktop's clipboard for the game, through SDL (once its video is up).
#pragma once

namespace platform_sdl {

// Make engine::TheClipboard() the system clipboard.
void UseDesktopClipboard();

}  // namespace platform_sdl
