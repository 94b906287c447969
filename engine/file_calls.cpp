/*
 * Turns each file step into one or a few POSIX calls and reports the outcome through the return
 * value and errno, which callers read straight afterwards. Callers reach the layer through Files()
 * at each use, so a swap by UseFileCalls takes effect from the next Files() call. A handle from
 * CreateNew is a bare descriptor: its owner must pass it to Close.
 */
#include "engine/file_calls.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "engine/file_descriptor.h"

namespace engine {
namespace {

class SystemFileCalls : public FileCalls {
 public:
  bool KindOf(const std::string& path, Kind& kind) override {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
      // ENOTDIR means a parent in the path is not a folder, so nothing can be at path: with a
      // regular file "a", "a/b" is Missing, not a failure.
      if (errno != ENOENT && errno != ENOTDIR) return false;
      kind = Kind::Missing;
      return true;
    }
    kind = S_ISREG(info.st_mode)   ? Kind::Regular
           : S_ISDIR(info.st_mode) ? Kind::Folder
           : S_ISLNK(info.st_mode) ? Kind::Link
                                   : Kind::Other;
    return true;
  }

  int CreateNew(const std::string& path) override {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0644);
  }

  bool Write(int file, const char* data, std::size_t size, std::size_t& written) override {
    // A short count is still success, and EINTR goes up as a failure; WriteAndFlush loops over
    // both.
    const ssize_t count = ::write(file, data, size);
    if (count < 0) return false;
    written = static_cast<std::size_t>(count);
    return true;
  }

  bool Flush(int file) override { return ::fsync(file) == 0; }
  bool Close(int file) override { return ::close(file) == 0; }
  bool Rename(const std::string& from, const std::string& to) override {
    return ::rename(from.c_str(), to.c_str()) == 0;
  }

  bool RenameIfFree(const std::string& from, const std::string& to) override {
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    // Only these two errors lead to the fallback below; any other, EEXIST above all, is the final
    // answer, and SetAside tries its next name on it.
    if (errno != EINVAL && errno != ENOSYS) return false;
#endif
    // A file system without the no-replace rename: look first. The data
    // folder is locked by this process, so nobody takes the name in between.
    struct stat info {};
    if (::lstat(to.c_str(), &info) == 0) {
      errno = EEXIST;
      return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
  }

  bool FlushFolder(const std::string& folder) override {
    FileDescriptor handle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (handle.get() < 0 || ::fsync(handle.get()) != 0) return false;
    return handle.Close();
  }

  bool Remove(const std::string& path) override { return ::unlink(path.c_str()) == 0; }
  bool MakeFolder(const std::string& path) override { return ::mkdir(path.c_str(), 0755) == 0; }

  bool List(const std::string& folder, std::vector<std::string>& names) override {
    DIR* listing = ::opendir(folder.c_str());
    if (!listing) return false;
    // readdir returns null both at the end and on an error; only an errno cleared beforehand tells
    // them apart.
    errno = 0;
    while (const dirent* entry = ::readdir(listing)) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    // closedir may change errno, so the loop's outcome is kept across it.
    const int error = errno;
    ::closedir(listing);
    errno = error;
    return error == 0;
  }

  // Appends to contents, whose earlier text counts toward maxBytes in the loop; a failure midway
  // leaves the part already read.
  bool ReadWhole(const std::string& path, std::size_t maxBytes, std::string& contents) override {
    // O_NONBLOCK keeps the open from waiting on a pipe without a writer; the type is then checked
    // on the descriptor, so it is that of the file actually opened.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0) return false;
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) return false;
    if (!S_ISREG(info.st_mode)) {
      errno = EINVAL;
      return false;
    }
    if (static_cast<std::size_t>(info.st_size) > maxBytes) {
      errno = EFBIG;
      return false;
    }
    char buffer[16384];
    for (;;) {
      const ssize_t count = ::read(file.get(), buffer, sizeof buffer);
      if (count < 0) {
        if (errno == EINTR) continue;
        return false;
      }
      if (count == 0) return true;
      // The file may grow while it is read.
      if (contents.size() + static_cast<std::size_t>(count) > maxBytes) {
        // With maxBytes 20000, a first read of 16384 fits; 4000 more would make 20384 and is
        // refused.
        errno = EFBIG;
        return false;
      }
      contents.append(buffer, static_cast<std::size_t>(count));
    }
  }
};

FileCalls& SystemCalls() {
  static SystemFileCalls system;
  return system;
}

// Gives the pointer itself by reference, so UseFileCalls can assign to it.
FileCalls*& InUse() {
  static FileCalls* calls = &SystemCalls();
  return calls;
}

}  // namespace

FileCalls& Files() { return *InUse(); }

void UseFileCalls(FileCalls* calls) { InUse() = calls ? calls : &SystemCalls(); }

}  // namespace engine
