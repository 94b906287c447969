// The browser's clipboard behind the game's (engine/clipboard.h).
#pragma once

namespace platform_web {

// Use the browser's clipboard from now on. What the game puts there goes to the system's
// clipboard (a browser allows it shortly after the player's touch or key, as a share button
// press is). A browser reads the system's clipboard only asynchronously, so the game reads what
// it last put there or what the player last pasted into the page (Ctrl+V).
void UseBrowserClipboard();

}  // namespace platform_web
