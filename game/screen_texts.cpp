/*
 * Fetches localized texts and puts them into text widgets. Localized reads the scene's
 * LocalizationManager and throws without one, while the setters quietly skip a missing widget or
 * dialog. SetChildText hands over to SetText, which passes each value through
 * KeepLastWordWithPrevious first.
 */
#include "game/screen_texts.h"

#include <stdexcept>

#include "engine/application.h"
#include "engine/game_object.h"
#include "engine/ui.h"
#include "progress/localization_manager.h"

namespace game {
namespace {

// Words this short (in bytes) at the end of a text are kept with the word before them.
constexpr std::size_t kShortWord = 4;
// The UTF-8 form of U+00A0, so two bytes take the place of one space.
constexpr const char* kNoBreakSpace = "\xC2\xA0";

}  // namespace

std::string Localized(const std::string& key) {
  progress::LocalizationManager* texts = progress::LocalizationManager::Instance();
  if (!texts) throw std::runtime_error("the game screen needs a LocalizationManager in its scene (text \"" + key + "\")");
  return texts->GetText(key);
}

bool IsJapanese() { return engine::Application::GetSystemLanguage() == engine::SystemLanguage::Japanese; }

void SetText(engine::Text* text, const std::string& value) {
  if (text) text->text = KeepLastWordWithPrevious(value);
}

void SetChildText(engine::GameObject* dialog, const std::string& child, const std::string& value) {
  if (!dialog) return;
  for (engine::Transform* t : dialog->transform.children()) {
    if (t->gameObject()->name != child) continue;
    // SetText accepts null, so a child with no text under it is left as it is.
    SetText(t->gameObject()->GetComponentInChildren<engine::Text>(true), value);
    return;
  }
}

std::string KeepLastWordWithPrevious(const std::string& text) {
  const std::size_t space = text.rfind(' ');
  // "Move 12" has 2 bytes after its last space and is joined; "Make squares" has 7, more than
  // kShortWord, and is returned unchanged.
  if (space == std::string::npos || space == 0 || text.size() - space - 1 > kShortWord) return text;
  if (text[space - 1] == ' ') return text;
  return text.substr(0, space) + kNoBreakSpace + text.substr(space + 1);
}

}  // namespace game
