#pragma once

#include <string>

namespace engine {
class GameObject;
class Text;
}

namespace game {

// Return the text of a key in the player's language; throws when the scene has no texts.
std::string Localized(const std::string& key);
// Return true when the player's language is Japanese.
bool IsJapanese();
// Set a text widget's content when the scene has the widget, its last word kept with the one
// before it.
void SetText(engine::Text* text, const std::string& value);
// Set the text of a dialog's child (its own text, or the first one under it, as a button's
// caption) when the dialog has such a child.
void SetChildText(engine::GameObject* dialog, const std::string& child, const std::string& value);
// Join the last word to the one before it with a no-break space, so that a line break never
// leaves a short last word (the number a title asks for) alone on the next line.
std::string KeepLastWordWithPrevious(const std::string& text);

}  // namespace game
