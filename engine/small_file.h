// Reading a whole file that should be small (a save, the preferences): a
// file past the caller's limit is refused instead of read into memory.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace engine {

// A file that could not be read whole: missing, not a regular file,
// unreadable or over its size limit; step names what failed.
class FileReadError : public std::runtime_error {
 public:
  FileReadError(std::string step, const std::string& message)
      : std::runtime_error(message), step_(std::move(step)) {}
  const std::string& step() const { return step_; }

 private:
  std::string step_;
};

// Return the whole content of the regular file at path; throws
// FileReadError when it cannot be read or holds more than maxBytes.
std::string ReadSmallFile(const std::string& path, std::size_t maxBytes);

}  // namespace engine
