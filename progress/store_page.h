#pragma once

#include <memory>
#include <string>

namespace progress {

// The platform's store as the game uses it: its pages (the game's own page,
// its review page) opened for the player.
class StorePage {
 public:
  virtual ~StorePage() = default;
  // Open the store page at address.
  virtual void Open(const std::string& address) = 0;
};

// Open store pages with store from now on (start-up's choice of the platform's store); nullptr:
// none, and a page asked for is only named in the log.
void UseStorePage(std::shared_ptr<StorePage> store);
// Return the store page chosen at start-up (one that opens nothing when none was).
StorePage& ChosenStorePage();
// Open the game's own page in the store of the platform the game runs on.
void OpenAppPage();

}  // namespace progress
