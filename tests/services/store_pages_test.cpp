#include "platform/services/store_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/log.h"

namespace services {
namespace {

TEST(StorePages, OpensOnlyWebPagesAndTheStoresOwnAddresses) {
  const std::pair<const char*, bool> cases[] = {
      {"https://play.google.com/store/apps/details?id=com.quorvel.matchstick", true},
      {"HTTPS://apps.apple.com/app/id2565501555", true},
      {"market://details?id=com.quorvel.matchstick", true},
      {"itms-apps://apps.apple.com/app/id2565501555", true},
      {"http://play.google.com/store", false},
      {"file:///etc/passwd", false},
      {"https:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"/usr/bin/xterm", false},
      {"", false},
      {"market:", false},
  };
  std::vector<std::string> opened;
  engine::Application::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
  engine::Log::SetQuiet(true);
  for (const auto& [address, opens] : cases) {
    opened.clear();
    StorePages::Open(address);
    EXPECT_EQ(opened.size(), opens ? 1u : 0u) << address;
  }
  engine::Log::SetQuiet(false);
  engine::Application::SetUrlOpener(nullptr);
}

TEST(StorePages, TheDesktopsBrowserOpensWebPagesOnly) {
  const std::pair<const char*, bool> cases[] = {
      {"https://play.google.com/store/apps/details?id=com.quorvel.matchstick", true},
      {"HTTPS://apps.apple.com/app/id2565501555", true},
      {"market://details?id=com.quorvel.matchstick", false},
      {"itms-apps://apps.apple.com/app/id2565501555", false},
      {"http://play.google.com/store", false},
      {"https:///etc/passwd", false},
      {"https:", false},
  };
  std::vector<std::string> opened;
  engine::Application::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
  engine::Log::SetQuiet(true);
  for (const auto& [address, opens] : cases) {
    opened.clear();
    StorePages::OpenInBrowser(address);
    EXPECT_EQ(opened.size(), opens ? 1u : 0u) << address;
  }
  engine::Log::SetQuiet(false);
  engine::Application::SetUrlOpener(nullptr);
}

}  // namespace
}  // namespace services
