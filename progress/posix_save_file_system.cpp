/*
 * Does the save store's disk work with POSIX calls, the standard filesystem library and the
 * engine's file helpers, and reports their failures as SaveFileError with the failed step and a
 * message. A durable write takes three calls in order: TemporaryName picks a name, WriteDurably
 * fills that file, and Replace moves it over the target. The class adds no state of its own.
 */
#include "progress/posix_save_file_system.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/durable_file.h"
#include "engine/small_file.h"

namespace progress {
namespace {

[[noreturn]] void Fail(const std::string& operation, int error) {
  throw SaveFileError(operation, operation + ": " + std::strerror(error));
}

// Run step, turning the engine's file errors into the store's.
template <class Step>
auto Checked(Step step) {
  // The step's result is passed on unchanged; exceptions of other types go through as they are.
  try {
    return step();
  } catch (const engine::FileWriteError& error) {
    throw SaveFileError(error.step(), error.what());
  } catch (const engine::FileReadError& error) {
    throw SaveFileError(error.step(), error.what());
  }
}

}  // namespace

void PosixSaveFileSystem::CreateDirectories(const std::string& directory) {
  std::error_code error;
  std::filesystem::create_directories(directory, error);
  if (error) throw SaveFileError("create " + directory, "create " + directory + ": " + error.message());
}

// stat follows links, so a link whose target is gone counts as absent. Other errors throw, because
// "cannot tell" must not be taken for "no file".
bool PosixSaveFileSystem::Exists(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0) return true;
  if (errno == ENOENT || errno == ENOTDIR) return false;
  Fail("look at " + path, errno);
}

std::string PosixSaveFileSystem::ReadAll(const std::string& path, std::size_t maxBytes) {
  return Checked([&] { return engine::ReadSmallFile(path, maxBytes); });
}

// A file that is already gone counts as removed, so clean-up may name a temporary file that was
// never created.
void PosixSaveFileSystem::Remove(const std::string& path) {
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) Fail("remove " + path, errno);
}

void PosixSaveFileSystem::WriteDurably(const std::string& path, std::string_view contents) {
  Checked([&] { engine::WriteAndFlush(path, contents); });
}

void PosixSaveFileSystem::Replace(const std::string& from, const std::string& to) {
  Checked([&] { engine::RenameAndFlush(from, to); });
}

std::string PosixSaveFileSystem::TemporaryName(const std::string& path) { return engine::UniqueTemporaryName(path); }

void PosixSaveFileSystem::RemoveLeftoverTemporaries(const std::string& path) {
  const std::filesystem::path file(path);
  const std::string name = file.filename().string();
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), error)) {
    if (engine::IsTemporaryOf(entry.path().filename().string(), name)) Remove(entry.path().string());
  }
  // A directory that cannot be opened gives an iterator with nothing to visit, so the loop is
  // skipped and the error shows up here.
  if (error) throw SaveFileError("list " + file.parent_path().string(), error.message());
}

std::string PosixSaveFileSystem::FollowLinks(const std::string& path) {
  return Checked([&] { return engine::FollowLinks(path); });
}

std::string PosixSaveFileSystem::SetAside(const std::string& path, const std::string& label) {
  return Checked([&] { return engine::SetAside(path, label); });
}

}  // namespace progress
