#pragma once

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

}  // namespace progress
