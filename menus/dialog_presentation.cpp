/*
 * Opens dialogs by dropping them in over a shade that fades in. OpenDialog starts both tweens, and
 * FadeShade drives the alpha through an operation looked up by name.
 */
#include "menus/dialog_presentation.h"

#include "engine/world.h"
#include "framework/app_initializer.h"

namespace menus {

void FadeShade(engine::Component& owner, const std::string& setAlpha, float from, float to) {
  // The set-alpha operation may belong to another component of the same object.
  engine::Component* target = &owner;
  for (auto& c : owner.gameObject()->components())
    if (!target->HasOperation(setAlpha) && c->HasOperation(setAlpha)) target = c.get();
  engine::TweenOptions fade{.time = framework::AppInitializer::dialogFadeTime};
  // The name is copied because the tween calls this after FadeShade has returned; target must live
  // as long as the tween.
  fade.onUpdate = [target, setAlpha](float alpha) { target->CallOperation(setAlpha, {{"alpha", alpha}}); };
  owner.world().tweens.Value(owner.gameObject(), from, to, fade);
}

void OpenDialog(engine::Component& owner, const std::string& setAlpha, engine::GameObject* dialog) {
  FadeShade(owner, setAlpha, 0, kShadeAlpha);
  if (!dialog) return;
  dialog->SetActive(true);
  dialog->transform.SetPosition({0, 9, 0});
  owner.world().tweens.MoveTo(
      dialog, {0, 0, 0}, {.time = framework::AppInitializer::dialogDropTime, .ease = engine::Ease::EaseInOutExpo},
      engine::kAxisY);
}

void SetShadeAlpha(engine::Image* shade, float alpha) {
  if (!shade) return;
  shade->color.a = alpha;
  // The shade catches presses at any visible alpha and lets them through at 0.
  shade->raycastTarget = alpha > 0;
}

bool IsOpen(const engine::GameObject* dialog) { return dialog && dialog->activeSelf(); }

}  // namespace menus
