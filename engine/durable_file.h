#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

class FileWriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Replace the file at path by contents so that an interruption at any moment
// leaves the old file or the new one, whole: write path + ".tmp", flush it to
// the disk, rename it over path, flush the directory (made when missing).
// Throws FileWriteError.
void WriteFileDurably(const std::string& path, std::string_view contents);

}  // namespace engine
