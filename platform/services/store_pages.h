#pragma once

#include <string>

namespace services {

// The store: its pages open in the platform's browser or store app.
class StorePages {
 public:
  // Open the store page at address.
  static void Open(const std::string& address);
};

}  // namespace services
