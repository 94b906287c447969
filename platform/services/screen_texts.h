#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/application.h"

namespace services {

// The player's texts on the game services' screens: the game's text tables
// by key, through the lookup start-up gives (with none, the key itself), and
// the catalog's names in the player's language.
class ScreenTexts {
 public:
  using Lookup = std::function<std::string(const std::string&)>;

  explicit ScreenTexts(Lookup lookup = nullptr) : lookup_(std::move(lookup)) {}

  // Return the text of key, each "{0}", "{1}"... replaced by args.
  std::string operator()(const std::string& key, const std::vector<std::string>& args = {}) const;

  // Return the name of a leaderboard or achievement on the player's screen:
  // its Japanese name on a Japanese one (when it has one), else its name.
  template <class Definition>
  static const std::string& NameOf(const Definition& definition) {
    const bool japanese = engine::Application::GetSystemLanguage() == engine::SystemLanguage::Japanese;
    return japanese && !definition.japaneseName.empty() ? definition.japaneseName : definition.name;
  }

 private:
  Lookup lookup_;
};

}  // namespace services
