/*
 * Keeps the open dialogs in push order and works out from that list who gets the back key and when
 * a shade may lighten. Push appends an entry and starts the tweens; Pop only marks the entry as
 * closing, and Close removes it by id once the step ends. Each shade's release rule and running
 * fade live in shades_, outside the entries, so they outlast any one dialog.
 */
#include "presentation/dialog_stack.h"

#include <algorithm>

#include "engine/back_key.h"
#include "engine/world.h"

namespace presentation {

void DialogStack::Awake() {
  backKey_ = engine::BackKeyTaker::Add(gameObject(), engine::BackKeyLayer::Dialog, [this] {
    Prune();
    const auto it = backActions_.find(Top());
    // Copied: the action may close the dialog, or more.
    if (auto action = it != backActions_.end() ? it->second : nullptr) action();
  });
  backKey_->enabled = false;
}

void DialogStack::Update() {
  Prune();
  RefreshBackKey();
}

void DialogStack::AddShade(engine::Image* shade, ShadeRelease release) {
  if (shade) shades_[shade].release = release;
}

void DialogStack::OnBack(engine::GameObject* dialog, std::function<void()> action) {
  backActions_[dialog] = std::move(action);
}

void DialogStack::Push(engine::GameObject* dialog, engine::Image* shade, ShadeUse use, Entrance entrance) {
  if (!dialog) return;
  Prune();
  // A dialog pushed again moves to the top under a new id. If it was popped as id 3 and returns as
  // id 4 in the same step, the pending Close(3) finds nothing and the dialog stays shown.
  std::erase_if(open_, [dialog](const Entry& e) { return e.dialog == dialog; });
  open_.push_back({dialog, shade, use, nextId_++});
  if (shade && use == ShadeUse::FadeIn) {
    // A shade dark already (a dialog on it just closed) stays dark.
    FadeShade(shade, shade->color.a > 0 ? shade->color.a : 0.0f, kDialogShadeAlpha);
    shade->gameObject()->SetActive(true);
    shade->raycastTarget = true;
  }
  dialog->SetActive(true);
  if (entrance == Entrance::InPlace) return RefreshBackKey();
  dialog->transform.SetPosition({0, kDialogStartY, 0});
  world().tweens.Stop(dialog);
  world().tweens.MoveTo(dialog, {0, 0, 0}, {.time = kDialogDropTime, .ease = engine::Ease::EaseInOutExpo},
                        engine::kAxisY);
  RefreshBackKey();
}

bool DialogStack::Pop(engine::GameObject* dialog) {
  auto it = std::find_if(open_.begin(), open_.end(), [dialog](const Entry& e) {
    return e.dialog == dialog && !e.closing && dialog->activeSelf();
  });
  if (it == open_.end()) return false;
  // From here Top, IsOpen and a second Pop pass over the entry, though its object stays active
  // until Close.
  it->closing = true;
  world().AtEndOfStep([this, id = it->id] { Close(id); });
  RefreshBackKey();
  return true;
}

void DialogStack::Close(long id) {
  auto it = std::find_if(open_.begin(), open_.end(), [id](const Entry& e) { return e.id == id; });
  if (it == open_.end()) return;
  const Entry entry = *it;
  open_.erase(it);
  entry.dialog->SetActive(false);
  // Any other entry still shown on this shade keeps it dark, even one that only borrowed it.
  if (entry.shade && entry.use == ShadeUse::FadeIn && !ShadeInUse(entry.shade)) {
    FadeShade(entry.shade, kDialogShadeAlpha, 0);
    if (shades_[entry.shade].release == ShadeRelease::AtClose) entry.shade->raycastTarget = false;
  }
  RefreshBackKey();
}

engine::GameObject* DialogStack::Top() const {
  for (auto it = open_.rbegin(); it != open_.rend(); ++it)
    if (!it->closing && it->dialog->activeSelf()) return it->dialog;
  return nullptr;
}

bool DialogStack::IsOpen(const engine::GameObject* dialog) const {
  return std::any_of(open_.begin(), open_.end(), [dialog](const Entry& e) {
    return e.dialog == dialog && !e.closing && dialog->activeSelf();
  });
}

void DialogStack::FadeShade(engine::Image* shade, float from, float to) {
  if (!shade) return;
  Shade& state = shades_[shade];
  // Two fades running at once would both write the alpha.
  if (state.tween) world().tweens.StopId(state.tween);
  engine::TweenOptions fade{.time = kDialogFadeTime};
  fade.onUpdate = [this, shade](float alpha) { ShowShade(shade, alpha); };
  state.tween = world().tweens.Value(gameObject(), from, to, fade);
}

void DialogStack::Prune() {
  // Closing entries stay even when already hidden, because Close still needs them to fade the
  // shade out.
  std::erase_if(open_, [](const Entry& e) { return !e.closing && !e.dialog->activeSelf(); });
}

bool DialogStack::ShadeInUse(const engine::Image* shade) const {
  return std::any_of(open_.begin(), open_.end(), [shade](const Entry& e) {
    return e.shade == shade && !e.closing && e.dialog->activeSelf();
  });
}

void SetShadeAlpha(engine::Image* shade, float alpha) {
  if (!shade) return;
  shade->color.a = alpha;
  shade->raycastTarget = alpha > 0;
}

void DialogStack::ShowShade(engine::Image* shade, float alpha) {
  // An AtClose shade changes only its alpha here: SetShadeAlpha would turn its raycastTarget back
  // on during the fade-out, after Close had cleared it.
  if (shades_[shade].release == ShadeRelease::WhenFaded) return SetShadeAlpha(shade, alpha);
  shade->color.a = alpha;
}

void DialogStack::RefreshBackKey() {
  if (backKey_) backKey_->enabled = Top() != nullptr;
}

}  // namespace presentation
