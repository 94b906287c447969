#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// A failed step of a durable write; step names it ("write /data/x.tmp").
class FileWriteError : public std::runtime_error {
 public:
  FileWriteError(std::string step, const std::string& message)
      : std::runtime_error(message), step_(std::move(step)) {}
  const std::string& step() const { return step_; }

 private:
  std::string step_;
};

// Create or truncate path, write all of contents (every write checked),
// flush it to the disk and close it. Throws FileWriteError.
void WriteAndFlush(const std::string& path, std::string_view contents);

// Rename from over to in one step, then flush the directory so the new name
// is on the disk too. Throws FileWriteError.
void RenameAndFlush(const std::string& from, const std::string& to);

// Replace the file at path by contents so that an interruption at any moment
// leaves the old file or the new one, whole: write path + ".tmp", flush it to
// the disk, rename it over path, flush the directory (made when missing).
// Throws FileWriteError.
void WriteFileDurably(const std::string& path, std::string_view contents);

}  // namespace engine
