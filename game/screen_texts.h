#pragma once

#include <string>

namespace engine {
class Text;
}

namespace game {

// Return the text of a key in the player's language; throws when the scene has no texts.
std::string Localized(const std::string& key);
// Return true when the player's language is Japanese.
bool IsJapanese();
// Set a text widget's content when the scene has the widget.
void SetText(engine::Text* text, const std::string& value);
// Join the last word to the one before it with a no-break space, so that a line break never
// leaves a short last word (the number a title asks for) alone on the next line.
std::string KeepLastWordWithPrevious(const std::string& text);

}  // namespace game
