#include "engine/small_file.h"

#include <cerrno>
#include <cstring>

#include "engine/file_calls.h"

namespace engine {
namespace {

[[noreturn]] void Fail(const std::string& step, int error) {
  throw FileReadError(step, step + ": " + std::strerror(error));
}

}  // namespace

std::string ReadSmallFile(const std::string& path, std::size_t maxBytes) {
  FileCalls& files = Files();
  FileCalls::Kind kind{};
  if (!files.KindOf(path, kind)) Fail("look at " + path, errno);
  if (kind == FileCalls::Kind::Missing) Fail("open " + path, ENOENT);
  // A link, a folder, a pipe or a device in the file's place is not a file
  // to read (a link is never followed: it may point anywhere).
  if (kind != FileCalls::Kind::Regular) throw FileReadError("open " + path, "open " + path + ": not a regular file");
  std::string contents;
  if (files.ReadWhole(path, maxBytes, contents)) return contents;
  if (errno == EFBIG) {
    throw FileReadError("read " + path, "read " + path + ": larger than " + std::to_string(maxBytes) + " bytes");
  }
  Fail("read " + path, errno);
}

}  // namespace engine
