#pragma once

#include <string>

namespace services {

// The store: its pages open in the platform's browser or store app.
class StorePages {
 public:
  // Open the store page at address when it is a web page ("https:") or a
  // page of the store app ("market:", "itms-apps:"); any other address (a
  // file, a program, plain "http:") is refused with a line in the log.
  static void Open(const std::string& address);
  // Open the store page at address in the desktop's browser: a web page ("https:") only, for a
  // browser opens no store app's address.
  static void OpenInBrowser(const std::string& address);
  // Return true if Open would open address.
  static bool IsStoreAddress(const std::string& address);
};

}  // namespace services
