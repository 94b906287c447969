#include "menus/play_code_controller.h"

#include <utility>

#include "engine/clipboard.h"
#include "engine/log.h"
#include "engine/world.h"
#include "menus/menu_texts.h"
#include "menus/scene_change.h"
#include "presentation/sound_controller.h"

namespace menus {
namespace {

// Drop the last character of UTF-8 text (all its bytes).
void DropLastCharacter(std::string& text) {
  while (!text.empty()) {
    const unsigned char last = static_cast<unsigned char>(text.back());
    text.pop_back();
    if ((last & 0xC0) != 0x80) return;  // not a continuation byte: the character's first
  }
}

// Text as the field keeps it: one line, at most kMaxFieldBytes, never cut inside a character.
std::string FieldText(std::string text) {
  for (char& c : text)
    if (c == '\n' || c == '\r' || c == '\t') c = ' ';
  if (text.size() > PlayCodeController::kMaxFieldBytes) {
    text.resize(PlayCodeController::kMaxFieldBytes + 1);
    DropLastCharacter(text);
  }
  return text;
}

// How often the loop looks for the proven code, in real seconds.
constexpr double kCheckPoll = 0.05;

}  // namespace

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
  code_ = FieldText(engine::TheClipboard().Text());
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
    world().activity.WakeInRealtime(kCheckPoll);  // the loop may sleep: nothing moves meanwhile
    return;
  }
  if (!dialogs || dialogs->Top() != dialog) return;
  engine::Input& input = world().input;
  std::string typed = input.TakeTypedText();
  bool changed = !typed.empty();
  if (changed) code_ = FieldText(code_ + typed);
  if (input.TakeKeyDown("backspace") && !code_.empty()) {
    DropLastCharacter(code_);
    changed = true;
  }
  if (changed) ShowCode();  // Enter presses the focused Play button
}

void PlayCodeController::ShowCode() {
  if (field) field->text = code_ + "_";  // the cursor: where typing goes
}

}  // namespace menus
