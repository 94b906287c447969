#pragma once

#include <string>

namespace progress {

// What the save store does when it cannot go on: the game reports it and
// quits; tests record it.
class SaveFailureHandler {
 public:
  virtual ~SaveFailureHandler() = default;
  // The data directory is not known; parameter is "null" or "empty".
  virtual void DataDirectoryMissing(const std::string& parameter) = 0;
  // The save file, or a record in it, could not be read.
  virtual void LoadFailed(const std::string& message) = 0;
  // A save could not be written; stackTrace names the step that failed.
  virtual void SaveFailed(const std::string& message, const std::string& stackTrace) = 0;
};

// The game's handling: the analytics event of the failure, the player told in
// the "load_file_error" or "save_file_error" text, and a quit with a non-zero status.
class QuitOnSaveFailure : public SaveFailureHandler {
 public:
  static constexpr int kExitCode = 1;

  void DataDirectoryMissing(const std::string& parameter) override;
  void LoadFailed(const std::string& message) override;
  void SaveFailed(const std::string& message, const std::string& stackTrace) override;
};

}  // namespace progress
