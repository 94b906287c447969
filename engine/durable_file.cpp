/*
 * Replaces files so that a failure part way does not leave a half-written one under the real name.
 * The contents go to a temporary file beside the target, are flushed, and are then renamed over
 * it, after which the directory is flushed too. Failed system calls end in a FileWriteError that
 * names the step.
 */
#include "engine/durable_file.h"
#include "engine/file_descriptor.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>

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

// A rename changes the directory, not the file, so flushing the file alone does not make the new
// name last.
void FlushDirectory(const std::string& directory) {
  FileDescriptor folder(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.get() < 0) Fail("open " + directory);
  if (::fsync(folder.get()) != 0) Fail("flush " + directory);
  if (!folder.Close()) Fail("close " + directory);
}

std::string TimeStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// Rename from to to unless to exists; false (errno EEXIST) when it does.
bool RenameIfFree(const std::string& from, const std::string& to) {
#ifdef RENAME_NOREPLACE
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  // Only these two errors mean the flag is unsupported. Any other, EEXIST included, stays in errno
  // for SetAside to judge.
  if (errno != EINVAL && errno != ENOSYS) return false;
#endif
  // A file system without the no-replace rename: look first. The data
  // folder is locked by this process, so nobody takes the name in between.
  struct stat info {};
  // lstat looks at the name itself, so a link whose target is gone still counts as taken.
  if (::lstat(to.c_str(), &info) == 0) {
    errno = EEXIST;
    return false;
  }
  return ::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace

// Opening truncates an existing file at once, which is why WriteFileDurably passes a temporary
// name.
void WriteAndFlush(const std::string& path, std::string_view contents) {
  FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (file.get() < 0) Fail("create " + path);
  while (!contents.empty()) {
    const ssize_t written = ::write(file.get(), contents.data(), contents.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      Fail("write " + path);
    }
    // write may accept only part: after 4 of 10 bytes, the loop goes on with the remaining 6.
    contents.remove_prefix(static_cast<std::size_t>(written));
  }
  if (::fsync(file.get()) != 0) Fail("flush " + path);
  if (!file.Close()) Fail("close " + path);
}

void RenameAndFlush(const std::string& from, const std::string& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) Fail("rename " + from + " to " + to);
  FlushDirectory(ParentDirectory(to));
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

std::string FollowLinks(const std::string& path) {
  namespace fs = std::filesystem;
  fs::path current(path);
  // The same limit as the system's own path lookup.
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code ec;
    // A path that does not exist is no link either, so a link to a file not yet made yields that
    // file's path.
    if (!fs::is_symlink(fs::symlink_status(current, ec))) return current.string();
    const fs::path target = fs::read_symlink(current, ec);
    if (ec) throw FileWriteError("read link " + current.string(), "read link " + current.string() + ": " + ec.message());
    // A relative target counts from the link's own folder: "/a/b" pointing to "c/d" becomes
    // "/a/c/d".
    current = target.is_absolute() ? target : current.parent_path() / target;
  }
  errno = ELOOP;
  Fail("follow the links of " + path);
}

void WriteFileDurably(const std::string& path, std::string_view contents) {
  std::error_code ec;
  // The error is not looked at here; if the folder is missing, creating the temporary file fails
  // and reports it.
  std::filesystem::create_directories(ParentDirectory(path), ec);
  const std::string temporary = UniqueTemporaryName(path);
  try {
    // The order matters: the contents must be on disk before the rename makes them the real file.
    WriteAndFlush(temporary, contents);
    RenameAndFlush(temporary, path);
  } catch (const FileWriteError&) {
    // The old file is still in place; a stray temporary file helps nobody.
    ::unlink(temporary.c_str());
    throw;
  }
}

std::string SetAside(const std::string& path, const std::string& label) {
  const std::string base = path + "." + label + "-" + TimeStamp();
  // Stamps have one-second resolution, so a second file in the same second gets "-2", and so on up
  // to "-999".
  for (int n = 1; n < 1000; ++n) {
    const std::string aside = n == 1 ? base : base + "-" + std::to_string(n);
    if (RenameIfFree(path, aside)) {
      FlushDirectory(ParentDirectory(path));
      return aside;
    }
    if (errno != EEXIST) Fail("rename " + path + " to " + aside);
  }
  errno = EEXIST;
  Fail("set aside " + path);
}

}  // namespace engine
