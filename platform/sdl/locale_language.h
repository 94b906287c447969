// The player's language as the desktop's locale variables give it.
#pragma once

#include <functional>
#include <optional>

#include "engine/application.h"

namespace platform_sdl {

// Return the language of messages the variables ask for, in the C library's order: the first
// of LC_ALL, LC_MESSAGES and LANG that is set and not empty decides, then LANGUAGE (a list
// such as "ja:en", its first known language). A value that names no language ("C", "POSIX")
// gives Unknown: the game's default. Nothing when no variable is set. get reads one variable
// (std::getenv; tests pass their own).
std::optional<engine::SystemLanguage> LanguageFromLocaleVariables(const std::function<const char*(const char*)>& get);

}  // namespace platform_sdl
