// A line of text the player types into on the home screen (a share code, a puzzle's name):
// UTF-8, one line, at most a given number of bytes, never cut inside a character.
#pragma once

#include <cstddef>
#include <string>

namespace engine {
class Input;
}

namespace menus {

// Return text as a field of at most maxBytes keeps it: line breaks and tabs become spaces.
std::string FieldText(std::string text, std::size_t maxBytes);

// Take this frame's typing and Backspace into text; true when it changed. Called each frame
// the field is being edited, it also asks the platform for a keyboard (a phone's on screen).
bool EditField(engine::Input& input, std::string& text, std::size_t maxBytes);

}  // namespace menus
