#pragma once

#include <string>

#include "engine/game_object.h"
#include "engine/ui.h"

namespace menus {

// The alpha a shade reaches behind a dialog.
inline constexpr float kShadeAlpha = 0.9f;

// Tween a shade's alpha from..to over the dialog fade time, through the
// named one-argument set-alpha operation ("SetAlpha", "SetAlpha2") of owner
// or of another component on owner's object.
void FadeShade(engine::Component& owner, const std::string& setAlpha, float from, float to);
// The dialog presentation: the shade fades in to 0.9 and the dialog drops
// from (0, 9, 0) to y = 0.
void OpenDialog(engine::Component& owner, const std::string& setAlpha, engine::GameObject* dialog);
// Set a shade image's alpha, keeping its colour; a visible shade takes the
// presses meant for what is behind the dialog.
void SetShadeAlpha(engine::Image* shade, float alpha);
// Return true if the dialog is shown.
bool IsOpen(const engine::GameObject* dialog);

}  // namespace menus
