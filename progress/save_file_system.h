#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace progress {

// A failed file operation of the save store; operation names the step
// ("write /data/x.tmp") for the failure report.
class SaveFileError : public std::runtime_error {
 public:
  SaveFileError(std::string operation, const std::string& message)
      : std::runtime_error(message), operation_(std::move(operation)) {}
  const std::string& operation() const { return operation_; }

 private:
  std::string operation_;
};

// The few file operations the save store needs, so tests can make any of
// them fail. Every operation throws SaveFileError on failure.
class SaveFileSystem {
 public:
  virtual ~SaveFileSystem() = default;

  // Create directory and its parents when missing.
  virtual void CreateDirectories(const std::string& directory) = 0;
  // Return true if something exists at path.
  virtual bool Exists(const std::string& path) = 0;
  // Return the whole content of the file at path.
  virtual std::string ReadAll(const std::string& path) = 0;
  // Remove the file at path; nothing when there is none.
  virtual void Remove(const std::string& path) = 0;
  // Create or truncate path, write all of contents, flush it to the disk and close it.
  virtual void WriteDurably(const std::string& path, std::string_view contents) = 0;
  // Rename from to to in one step (replacing to), then flush the directory to the disk.
  virtual void Replace(const std::string& from, const std::string& to) = 0;
};

}  // namespace progress
