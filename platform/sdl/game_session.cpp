#include "platform/sdl/game_session.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <vector>

#include "build_settings.h"
#include "engine/application.h"
#include "engine/data_folder_lock.h"
#include "engine/log.h"
#include "engine/preferences.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "framework/config/app_config.h"
#include "platform/sdl/game_hooks.h"
#include "platform/sdl/locale_language.h"
#include "platform/services/local_services.h"
#include "progress/localization_manager.h"
#include "progress/player_texts.h"

namespace platform_sdl {
namespace {

namespace fs = std::filesystem;

engine::SystemLanguage PreferredLanguage() {
  // The desktop's locale variables first; SDL asks the system where there are none.
  if (const auto fromVariables = LanguageFromLocaleVariables(std::getenv)) return *fromVariables;
  SDL_Locale* locales = SDL_GetPreferredLocales();
  engine::SystemLanguage found = engine::SystemLanguage::Unknown;
  for (SDL_Locale* l = locales; l && l->language; ++l) {
    found = engine::Application::LanguageFromCode(l->language);
    if (found != engine::SystemLanguage::Unknown) break;
  }
  SDL_free(locales);
  return found;
}

// Return true if path lies inside folder (both made absolute and normal).
bool Inside(const fs::path& path, const fs::path& folder) {
  std::error_code ec;
  const fs::path p = fs::weakly_canonical(path, ec), f = fs::weakly_canonical(folder, ec);
  const auto [end, rest] = std::mismatch(f.begin(), f.end(), p.begin(), p.end());
  return end == f.end();
}

bool DataFolder(const LaunchOptions& options, std::string& path, std::string& error) {
  if (!options.dataDir.empty()) {
    std::error_code ec;
    fs::create_directories(options.dataDir, ec);
    if (ec || !fs::is_directory(options.dataDir)) {
      error = "cannot use the data folder " + options.dataDir + (ec ? ": " + ec.message() : "");
      return false;
    }
    path = options.dataDir;
    return true;
  }
  char* pref = SDL_GetPrefPath(build_settings::kCompany, build_settings::kProduct);
  if (!pref) {
    error = std::string("cannot make the per-user data folder: ") + SDL_GetError();
    return false;
  }
  path = pref;
  SDL_free(pref);
  return true;
}

// Return the name of the first resource the game cannot run without that
// does not load (empty when all do): the text table of the player's
// language and the app configuration. why says what is wrong with it.
std::string BrokenRequiredResource(std::string& why) {
  try {
    progress::LocalizationManager table;
    table.Setup();
  } catch (const std::exception& error) {
    why = error.what();
    return "Localization/" + progress::LocalizationManager::GetLocalizationFileName();
  }
  Quorvel::AppConfig::Discard();
  if (!Quorvel::AppConfig::Instance()) {
    why = "the app configuration \"AppConfig\" is missing or malformed";
    return "AppConfig";
  }
  return {};
}

void Tell(const std::string& text) { engine::Application::ShowMessage(engine::Application::ProductName(), text); }

}  // namespace

std::vector<fs::path> ResourceRoots() {
  std::vector<fs::path> roots;
  // An installed game keeps its resources beside its program; a build
  // tree has none there and reads the build's output and the sources.
  fs::path exe;
  if (char* base = SDL_GetBasePath()) {
    exe = fs::path(base);
    SDL_free(base);
    std::error_code ec;
    for (const fs::path& candidate : {exe / ".." / "share" / "matchstick" / "resources", exe / "resources"})
      if (fs::is_directory(candidate, ec)) roots.push_back(candidate.lexically_normal());
  }
  // Only a developer's build reads the build tree: an installed copy must
  // not pick up whatever now lies at the paths it was built with.
  if (!exe.empty() && Inside(exe, build_settings::kBuildTree)) {
    roots.emplace_back(build_settings::kGeneratedResources);
    roots.emplace_back(build_settings::kSourceResources);
  }
  return roots;
}

bool PrepareApplication(const LaunchOptions& options, std::string& error) {
  using engine::Application;
  if (options.language) {
    Application::SetLanguageOverride(options.language);
  } else if (const auto system = PreferredLanguage(); system != engine::SystemLanguage::Unknown) {
    Application::SetSystemLanguage(system);
  }
  engine::Resources::SetRoots(ResourceRoots());

  if (const std::string broken = BrokenRequiredResource(error); !broken.empty()) {
    error = broken + ": " + error;
    Tell(progress::PlayerText("game_file_error", {broken}));
    return false;
  }
  if (options.seed) engine::Random::Shared().Seed(*options.seed);
  return true;
}

bool UseDataFolder(const LaunchOptions& options, std::string& error) {
  using engine::Application;
  std::string data;
  if (!DataFolder(options, data, error)) {
    Tell(progress::PlayerText("data_folder_error", {error}));
    return false;
  }
  // Before anything in the folder is read: a second copy must leave every
  // file as the first one has it.
  const std::string lockName = Application::CompanyName() + "." + Application::ProductName() + ".lock";
  switch (engine::DataFolderLock::Acquire(data, lockName, error)) {
    case engine::DataFolderLock::Result::Held:
      break;
    case engine::DataFolderLock::Result::TakenByAnother:
      error = "another copy of the game is using " + data;
      Tell(progress::PlayerText("already_running"));
      return false;
    case engine::DataFolderLock::Result::Failed:
      Tell(progress::PlayerText("data_folder_error", {error}));
      return false;
  }
  Application::SetPersistentDataPath(data);
  engine::PlayerPrefs::Reload();
  return true;
}

bool ConfigureApplication(const LaunchOptions& options, std::string& error) {
  return PrepareApplication(options, error) && UseDataFolder(options, error);
}

bool CanLaunchStage() { return StageLaunchAvailable(); }

bool StartGame(engine::World& world, const LaunchOptions& options) {
  try {
    // The desktop's game services and store behind the game's interfaces.
    services::UseLocalServices();
    // A script steps the game faster than real time; the calendar keeps pace with it.
    if (!options.scriptPath.empty()) FollowGameClockForDates(world);
    RunStartupHook();
    if (options.stage)
      LaunchStageHook(world, options.stage->level, options.stage->stage);
    else
      world.LoadScene("Index");
  } catch (const std::exception& error) {
    TellUnexpectedFailure(error.what());
    return false;
  }
  return true;
}

void TellUnexpectedFailure(const std::string& error) {
  engine::Log::Error("the game stopped: " + error);
  Tell(progress::PlayerText("game_file_error", {error}));
}

}  // namespace platform_sdl
