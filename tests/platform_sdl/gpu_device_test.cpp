/*
 * Fills a temporary folder with empty files and checks that HasGpuDevice judges by their names
 * alone, here accepting card and renderD nodes.
 */
#include "platform/sdl/gpu_device.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "../support/temp_folder.h"

namespace platform_sdl {
namespace {

TEST(GpuDevice, IsADrmNodeInTheDeviceFolder) {
  struct Case {
    std::vector<std::string> entries;
    bool gpu;
  };
  const Case cases[] = {
      {{}, false},
      {{"by-path"}, false},
      {{"card0"}, true},
      {{"by-path", "renderD128"}, true},
      {{"controlD64x"}, false},
  };
  for (const Case& c : cases) {
    TempFolder dri("dri");
    for (const std::string& e : c.entries) std::ofstream(dri / e) << "";
    EXPECT_EQ(HasGpuDevice(dri.path()), c.gpu) << (c.entries.empty() ? "(empty)" : c.entries.back());
  }
  // The folder itself exists but "missing" was not created in it, so an absent path has to answer
  // false rather than throw.
  TempFolder gone("dri");
  EXPECT_FALSE(HasGpuDevice(gone / "missing"));
}

}  // namespace
}  // namespace platform_sdl
