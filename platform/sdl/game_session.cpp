#include "platform/sdl/game_session.h"

#include <SDL.h>

#include <filesystem>
#include <vector>

#include "build_settings.h"
#include "engine/application.h"
#include "engine/log.h"
#include "engine/preferences.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "platform/sdl/game_hooks.h"
#include "platform/services/local_services.h"

namespace platform_sdl {
namespace {

namespace fs = std::filesystem;

engine::SystemLanguage PreferredLanguage() {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  engine::SystemLanguage found = engine::SystemLanguage::Unknown;
  for (SDL_Locale* l = locales; l && l->language; ++l) {
    found = engine::Application::LanguageFromCode(l->language);
    if (found != engine::SystemLanguage::Unknown) break;
  }
  SDL_free(locales);
  return found;
}

std::vector<fs::path> ResourceRoots() {
  std::vector<fs::path> roots;
  // An installed game keeps its resources beside its program; a build
  // tree has none there and reads the build's output and the sources.
  if (char* base = SDL_GetBasePath()) {
    const fs::path exe(base);
    SDL_free(base);
    std::error_code ec;
    for (const fs::path& candidate : {exe / ".." / "share" / "matchstick" / "resources", exe / "resources"})
      if (fs::is_directory(candidate, ec)) roots.push_back(candidate.lexically_normal());
  }
  roots.emplace_back(build_settings::kGeneratedResources);
  roots.emplace_back(build_settings::kSourceResources);
  return roots;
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

}  // namespace

bool ConfigureApplication(const LaunchOptions& options, std::string& error) {
  using engine::Application;
  if (options.language) {
    Application::SetLanguageOverride(options.language);
  } else if (const auto system = PreferredLanguage(); system != engine::SystemLanguage::Unknown) {
    Application::SetSystemLanguage(system);
  }

  std::string data;
  if (!DataFolder(options, data, error)) return false;
  Application::SetPersistentDataPath(data);
  engine::PlayerPrefs::Reload();

  engine::Resources::SetRoots(ResourceRoots());
  if (options.seed) engine::Random::Shared().Seed(*options.seed);
  return true;
}

bool CanLaunchStage() { return StageLaunchAvailable(); }

void StartGame(engine::World& world, const LaunchOptions& options) {
  // The desktop's game services and store behind the game's interfaces.
  services::UseLocalServices();
  RunStartupHook();
  if (options.stage)
    LaunchStageHook(world, options.stage->level, options.stage->stage);
  else
    world.LoadScene("Index");
}

}  // namespace platform_sdl
