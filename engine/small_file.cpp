#include "engine/small_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/file_descriptor.h"

namespace engine {
namespace {

[[noreturn]] void Fail(const std::string& step, int error) {
  throw FileReadError(step, step + ": " + std::strerror(error));
}

}  // namespace

std::string ReadSmallFile(const std::string& path, std::size_t maxBytes) {
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (file.get() < 0) Fail("open " + path, errno);
  struct stat info {};
  if (::fstat(file.get(), &info) != 0) Fail("look at " + path, errno);
  // A folder, a pipe or a device in the file's place is not a file to read.
  if (!S_ISREG(info.st_mode)) throw FileReadError("open " + path, "open " + path + ": not a regular file");
  const std::string tooBig = "read " + path + ": larger than " + std::to_string(maxBytes) + " bytes";
  if (static_cast<std::size_t>(info.st_size) > maxBytes) throw FileReadError("read " + path, tooBig);
  std::string contents;
  char buffer[16384];
  for (;;) {
    const ssize_t count = ::read(file.get(), buffer, sizeof buffer);
    if (count < 0) {
      if (errno == EINTR) continue;
      Fail("read " + path, errno);
    }
    if (count == 0) break;
    // The file may grow while it is read.
    if (contents.size() + static_cast<std::size_t>(count) > maxBytes) throw FileReadError("read " + path, tooBig);
    contents.append(buffer, static_cast<std::size_t>(count));
  }
  return contents;
}

}  // namespace engine
