/*
 * Tries the three message variables first, and searches the LANGUAGE list only when all of them
 * are unset or empty.
 */
#include "platform/sdl/locale_language.h"

#include <algorithm>
#include <string>

namespace platform_sdl {

std::optional<engine::SystemLanguage> LanguageFromLocaleVariables(const std::function<const char*(const char*)>& get) {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = get(name);
    // Decides even when the result is Unknown: LC_ALL=C hides LANG=ja.
    if (value && *value) return engine::Application::LanguageFromCode(value);
  }
  const char* list = get("LANGUAGE");
  if (!list || !*list) return std::nullopt;
  const std::string languages = list;
  for (std::size_t from = 0; from <= languages.size();) {
    // The last entry has no colon, so npos becomes the length; from then passes it and the loop
    // ends.
    const std::size_t colon = std::min(languages.find(':', from), languages.size());
    const engine::SystemLanguage language = engine::Application::LanguageFromCode(languages.substr(from, colon - from));
    if (language != engine::SystemLanguage::Unknown) return language;
    from = colon + 1;
  }
  return engine::SystemLanguage::Unknown;
}

}  // namespace platform_sdl
