// The file system calls every file the game writes is made of, one call a
// step, so that a test can put its own file layer underneath (one that
// fails a chosen step, or forgets at a power cut what was never flushed).
// Paths are used as given: nothing here follows a symbolic link.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class FileCalls {
 public:
  enum class Kind { Missing, Regular, Folder, Link, Other };

  virtual ~FileCalls() = default;

  // Each call returns false (or -1) with errno set when it fails, as the
  // system call does.

  // What is at path itself (a link is not followed).
  virtual bool KindOf(const std::string& path, Kind& kind) = 0;
  // Create a new empty file for writing; fails (EEXIST) when path is taken,
  // even by a link. Return a handle, or -1.
  virtual int CreateNew(const std::string& path) = 0;
  // Write up to size bytes; written says how many went.
  virtual bool Write(int file, const char* data, std::size_t size, std::size_t& written) = 0;
  // Flush the file's contents to the disk.
  virtual bool Flush(int file) = 0;
  virtual bool Close(int file) = 0;
  // Rename from to to in one step, replacing to (a link is replaced, not followed).
  virtual bool Rename(const std::string& from, const std::string& to) = 0;
  // Rename from to to unless to is taken (errno EEXIST).
  virtual bool RenameIfFree(const std::string& from, const std::string& to) = 0;
  // Flush the folder's names (new, renamed and removed) to the disk.
  virtual bool FlushFolder(const std::string& folder) = 0;
  // Remove the name path (a link itself, not its target).
  virtual bool Remove(const std::string& path) = 0;
  virtual bool MakeFolder(const std::string& path) = 0;
  // The names in folder.
  virtual bool List(const std::string& folder, std::vector<std::string>& names) = 0;
  // Read the regular file at path whole; a link, a folder or a device is
  // refused, and so is a file over maxBytes (errno EFBIG).
  virtual bool ReadWhole(const std::string& path, std::size_t maxBytes, std::string& contents) = 0;
};

// The calls in use: the system's, unless a test put others in place.
FileCalls& Files();
// Use calls (nullptr: the system's again); the caller keeps them alive.
void UseFileCalls(FileCalls* calls);

}  // namespace engine
