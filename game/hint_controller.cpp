#include "game/hint_controller.h"

#include "engine/world.h"
#include "game/screen_texts.h"
#include "presentation/sound_controller.h"

namespace game {
namespace {

using presentation::SEtype;
using presentation::SoundController;

void SetChildText(engine::GameObject* dialog, const std::string& child, const std::string& key) {
  for (engine::Transform* t : dialog->transform.children()) {
    if (t->gameObject()->name != child) continue;
    engine::GameObject* holder = t->gameObject();
    engine::Text* text = holder->GetComponent<engine::Text>();
    if (!text) text = holder->GetComponentInChildren<engine::Text>(true);
    SetText(text, Localized(key));
    return;
  }
}

}  // namespace

void HintController::Awake() {
  admob = FindAdController(world());
  DefineOperation("PushHintButton", [this](const engine::Params&) { PushHintButton(); });
  DefineOperation("PushDo", [this](const engine::Params& p) { PushDo(p.Has("isMovie") && p.Get<bool>("isMovie")); });
  DefineOperation("ShowHint", [this](const engine::Params&) { ShowHint(); });
}

void HintController::PushHintButton() {
  if (RewardedVideoProblem(admob) || !movieDialog) {
    PushDo(false);
    return;
  }
  SetChildText(movieDialog, "Title", "game_hint");
  SetChildText(movieDialog, "Message", "game_hint2");
  SetChildText(movieDialog, "ReviewButton", "game_hint_movie");
  SetChildText(movieDialog, "CancelButton", "game_hint_cancel");
  movieDialog->SetActive(true);
}

void HintController::PushDo(bool isMovie) {
  if (isMovie) {
    SoundController::OnOff(false);
    ShowRewardedVideo(admob);
    SoundController::OnOff(true);
  }
  ShowHint();
}

void HintController::ShowHint() {
  SoundController::PlaySE(SEtype::Hint);
  if (hintButton) hintButton->interactable = false;
  StartRoutine(hintAnimtion());
}

engine::Routine HintController::hintAnimtion() { co_await engine::WaitForSeconds{2.0f}; }

}  // namespace game
