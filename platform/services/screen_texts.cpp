#include "platform/services/screen_texts.h"

namespace services {

std::string ScreenTexts::operator()(const std::string& key, const std::vector<std::string>& args) const {
  std::string text = lookup_ ? lookup_(key) : key;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string placeholder = "{" + std::to_string(i) + "}";
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + args[i].size()))
      text.replace(at, placeholder.size(), args[i]);
  }
  return text;
}

}  // namespace services
