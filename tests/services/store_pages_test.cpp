/*
 * Feeds a table of addresses to both ways of opening a store page and counts what reaches the
 * system's URL opener. A refused address must never get that far.
 */
#include "platform/services/store_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/log.h"

namespace services {
namespace {

// What each way of opening takes: Open (a phone's store app or browser) web pages and the
// stores' own addresses; OpenInBrowser (the desktop's browser) web pages only.
TEST(StorePages, OpensOnlyWebPagesAndTheStoresOwnAddresses) {
  struct Case {
    const char* address;
    bool opens, opensInBrowser;
  };
  const Case cases[] = {
      {"https://play.google.com/store/apps/details?id=com.quorvel.matchstick", true, true},
      {"HTTPS://apps.apple.com/app/id2565501555", true, true},
      {"market://details?id=com.quorvel.matchstick", true, false},
      {"itms-apps://apps.apple.com/app/id2565501555", true, false},
      {"http://play.google.com/store", false, false},
      {"file:///etc/passwd", false, false},
      {"https:///etc/passwd", false, false},
      {"https:", false, false},
      {"javascript:alert(1)", false, false},
      {"/usr/bin/xterm", false, false},
      {"", false, false},
      {"market:", false, false},
  };
  std::vector<std::string> opened;
  engine::Application::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
  engine::Log::SetQuiet(true);
  for (const Case& c : cases) {
    opened.clear();
    StorePages::Open(c.address);
    EXPECT_EQ(opened.size(), c.opens ? 1u : 0u) << c.address;
    // Cleared again so that the second count does not include the first call's address.
    opened.clear();
    StorePages::OpenInBrowser(c.address);
    EXPECT_EQ(opened.size(), c.opensInBrowser ? 1u : 0u) << "in the browser: " << c.address;
  }
  engine::Log::SetQuiet(false);
  // The opener holds a reference to the local list, so it must be removed before the test returns.
  engine::Application::SetUrlOpener(nullptr);
}

}  // namespace
}  // namespace services
