/*
 * Lets a test make one kind of file operation fail while the others still reach the disk. Each
 * override compares failAt with its own step, then either throws SaveFileError or hands the call
 * on to PosixSaveFileSystem.
 */
#pragma once

#include <string>
#include <string_view>

#include "progress/posix_save_file_system.h"

// The real file system, except that one chosen step fails the way a full or
// read-only disk would.
class FailingFileSystem : public progress::PosixSaveFileSystem {
 public:
  enum class Step { None, Read, WriteHalf, Replace, SetAside };

  // Stays in force until changed: every call of the chosen step fails, not just the next one.
  Step failAt = Step::None;

  std::string ReadAll(const std::string& path, std::size_t maxBytes) override {
    if (failAt == Step::Read) throw progress::SaveFileError("read " + path, "read " + path + ": Input/output error");
    return PosixSaveFileSystem::ReadAll(path, maxBytes);
  }
  std::string SetAside(const std::string& path, const std::string& label) override {
    if (failAt == Step::SetAside) {
      throw progress::SaveFileError("rename " + path, "rename " + path + ": Permission denied");
    }
    return PosixSaveFileSystem::SetAside(path, label);
  }
  void WriteDurably(const std::string& path, std::string_view contents) override {
    if (failAt == Step::WriteHalf) {
      // The first half really reaches the file before the error, so 101 bytes leave 50 behind.
      // Code under test has to cope with a cut-off file as well as with the exception.
      PosixSaveFileSystem::WriteDurably(path, contents.substr(0, contents.size() / 2));
      throw progress::SaveFileError("write " + path, "write " + path + ": No space left on device");
    }
    PosixSaveFileSystem::WriteDurably(path, contents);
  }
  void Replace(const std::string& from, const std::string& to) override {
    // Throws before the rename, so both files stay as they were.
    if (failAt == Step::Replace) {
      throw progress::SaveFileError("rename " + from, "rename " + from + ": Read-only file system");
    }
    PosixSaveFileSystem::Replace(from, to);
  }
};
