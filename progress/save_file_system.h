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
  // Return true if something exists at path (a link counts, followed or not).
  virtual bool Exists(const std::string& path) = 0;
  // Return true if something other than a regular file is at path: a link,
  // a folder, a device.
  virtual bool HoldsOtherThanAFile(const std::string& path) = 0;
  // Return the whole content of the regular file at path (a link is not
  // followed: it cannot be read); a file over maxBytes is refused.
  virtual std::string ReadAll(const std::string& path, std::size_t maxBytes) = 0;
  // Remove the file at path; nothing when there is none.
  virtual void Remove(const std::string& path) = 0;
  // Create path anew (never through a link), write all of contents, flush it to the disk and close it.
  virtual void WriteDurably(const std::string& path, std::string_view contents) = 0;
  // Rename from to to in one step (replacing to, a link itself and not its
  // target), then flush the directory to the disk.
  virtual void Replace(const std::string& from, const std::string& to) = 0;
  // Return a temporary name beside path that no other write uses.
  virtual std::string TemporaryName(const std::string& path) = 0;
  // Remove the temporary files of path that writes cut short left behind.
  virtual void RemoveLeftoverTemporaries(const std::string& path) = 0;
  // Rename path to a new timestamped name with label (never over an older
  // one) and return that name.
  virtual std::string SetAside(const std::string& path, const std::string& label) = 0;
};

}  // namespace progress
