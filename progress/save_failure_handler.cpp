#include "progress/save_failure_handler.h"

#include <stdexcept>

#include "engine/application.h"
#include "engine/log.h"
#include "engine/world.h"
#include "progress/localization_manager.h"

namespace progress {
namespace {

// The player's text of key; the key itself when the texts are not loaded,
// since a failure report must not fail in turn.
std::string TextOf(const std::string& key) {
  LocalizationManager* texts = LocalizationManager::Instance();
  // The save store is read at start-up, before any scene has made the texts.
  if (!texts && engine::World::CurrentOrNull()) {
    try {
      texts = engine::World::Current().CreateObject("LocalizationManager")->AddComponent<LocalizationManager>();
    } catch (const std::exception& error) {
      engine::Log::Warn(std::string("texts unavailable for a failure report: ") + error.what());
      texts = nullptr;
    }
  }
  if (texts) {
    try {
      return texts->GetText(key);
    } catch (const std::out_of_range&) {
    }
  }
  return key;
}

void TellAndQuit(const std::string& key) {
  engine::Application::ShowMessage(engine::Application::ProductName(), TextOf(key));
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
  TellAndQuit("save_file_error");
}

}  // namespace progress
