// The page's side of the game: the frame loop on requestAnimationFrame,
// touch, mouse and keys into the engine's input, the hidden tab, the back
// gesture, keeping the data folder in IndexedDB, and the play-script
// commands the page can call.
#pragma once

#include <string>

#include "engine/world.h"

namespace platform_web {

// Start the loop for world (which lives as long as the page); returns at
// once, the browser calls back.
void RunInPage(engine::World& world);

// Run one play-script line (as matchstick --script does) and return what it
// prints, or "error: why".
std::string RunScriptLine(const std::string& line);

}  // namespace platform_web
