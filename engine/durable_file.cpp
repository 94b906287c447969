#include "engine/durable_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace engine {
namespace {

[[noreturn]] void Fail(const std::string& step, const std::string& path) {
  throw FileWriteError(step + " " + path + ": " + std::strerror(errno));
}

// Closes the descriptor on every way out.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // Close now and report whether the close succeeded.
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

void WriteAll(int fd, std::string_view contents, const std::string& path) {
  while (!contents.empty()) {
    const ssize_t written = ::write(fd, contents.data(), contents.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      Fail("write", path);
    }
    contents.remove_prefix(static_cast<std::size_t>(written));
  }
}

}  // namespace

void WriteFileDurably(const std::string& path, std::string_view contents) {
  const std::string temporary = path + ".tmp";
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  const std::string directory = parent.empty() ? std::string(".") : parent.string();
  std::error_code ec;
  std::filesystem::create_directories(directory, ec);
  {
    Descriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (file.get() < 0) Fail("open", temporary);
    WriteAll(file.get(), contents, temporary);
    if (::fsync(file.get()) != 0) Fail("fsync", temporary);
    if (!file.Close()) Fail("close", temporary);
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) Fail("rename", temporary);

  Descriptor folder(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.get() < 0) Fail("open", directory);
  if (::fsync(folder.get()) != 0) Fail("fsync", directory);
}

}  // namespace engine
