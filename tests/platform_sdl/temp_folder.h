// A fresh folder under the system's temporary directory, removed afterwards.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

namespace platform_sdl {

class TempFolder {
 public:
  TempFolder() {
    static int counter = 0;
    // The process number keeps test programs running at the same time apart, and the counter keeps
    // folders within one program apart.
    path_ = std::filesystem::temp_directory_path() /
            ("matchstick_sdl_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    // Clears what a crashed run with the same process number may have left.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ec;
    // The error code keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ec);
  }
  // A copy would delete the folder while the other object still used it.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace platform_sdl
