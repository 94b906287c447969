/*
 * Checks the form of a store page's address before handing it to the system's opener, and logs a
 * warning instead when it does not fit. Open takes https and store-app addresses, OpenInBrowser
 * https alone.
 */
#include "platform/services/store_pages.h"

#include <algorithm>
#include <cctype>

#include "engine/application.h"
#include "engine/log.h"

namespace services {

bool StorePages::IsStoreAddress(const std::string& address) {
  // The address comes from the configuration file, and the system's opener
  // would start whatever a "file:" or other scheme names.
  const auto colon = address.find(':');
  if (colon == std::string::npos) return false;
  std::string scheme = address.substr(0, colon);
  // Lower case lets "HTTPS:" match too; tolower needs an unsigned char, since a negative value is
  // undefined.
  std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
  const std::string rest = address.substr(colon + 1);
  if (scheme == "https") return rest.starts_with("//") && rest.size() > 2 && rest[2] != '/';
  return (scheme == "market" || scheme == "itms-apps") && !rest.empty();
}

void StorePages::OpenInBrowser(const std::string& address) {
  // The size is tested before the comparison, which reads the first 6 characters.
  const bool web = IsStoreAddress(address) && address.size() > 6 &&
                   std::equal(address.begin(), address.begin() + 6, "https:", [](char a, char b) {
                     return std::tolower(static_cast<unsigned char>(a)) == b;
                   });
  if (!web) {
    engine::Log::Warn("store page not opened in the browser: \"" + address + "\" is not an https: address");
    return;
  }
  engine::Application::OpenURL(address);
}

void StorePages::Open(const std::string& address) {
  if (!IsStoreAddress(address)) {
    engine::Log::Warn("store page not opened: \"" + address + "\" is not an https: or store address");
    return;
  }
  engine::Application::OpenURL(address);
}

}  // namespace services
