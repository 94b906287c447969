#pragma once

#include <string>
#include <string_view>

#include "progress/posix_save_file_system.h"

// The real file system, except that one chosen step fails the way a full or
// read-only disk would.
class FailingFileSystem : public progress::PosixSaveFileSystem {
 public:
  enum class Step { None, Read, RemoveTemporary, WriteHalf, Replace };

  Step failAt = Step::None;

  std::string ReadAll(const std::string& path) override {
    if (failAt == Step::Read) throw progress::SaveFileError("read " + path, "read " + path + ": Input/output error");
    return PosixSaveFileSystem::ReadAll(path);
  }
  void Remove(const std::string& path) override {
    if (failAt == Step::RemoveTemporary) {
      throw progress::SaveFileError("remove " + path, "remove " + path + ": Permission denied");
    }
    PosixSaveFileSystem::Remove(path);
  }
  void WriteDurably(const std::string& path, std::string_view contents) override {
    if (failAt == Step::WriteHalf) {
      PosixSaveFileSystem::WriteDurably(path, contents.substr(0, contents.size() / 2));
      throw progress::SaveFileError("write " + path, "write " + path + ": No space left on device");
    }
    PosixSaveFileSystem::WriteDurably(path, contents);
  }
  void Replace(const std::string& from, const std::string& to) override {
    if (failAt == Step::Replace) {
      throw progress::SaveFileError("rename " + from, "rename " + from + ": Read-only file system");
    }
    PosixSaveFileSystem::Replace(from, to);
  }
};
