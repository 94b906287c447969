/*
 * Looks up translated text, fills in its {0} marks and writes it to text objects that may be
 * absent.
 */
#include "menus/menu_texts.h"

#include "engine/ui.h"
#include "progress/localization_manager.h"

namespace menus {

std::string Localized(const std::string& key) {
  auto* texts = progress::LocalizationManager::Instance();
  return texts ? texts->GetText(key) : key;
}

std::string Localized(const std::string& key, const std::string& argument) {
  std::string text = Localized(key);
  // The search goes on after the inserted argument, so an argument containing "{0}" cannot cause
  // an endless loop.
  for (std::size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + argument.size()))
    text.replace(at, 3, argument);
  return text;
}

void SetText(engine::Text* text, const std::string& value) {
  if (text) text->text = value;
}

}  // namespace menus
