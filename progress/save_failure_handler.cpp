#include "progress/save_failure_handler.h"

#include "engine/application.h"
#include "engine/log.h"
#include "progress/player_texts.h"

namespace progress {
namespace {

void TellAndQuit(const std::string& key, const std::vector<std::string>& args = {}) {
  engine::Application::ShowMessage(engine::Application::ProductName(), PlayerText(key, args));
  engine::Application::Quit(QuitOnSaveFailure::kExitCode);
}

}  // namespace

void QuitOnSaveFailure::DataDirectoryMissing(const std::string& parameter) {
  engine::Application::CustomEvent("SaveDataBase load error", {{parameter, "1"}});
  TellAndQuit("load_file_error");
}

void QuitOnSaveFailure::LoadFailed(const std::string& message) {
  engine::Log::Error("save file could not be read: " + message);
  TellAndQuit("load_file_error");
}

void QuitOnSaveFailure::SaveFailed(const std::string& message, const std::string& stackTrace) {
  engine::Application::CustomEvent("SaveDataBase save error", {{"essage", message}, {"stackTrace", stackTrace}});
  engine::Log::Error("save file could not be written: " + message);
  // The player sees why (a full disk, a folder that cannot be written), not only the log.
  TellAndQuit("save_file_error", {message});
}

// A screenshot or script run has nobody to tell or ask: it keeps the old
// way, reporting and quitting with everything on disk as it was.
bool QuitOnSaveFailure::MayRepair() { return !engine::Application::IsHeadless(); }

void QuitOnSaveFailure::BackupRestored(const std::string& /*message*/) {
  engine::Application::ShowMessage(engine::Application::ProductName(), PlayerText("backup_restored"));
}

bool QuitOnSaveFailure::StartAfresh(const std::string& /*message*/) {
  const std::optional<int> answer = engine::Application::AskPlayer(
      engine::Application::ProductName(), PlayerText("load_file_choice"),
      {PlayerText("start_afresh_btn"), PlayerText("quit_btn")});
  // The answer is the button's index, so 0 is the start-afresh button; 1, or an empty optional,
  // compares unequal and falls through to quitting.
  if (answer == 0) return true;
  engine::Application::Quit(kExitCode);
  return false;
}

}  // namespace progress
