#include "menus/text_field.h"

#include "engine/input.h"

namespace menus {
namespace {

// Drop the last character of UTF-8 text (all its bytes).
void DropLastCharacter(std::string& text) {
  while (!text.empty()) {
    const unsigned char last = static_cast<unsigned char>(text.back());
    text.pop_back();
    if ((last & 0xC0) != 0x80) return;  // not a continuation byte: the character's first
  }
}

}  // namespace

std::string FieldText(std::string text, std::size_t maxBytes) {
  for (char& c : text)
    if (c == '\n' || c == '\r' || c == '\t') c = ' ';
  if (text.size() > maxBytes) {
    text.resize(maxBytes + 1);
    DropLastCharacter(text);
  }
  return text;
}

bool EditField(engine::Input& input, std::string& text, std::size_t maxBytes) {
  input.WantTextEntry();
  const std::string typed = input.TakeTypedText();
  bool changed = !typed.empty();
  if (changed) text = FieldText(text + typed, maxBytes);
  if (input.TakeKeyDown("backspace") && !text.empty()) {
    DropLastCharacter(text);
    changed = true;
  }
  return changed;
}

}  // namespace menus
