#include "engine/durable_file.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>

#include <unistd.h>

#include "engine/file_calls.h"
#include "engine/log.h"

namespace engine {
namespace {

// Reads errno, so it has to be called before anything else can change it.
[[noreturn]] void Fail(const std::string& step) {
  throw FileWriteError(step, step + ": " + std::strerror(errno));
}

// A bare name such as "save.dat" has no parent part; "." gives the directory calls something to
// open.
std::string ParentDirectory(const std::string& path) {
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  return parent.empty() ? std::string(".") : parent.string();
}

void FlushDirectory(const std::string& directory) {
  if (!Files().FlushFolder(directory)) Fail("flush " + directory);
}

std::string TimeStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// A file being written, closed on every way out (a failed close on the way
// out of an error changes nothing: the write has failed already).
class WrittenFile {
 public:
  explicit WrittenFile(int handle) : handle_(handle) {}
  ~WrittenFile() {
    if (handle_ >= 0) Files().Close(handle_);
  }
  WrittenFile(const WrittenFile&) = delete;
  WrittenFile& operator=(const WrittenFile&) = delete;
  int get() const { return handle_; }
  bool Close() {
    const int handle = handle_;
    handle_ = -1;
    return Files().Close(handle);
  }

 private:
  int handle_;
};

}  // namespace

FileCalls::Kind KindOf(const std::string& path) {
  FileCalls::Kind kind{};
  if (!Files().KindOf(path, kind)) Fail("look at " + path);
  return kind;
}

void WriteAndFlush(const std::string& path, std::string_view contents) {
  FileCalls& files = Files();
  int handle = files.CreateNew(path);
  if (handle < 0 && errno == EEXIST) {
    // A leftover of a write cut short, or a link someone put there: gone,
    // never written through.
    RemoveFile(path);
    handle = files.CreateNew(path);
  }
  if (handle < 0) Fail("create " + path);
  WrittenFile file(handle);
  while (!contents.empty()) {
    std::size_t written = 0;
    if (!files.Write(file.get(), contents.data(), contents.size(), written)) {
      if (errno == EINTR) continue;
      Fail("write " + path);
    }
    contents.remove_prefix(written);
  }
  if (!files.Flush(file.get())) Fail("flush " + path);
  if (!file.Close()) Fail("close " + path);
}

void RenameAndFlush(const std::string& from, const std::string& to) {
  if (!Files().Rename(from, to)) Fail("rename " + from + " to " + to);
  FlushDirectory(ParentDirectory(to));
}

void RemoveFile(const std::string& path) {
  if (!Files().Remove(path) && errno != ENOENT) Fail("remove " + path);
}

void MakeFolders(const std::string& folder) {
  const FileCalls::Kind kind = KindOf(folder);
  // A link may name the data folder itself; what it points to is tried by the writes.
  if (kind == FileCalls::Kind::Folder || kind == FileCalls::Kind::Link) return;
  if (kind != FileCalls::Kind::Missing) {
    errno = ENOTDIR;
    Fail("create " + folder);
  }
  const std::string parent = ParentDirectory(folder);
  if (parent != folder) MakeFolders(parent);
  if (!Files().MakeFolder(folder) && errno != EEXIST) Fail("create " + folder);
  FlushDirectory(parent);
}

// The process id separates processes and the atomic counter separates calls within one, giving
// names like "save.dat.tmp-4242-1".
std::string UniqueTemporaryName(const std::string& path) {
  static std::atomic<unsigned long> counter{0};
  return path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
}

bool IsTemporaryOf(std::string_view name, std::string_view fileName) {
  if (!name.starts_with(fileName)) return false;
  const std::string_view rest = name.substr(fileName.size());
  // For "save.dat" this accepts "save.dat.tmp" and "save.dat.tmp-7-1", but not "save.dat.tmpl".
  return rest == ".tmp" || rest.starts_with(".tmp-");
}

void RemoveLeftoverTemporaries(const std::string& path) {
  const std::string folder = ParentDirectory(path);
  const std::string name = std::filesystem::path(path).filename().string();
  std::vector<std::string> names;
  if (!Files().List(folder, names)) Fail("list " + folder);
  for (const std::string& found : names)
    if (IsTemporaryOf(found, name)) RemoveFile(folder + "/" + found);
}

void WriteFileDurably(const std::string& path, std::string_view contents) {
  try {
    MakeFolders(ParentDirectory(path));
  } catch (const FileWriteError&) {
    // The write below says what is wrong with the folder.
  }
  if (const FileCalls::Kind kind = KindOf(path); kind != FileCalls::Kind::Missing && kind != FileCalls::Kind::Regular) {
    // A link or a folder is not ours to replace, nor a file to write through.
    Log::Warn(path + " is not a regular file; it is kept as " + SetAside(path, "bad"));
  }
  const std::string temporary = UniqueTemporaryName(path);
  try {
    WriteAndFlush(temporary, contents);
    RenameAndFlush(temporary, path);
  } catch (const FileWriteError&) {
    // The old file is still in place; a stray temporary file helps nobody.
    Files().Remove(temporary);
    throw;
  }
}

std::string SetAside(const std::string& path, const std::string& label) {
  const std::string base = path + "." + label + "-" + TimeStamp();
  for (int n = 1; n < 1000; ++n) {
    const std::string aside = n == 1 ? base : base + "-" + std::to_string(n);
    if (Files().RenameIfFree(path, aside)) {
      FlushDirectory(ParentDirectory(path));
      return aside;
    }
    if (errno != EEXIST) Fail("rename " + path + " to " + aside);
  }
  errno = EEXIST;
  Fail("set aside " + path);
}

}  // namespace engine
