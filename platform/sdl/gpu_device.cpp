/*
 * Looks only at the names of the folder's entries and opens none of them.
 */
#include "platform/sdl/gpu_device.h"

#include <string>

namespace platform_sdl {

bool HasGpuDevice(const std::filesystem::path& devices) {
  std::error_code ec;
  // A missing or unreadable folder sets ec, which ends the loop and gives false.
  for (std::filesystem::directory_iterator it(devices, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.rfind("card", 0) == 0 || name.rfind("renderD", 0) == 0) return true;
  }
  return false;
}

}  // namespace platform_sdl
