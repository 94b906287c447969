/*
 * Translates browser key names by table, by single printable character or by function key pattern,
 * then adds the modifier prefix. A separate test tells typed characters from named keys by their
 * UTF-8 length.
 */
#include "platform/web/web_key_names.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace platform_web {

std::string GameKeyName(const std::string& browserKey, bool ctrl, bool shift) {
  static const std::map<std::string, std::string> kNamed = {
      {"Escape", "escape"},  {"GoBack", "escape"},    {"BrowserBack", "escape"}, {"Enter", "return"},
      {"Backspace", "backspace"}, {"Delete", "delete"}, {"Tab", "tab"},          {" ", "space"},
      {"ArrowLeft", "left"}, {"ArrowRight", "right"}, {"ArrowUp", "up"},         {"ArrowDown", "down"},
      {"Home", "home"},      {"End", "end"},          {"PageUp", "pageup"},      {"PageDown", "pagedown"}};
  std::string name;
  if (const auto it = kNamed.find(browserKey); it != kNamed.end()) {
    name = it->second;
  } else if (browserKey.size() == 1 && std::isprint(static_cast<unsigned char>(browserKey[0]))) {
    // Lower case makes "Z" and "z" the same key, so shift leaves no trace here.
    name = std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(browserKey[0]))));
  } else if (browserKey.size() >= 2 && browserKey[0] == 'F' && std::all_of(browserKey.begin() + 1, browserKey.end(), ::isdigit)) {
    name = "f" + browserKey.substr(1);
  } else {
    return {};
  }
  // Escape ignores modifiers, and ctrl wins over shift: ctrl+shift+Tab becomes "ctrl+tab".
  if (name == "escape") return name;
  if (ctrl) return "ctrl+" + name;
  if (name == "tab" && shift) return "shift+tab";
  return name;
}

bool IsTypedCharacter(const std::string& browserKey) {
  if (browserKey.empty()) return false;
  const auto lead = static_cast<unsigned char>(browserKey[0]);
  // The lead byte tells how long one character should be. "あ" starts with 0xE3, giving 3, which
  // matches its size; "Enter" gives 1 against 5 and is refused.
  const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (length != browserKey.size()) return false;
  return length > 1 || (lead >= 0x20 && lead != 0x7F);
}

}  // namespace platform_web
