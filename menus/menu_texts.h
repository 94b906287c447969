#pragma once

#include <string>

namespace engine {
class Text;
}

namespace menus {

// The text of key in the player's language; the key itself when the scene
// has no text table (tests of a panel alone).
std::string Localized(const std::string& key);
// The text of key with its {0} replaced by argument.
std::string Localized(const std::string& key, const std::string& argument);

// Set a panel's text; a panel without that text object is left as it is.
void SetText(engine::Text* text, const std::string& value);

}  // namespace menus
