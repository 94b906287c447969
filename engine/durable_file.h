#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/file_calls.h"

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

// Create path anew (a leftover file or a link there is removed, never
// written through), write all of contents (every write checked), flush it
// to the disk and close it. Throws FileWriteError.
void WriteAndFlush(const std::string& path, std::string_view contents);

// Rename from over to in one step, then flush the directory so the new name
// is on the disk too. Throws FileWriteError.
void RenameAndFlush(const std::string& from, const std::string& to);

// Return a temporary name beside path that no other write of this or any
// other process uses: path + ".tmp-" + process id + "-" + a counter.
std::string UniqueTemporaryName(const std::string& path);

// Return true if name (a file name without folder) is a temporary file of
// fileName made by UniqueTemporaryName (or the older fixed ".tmp").
bool IsTemporaryOf(std::string_view name, std::string_view fileName);

// Return what is at path itself (a link is not followed). Throws FileWriteError.
FileCalls::Kind KindOf(const std::string& path);

// Remove the name path (a link, not its target); nothing when there is none.
// Throws FileWriteError.
void RemoveFile(const std::string& path);

// Make folder and its missing parents, each new one flushed into its
// parent. Throws FileWriteError.
void MakeFolders(const std::string& folder);

// Remove the temporary files of path (UniqueTemporaryName) that writes cut
// short left in its folder. Throws FileWriteError.
void RemoveLeftoverTemporaries(const std::string& path);

// Replace the file at path by contents so that an interruption at any moment
// leaves the old file or the new one, whole: write a unique temporary file
// beside it, flush it to the disk, rename it over path, flush the directory
// (made when missing). A link, a folder or a device at path is set aside
// first (SetAside, label "bad"), never written through. A failed step
// removes the temporary file again. Throws FileWriteError.
void WriteFileDurably(const std::string& path, std::string_view contents);

// Rename path to path + "." + label + "-YYYYmmdd-HHMMSS" (local time of now),
// with "-2", "-3"... added when that name is taken, so an earlier copy is
// never overwritten; the folder is flushed. Return the new path. Throws
// FileWriteError.
std::string SetAside(const std::string& path, const std::string& label);

}  // namespace engine
