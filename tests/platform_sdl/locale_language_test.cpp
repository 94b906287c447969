/*
 * Checks how LanguageFromLocaleVariables picks a language from the locale variables, which it
 * reads through a callback, so the environment of the machine running the test has no influence.
 */
#include "platform/sdl/locale_language.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace platform_sdl {
namespace {

using engine::SystemLanguage;

TEST(LocaleLanguage, TheFirstVariableSetDecidesInTheCLibrarysOrder) {
  struct Case {
    std::map<std::string, std::string> variables;
    std::optional<SystemLanguage> expected;
  };
  // No variable at all gives nullopt, while a C locale gives Unknown, so callers can tell the two
  // apart. An empty LC_ALL is passed over and LC_MESSAGES decides. In ":C:ja_JP" the empty and C
  // entries are skipped to reach Japanese.
  const Case cases[] = {
      {{}, std::nullopt},
      {{{"LC_ALL", "ja_JP.UTF-8"}}, SystemLanguage::Japanese},
      {{{"LC_ALL", "ja_JP.UTF-8"}, {"LANG", "en_GB.UTF-8"}}, SystemLanguage::Japanese},
      {{{"LC_ALL", ""}, {"LC_MESSAGES", "ja_JP"}, {"LANG", "en_US.UTF-8"}}, SystemLanguage::Japanese},
      {{{"LANG", "ja_JP.UTF-8"}, {"LANGUAGE", "en"}}, SystemLanguage::Japanese},
      {{{"LC_MESSAGES", "en_US.UTF-8"}, {"LANG", "ja_JP.UTF-8"}}, SystemLanguage::English},
      {{{"LANGUAGE", "ja:en"}}, SystemLanguage::Japanese},
      {{{"LANGUAGE", ":C:ja_JP"}}, SystemLanguage::Japanese},
      // The C locale asks for no language: the game's own default, not LANGUAGE's.
      {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "ja"}}, SystemLanguage::Unknown},
      {{{"LANGUAGE", "C"}}, SystemLanguage::Unknown},
  };
  for (const Case& c : cases) {
    // Answers as getenv does: null for an unset variable, "" for an empty one.
    const auto get = [&](const char* name) -> const char* {
      const auto it = c.variables.find(name);
      return it == c.variables.end() ? nullptr : it->second.c_str();
    };
    std::string described;
    for (const auto& [name, value] : c.variables) described += name + "=" + value + " ";
    EXPECT_EQ(LanguageFromLocaleVariables(get), c.expected) << described;
  }
}

}  // namespace
}  // namespace platform_sdl
