#include "engine/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

struct Held {
  int fd = -1;
  std::string path;
};

Held& Current() {
  static Held held;
  return held;
}

}  // namespace

DataFolderLock::Result DataFolderLock::Acquire(const std::string& folder, const std::string& fileName,
                                               std::string& error) {
  const std::string path = folder + "/" + fileName;
  Held& held = Current();
  if (held.fd >= 0 && held.path == path) return Result::Held;
  // Not inherited by programs the game starts (a browser for the store),
  // which would otherwise keep the folder locked after the game ends.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOCTTY, 0644);
  if (fd < 0) {
    error = "open " + path + ": " + std::strerror(errno);
    return Result::Failed;
  }
  int status;
  do {
    status = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (status != 0 && errno == EINTR);
  if (status != 0) {
    const int cause = errno;
    ::close(fd);
    error = "lock " + path + ": " + std::strerror(cause);
    return cause == EWOULDBLOCK ? Result::TakenByAnother : Result::Failed;
  }
  Release();
  held.fd = fd;
  held.path = path;
  return Result::Held;
}

void DataFolderLock::Release() {
  Held& held = Current();
  if (held.fd >= 0) ::close(held.fd);
  held = {};
}

}  // namespace engine
