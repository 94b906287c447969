#include "progress/posix_save_file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/durable_file.h"
#include "engine/file_descriptor.h"

namespace progress {
namespace {

[[noreturn]] void Fail(const std::string& operation, int error) {
  throw SaveFileError(operation, operation + ": " + std::strerror(error));
}

}  // namespace

void PosixSaveFileSystem::CreateDirectories(const std::string& directory) {
  std::error_code error;
  std::filesystem::create_directories(directory, error);
  if (error) throw SaveFileError("create " + directory, "create " + directory + ": " + error.message());
}

bool PosixSaveFileSystem::Exists(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0) return true;
  if (errno == ENOENT || errno == ENOTDIR) return false;
  Fail("look at " + path, errno);
}

std::string PosixSaveFileSystem::ReadAll(const std::string& path) {
  engine::FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.get() < 0) Fail("open " + path, errno);
  std::string contents;
  char buffer[16384];
  for (;;) {
    const ssize_t count = ::read(file.get(), buffer, sizeof buffer);
    if (count < 0) {
      if (errno == EINTR) continue;
      Fail("read " + path, errno);
    }
    if (count == 0) break;
    contents.append(buffer, static_cast<std::size_t>(count));
  }
  return contents;
}

void PosixSaveFileSystem::Remove(const std::string& path) {
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) Fail("remove " + path, errno);
}

void PosixSaveFileSystem::WriteDurably(const std::string& path, std::string_view contents) {
  try {
    engine::WriteAndFlush(path, contents);
  } catch (const engine::FileWriteError& error) {
    throw SaveFileError(error.step(), error.what());
  }
}

void PosixSaveFileSystem::Replace(const std::string& from, const std::string& to) {
  try {
    engine::RenameAndFlush(from, to);
  } catch (const engine::FileWriteError& error) {
    throw SaveFileError(error.step(), error.what());
  }
}

}  // namespace progress
