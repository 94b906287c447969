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

  // Return true if an unreadable save file may be set aside and repaired
  // (someone is there to be told); false keeps everything on disk as it is
  // and reports LoadFailed.
  virtual bool MayRepair() { return false; }
  // The save file could not be read (message says why); the backup's
  // progress was loaded and written back in its place.
  virtual void BackupRestored(const std::string& /*message*/) {}
  // Neither the save file nor a backup can be read: return true to start
  // afresh (the bad files are set aside), false to quit (nothing is changed;
  // the handler ends the game).
  virtual bool StartAfresh(const std::string& /*message*/) { return false; }
};

// The game's handling: the analytics event of the failure, the player told in
// the "load_file_error" or "save_file_error" text, and a quit with a non-zero
// status. In a window run an unreadable save is repaired from the backup
// ("backup_restored"), or the player is asked ("load_file_choice").
class QuitOnSaveFailure : public SaveFailureHandler {
 public:
  static constexpr int kExitCode = 1;

  void DataDirectoryMissing(const std::string& parameter) override;
  void LoadFailed(const std::string& message) override;
  void SaveFailed(const std::string& message, const std::string& stackTrace) override;
  bool MayRepair() override;
  void BackupRestored(const std::string& message) override;
  bool StartAfresh(const std::string& message) override;
};

}  // namespace progress
