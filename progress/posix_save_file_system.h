#pragma once

#include "progress/save_file_system.h"

namespace progress {

// The save store's files on a POSIX file system: every write is checked,
// the temporary file is fsync'ed before it is renamed over the old one, and
// the directory is fsync'ed after, so an interruption leaves the old file or
// the new one, whole. Every call goes through engine::Files(), so a test's
// file layer sees it.
class PosixSaveFileSystem : public SaveFileSystem {
 public:
  void CreateDirectories(const std::string& directory) override;
  bool Exists(const std::string& path) override;
  bool HoldsOtherThanAFile(const std::string& path) override;
  std::string ReadAll(const std::string& path, std::size_t maxBytes) override;
  void Remove(const std::string& path) override;
  void WriteDurably(const std::string& path, std::string_view contents) override;
  void Replace(const std::string& from, const std::string& to) override;
  std::string TemporaryName(const std::string& path) override;
  void RemoveLeftoverTemporaries(const std::string& path) override;
  std::string SetAside(const std::string& path, const std::string& label) override;
};

}  // namespace progress
