/*
 * Runs the dialog in which a share code is typed or pasted and then played. The field is drawn
 * from code_, so a change to code_ is followed by ShowCode. PushPlay starts the base class's proof
 * and Update collects its outcome; pasting and a second Play are ignored meanwhile.
 */
#include "menus/play_code_controller.h"

#include "engine/clipboard.h"
#include "engine/world.h"
#include "menus/menu_texts.h"
#include "menus/text_field.h"

namespace menus {

void PlayCodeController::PushOpen() {
  code_.clear();
  ShowCode();
  if (message) message->text = Localized("play_code_prompt");
  if (playButton) playButton->interactable = true;
  OpenDialog(dialog);
}

void PlayCodeController::PushPaste() {
  if (checking()) return;
  code_ = FieldText(engine::TheClipboard().Text(), kMaxFieldBytes);
  ShowCode();
}

void PlayCodeController::PushPlay() {
  if (checking() || code_.empty()) return;
  Click();
  if (message) message->text = Localized("play_code_checking");
  if (playButton) playButton->interactable = false;
  StartProof(code_);
}

void PlayCodeController::PushCancel() {
  CancelProof();
  CloseDialog(dialog);
}

void PlayCodeController::Update() {
  // A running proof returns before the typing below, so the field keeps the code being proven. A
  // refusal turns Play back on for another try.
  switch (TakeProof(message, /*keep=*/true, /*backToShelf=*/false)) {
    case Proof::kRefused:
      if (playButton) playButton->interactable = true;
      return;
    case Proof::kRunning:
    case Proof::kPlaying: return;
    case Proof::kNone: break;
  }
  if (!OnTop(dialog)) return;
  if (EditField(world().input, code_, kMaxFieldBytes)) ShowCode();  // Enter presses the focused Play
}

void PlayCodeController::ShowCode() {
  if (field) field->text = code_ + "_";  // the cursor: where typing goes
}

}  // namespace menus
