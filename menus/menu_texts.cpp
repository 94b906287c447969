/*
 * Turns a text key into the words a panel shows, optionally with one value filled in, and writes
 * them only where the panel has a label.
 */
#include "menus/menu_texts.h"

#include "engine/ui.h"
#include "progress/localization_manager.h"
#include "progress/player_texts.h"

namespace menus {

std::string Localized(const std::string& key) {
  auto* texts = progress::LocalizationManager::Instance();
  return texts ? texts->GetText(key) : key;
}

std::string Localized(const std::string& key, const std::string& argument) {
  return progress::FillPlaceholders(Localized(key), {argument});
}

void SetText(engine::Text* text, const std::string& value) {
  if (text) text->text = value;
}

}  // namespace menus
