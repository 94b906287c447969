#include "menus/play_code_controller.h"

#include <utility>

#include "engine/clipboard.h"
#include "engine/log.h"
#include "engine/world.h"
#include "menus/menu_texts.h"
#include "menus/scene_change.h"
#include "menus/text_field.h"
#include "presentation/sound_controller.h"

namespace menus {
void PlayCodeController::OnDestroy() { job_.Cancel(); }

void PlayCodeController::PushOpen() {
  presentation::SoundController::PlaySE(presentation::SEtype::Select);
  code_.clear();
  ShowCode();
  if (message) message->text = Localized("play_code_prompt");
  if (playButton) playButton->interactable = true;
  if (dialogs) dialogs->Push(dialog, shadow);
}

void PlayCodeController::PushPaste() {
  if (checking()) return;
  code_ = FieldText(engine::TheClipboard().Text(), kMaxFieldBytes);
  ShowCode();
}

void PlayCodeController::PushPlay() {
  if (checking() || code_.empty()) return;
  presentation::SoundController::PlaySE(presentation::SEtype::Select);
  if (message) message->text = Localized("play_code_checking");
  if (playButton) playButton->interactable = false;
  job_.Start([code = code_](const std::atomic<bool>&) { return game::ReadShareCode(code); });
}

void PlayCodeController::PushCancel() {
  presentation::SoundController::PlaySE(presentation::SEtype::Select);
  job_.Cancel();
  if (dialogs) dialogs->Pop(dialog);
}

void PlayCodeController::Update() {
  if (std::optional<game::ReadCode> read = job_.Take()) {
    if (playButton) playButton->interactable = true;
    if (!read->puzzle) {
      engine::Log::Info("share code refused: " + read->detail);
      if (message) message->text = game::ShareCodeProblemText(read->problem);
      return;
    }
    game::KeepOnShelf(*read->puzzle);
    if (session) session->PlayReceived(read->puzzle);
    ChangeScene(world(), "Game");
    return;
  }
  if (checking()) {
    world().activity.WakeInRealtime(game::kProofPollSeconds);  // the loop may sleep: nothing moves meanwhile
    return;
  }
  if (!dialogs || dialogs->Top() != dialog) return;
  if (EditField(world().input, code_, kMaxFieldBytes)) ShowCode();  // Enter presses the focused Play
}

void PlayCodeController::ShowCode() {
  if (field) field->text = code_ + "_";  // the cursor: where typing goes
}

}  // namespace menus
