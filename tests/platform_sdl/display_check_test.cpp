/*
 * Checks which SDL video drivers count as giving no visible window: RefusedVideoDriver answers
 * with an empty string for a usable one and with the reason for a refused one.
 */
#include "platform/sdl/display_check.h"

#include <gtest/gtest.h>

namespace platform_sdl {
namespace {

TEST(DisplayCheck, DriversThatDrawNowhereAreRefusedUnlessTheUserNamedThem) {
  struct Case {
    const char* driver;
    const char* chosen;  // SDL_VIDEODRIVER
    bool refused;
  };
  // Asking for "x11" does not excuse "offscreen", but "wayland,dummy" does excuse "dummy", since
  // one name in the list matches. Case is ignored, and an empty variable counts as unset.
  const Case cases[] = {
      {"x11", nullptr, false},       {"wayland", nullptr, false},        {"offscreen", nullptr, true},
      {"dummy", nullptr, true},      {"offscreen", "x11", true},         {"dummy", "dummy", false},
      {"offscreen", "OFFSCREEN", false}, {"dummy", "wayland,dummy", false}, {"dummy", "", true},
      {nullptr, nullptr, true},
  };
  for (const Case& c : cases) {
    const std::string why = RefusedVideoDriver(c.driver, c.chosen);
    EXPECT_EQ(!why.empty(), c.refused) << (c.driver ? c.driver : "(none)") << " / " << (c.chosen ? c.chosen : "(unset)");
  }
  EXPECT_NE(RefusedVideoDriver("offscreen", nullptr).find("no display"), std::string::npos);
}

}  // namespace
}  // namespace platform_sdl
