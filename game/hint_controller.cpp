/*
 * Takes a hint from the button press to its sound. PushHintButton either opens the video dialog or
 * goes straight to PushDo, which ends in ShowHint with or without a video. The operations
 * registered in Awake make these steps callable by name.
 */
#include "game/hint_controller.h"

#include "engine/world.h"
#include "game/screen_texts.h"
#include "presentation/sound_controller.h"

namespace game {
namespace {

using presentation::SEtype;
using presentation::SoundController;

}  // namespace

void HintController::Awake() {
  admob = FindAdController(world());
  DefineOperation("PushHintButton", [this](const engine::Params&) { PushHintButton(); });
  // A call without isMovie counts as false; Has is asked first, so Get runs only on a parameter
  // that exists.
  DefineOperation("PushDo", [this](const engine::Params& p) { PushDo(p.Has("isMovie") && p.Get<bool>("isMovie")); });
  DefineOperation("ShowHint", [this](const engine::Params&) { ShowHint(); });
}

void HintController::PushHintButton() {
  if (RewardedVideoProblem(admob) || !movieDialog) {
    PushDo(false);
    return;
  }
  SetChildText(movieDialog, "Title", Localized("game_hint"));
  SetChildText(movieDialog, "Message", Localized("game_hint2"));
  SetChildText(movieDialog, "ReviewButton", Localized("game_hint_movie"));
  SetChildText(movieDialog, "CancelButton", Localized("game_hint_cancel"));
  if (dialogs)
    dialogs->Push(movieDialog, nullptr, presentation::DialogStack::ShadeUse::Borrow,
                  presentation::DialogStack::Entrance::InPlace);
}

void HintController::PushDo(bool isMovie) {
  if (isMovie) {
    // Quiet for the video, then the player's own setting again.
    const bool soundWasOn = SoundController::IsOn();
    // The setting has to be read before this line: a player with sound off gets false back, not
    // true.
    SoundController::OnOff(false);
    ShowRewardedVideo(admob);
    SoundController::OnOff(soundWasOn);
  }
  ShowHint();
}

void HintController::ShowHint() {
  SoundController::PlaySE(SEtype::Hint);
  if (hintButton) hintButton->interactable = false;
  // The routine only waits; it does not turn the button back on.
  StartRoutine(hintAnimtion());
}

engine::Routine HintController::hintAnimtion() { co_await engine::WaitForSeconds{2.0f}; }

}  // namespace game
