#pragma once

#include <functional>
#include <string>

namespace game {

// Fade the screen out, run atDark while it is black, then fade back in. The screen fades
// back in (and the error is logged) even when atDark throws.
void FadeOutIn(std::function<void()> atDark);
// Fade out and load the scene at the dark point; the new scene fades in.
void FadeToScene(const std::string& sceneName);

}  // namespace game
