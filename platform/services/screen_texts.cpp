/*
 * Placeholders are filled after the lookup, so without one they are filled in the key itself.
 */
#include "platform/services/screen_texts.h"

#include "progress/player_texts.h"

namespace services {

std::string ScreenTexts::operator()(const std::string& key, const std::vector<std::string>& args) const {
  return progress::FillPlaceholders(lookup_ ? lookup_(key) : key, args);
}

}  // namespace services
