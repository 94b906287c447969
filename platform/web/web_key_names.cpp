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
    name = std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(browserKey[0]))));
  } else if (browserKey.size() >= 2 && browserKey[0] == 'F' && std::all_of(browserKey.begin() + 1, browserKey.end(), ::isdigit)) {
    name = "f" + browserKey.substr(1);
  } else {
    return {};
  }
  if (name == "escape") return name;
  if (ctrl) return "ctrl+" + name;
  if (name == "tab" && shift) return "shift+tab";
  return name;
}

}  // namespace platform_web
