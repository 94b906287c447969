#pragma once

#include <string>

namespace menus {

// The text of key in the player's language; the key itself when the scene
// has no text table (tests of a panel alone).
std::string Localized(const std::string& key);
// The text of key with its {0} replaced by argument.
std::string Localized(const std::string& key, const std::string& argument);

}  // namespace menus
