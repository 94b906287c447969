/*
 * Carries out the save store's file operations through the engine's file functions. Every method
 * except TemporaryName runs its engine call inside Checked, so the engine's read and write errors
 * leave here as SaveFileError with the same step and message; exceptions of other types pass
 * through unchanged.
 */
#include "progress/posix_save_file_system.h"

#include "engine/durable_file.h"
#include "engine/small_file.h"

namespace progress {
namespace {

// Run step, turning the engine's file errors into the store's.
template <class Step>
auto Checked(Step step) {
  try {
    // Works for steps with and without a result: returning a void call is allowed, and auto then
    // makes Checked return void.
    return step();
  } catch (const engine::FileWriteError& error) {
    throw SaveFileError(error.step(), error.what());
  } catch (const engine::FileReadError& error) {
    throw SaveFileError(error.step(), error.what());
  }
}

}  // namespace

void PosixSaveFileSystem::CreateDirectories(const std::string& directory) {
  Checked([&] { engine::MakeFolders(directory); });
}

bool PosixSaveFileSystem::Exists(const std::string& path) {
  // Anything found at the path counts, a folder too; HoldsOtherThanAFile tells that case from a
  // regular file.
  return Checked([&] { return engine::KindOf(path) != engine::FileCalls::Kind::Missing; });
}

bool PosixSaveFileSystem::HoldsOtherThanAFile(const std::string& path) {
  return Checked([&] {
    const engine::FileCalls::Kind kind = engine::KindOf(path);
    // False for a missing path as well as for a regular file, so false alone does not mean there
    // is a file to read.
    return kind != engine::FileCalls::Kind::Missing && kind != engine::FileCalls::Kind::Regular;
  });
}

std::string PosixSaveFileSystem::ReadAll(const std::string& path, std::size_t maxBytes) {
  return Checked([&] { return engine::ReadSmallFile(path, maxBytes); });
}

void PosixSaveFileSystem::Remove(const std::string& path) {
  Checked([&] { engine::RemoveFile(path); });
}

void PosixSaveFileSystem::WriteDurably(const std::string& path, std::string_view contents) {
  Checked([&] { engine::WriteAndFlush(path, contents); });
}

void PosixSaveFileSystem::Replace(const std::string& from, const std::string& to) {
  Checked([&] { engine::RenameAndFlush(from, to); });
}

std::string PosixSaveFileSystem::TemporaryName(const std::string& path) { return engine::UniqueTemporaryName(path); }

void PosixSaveFileSystem::RemoveLeftoverTemporaries(const std::string& path) {
  Checked([&] { engine::RemoveLeftoverTemporaries(path); });
}

std::string PosixSaveFileSystem::SetAside(const std::string& path, const std::string& label) {
  return Checked([&] { return engine::SetAside(path, label); });
}

}  // namespace progress
