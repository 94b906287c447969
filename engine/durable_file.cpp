#include "engine/durable_file.h"
#include "engine/file_descriptor.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace engine {
namespace {

[[noreturn]] void Fail(const std::string& step) {
  throw FileWriteError(step, step + ": " + std::strerror(errno));
}

std::string ParentDirectory(const std::string& path) {
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  return parent.empty() ? std::string(".") : parent.string();
}

}  // namespace

void WriteAndFlush(const std::string& path, std::string_view contents) {
  FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (file.get() < 0) Fail("create " + path);
  while (!contents.empty()) {
    const ssize_t written = ::write(file.get(), contents.data(), contents.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      Fail("write " + path);
    }
    contents.remove_prefix(static_cast<std::size_t>(written));
  }
  if (::fsync(file.get()) != 0) Fail("flush " + path);
  if (!file.Close()) Fail("close " + path);
}

void RenameAndFlush(const std::string& from, const std::string& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) Fail("rename " + from + " to " + to);
  const std::string directory = ParentDirectory(to);
  FileDescriptor folder(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.get() < 0) Fail("open " + directory);
  if (::fsync(folder.get()) != 0) Fail("flush " + directory);
  if (!folder.Close()) Fail("close " + directory);
}

void WriteFileDurably(const std::string& path, std::string_view contents) {
  std::error_code ec;
  std::filesystem::create_directories(ParentDirectory(path), ec);
  const std::string temporary = path + ".tmp";
  WriteAndFlush(temporary, contents);
  RenameAndFlush(temporary, path);
}

}  // namespace engine
