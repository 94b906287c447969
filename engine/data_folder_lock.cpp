#include "engine/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/durable_file.h"
#include "engine/log.h"

namespace engine {
namespace {

struct Held {
  int file = -1;
  int folder = -1;
  std::string folderPath;
  std::string path;
};

Held& Current() {
  static Held held;
  return held;
}

// Lock fd for this open file; errno says why not.
bool LockExclusively(int fd) {
  int status;
  do {
    status = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (status != 0 && errno == EINTR);
  return status == 0;
}

}  // namespace

DataFolderLock::Result DataFolderLock::Acquire(const std::string& folder, const std::string& fileName,
                                               std::string& error) {
  const std::string path = folder + "/" + fileName;
  Held& held = Current();
  if (held.file >= 0 && held.path == path) return Result::Held;
  // Not inherited by programs the game starts (a browser for the store),
  // which would otherwise keep the folder locked after the game ends.
  const int file = ::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOCTTY, 0644);
  if (file < 0) {
    error = "open " + path + ": " + std::strerror(errno);
    return Result::Failed;
  }
  if (!LockExclusively(file)) {
    const int cause = errno;
    ::close(file);
    error = "lock " + path + ": " + std::strerror(cause);
    return cause == EWOULDBLOCK ? Result::TakenByAnother : Result::Failed;
  }
  // The lock file alone goes with a stray `rm`, and a second copy would make
  // a new one and run beside us; the folder cannot go while it holds files.
  int lockedFolder = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (lockedFolder < 0 || !LockExclusively(lockedFolder)) {
    const int cause = errno;
    if (lockedFolder >= 0) ::close(lockedFolder);
    lockedFolder = -1;
    if (cause == EWOULDBLOCK) {
      ::close(file);
      error = "lock " + folder + ": " + std::strerror(cause);
      return Result::TakenByAnother;
    }
    // Some network file systems lock no folders: the lock file still
    // keeps out every copy that finds it.
    Log::Warn("the data folder " + folder + " cannot be locked (" + std::strerror(cause) +
              "); only its lock file keeps a second copy out");
  }
  Release();
  held.file = file;
  held.folder = lockedFolder;
  held.folderPath = folder;
  held.path = path;
  return Result::Held;
}

void DataFolderLock::Release() {
  Held& held = Current();
  if (held.file >= 0) ::close(held.file);
  if (held.folder >= 0) ::close(held.folder);
  held = {};
}

namespace {

std::filesystem::path Normal(const std::string& folder) {
  std::filesystem::path normal = std::filesystem::path(folder).lexically_normal();
  return normal.has_filename() ? normal : normal.parent_path();
}

}  // namespace

bool DataFolderLock::Holds(const std::string& folder) {
  const Held& held = Current();
  return held.file >= 0 && Normal(held.folderPath) == Normal(folder);
}

void DataFolderLock::RemoveLeftoversOf(const std::string& file) {
  if (!Holds(std::filesystem::path(file).parent_path().string())) return;
  try {
    RemoveLeftoverTemporaries(file);
  } catch (const FileWriteError& error) {
    Log::Warn(std::string("could not tidy the data folder: ") + error.what());
  }
}

}  // namespace engine
