// The matchstick puzzle game in a browser. The page (shell.js) has already
// made sure no other tab of the game runs, and filled /data from IndexedDB;
// its address's query ("?lang=ja&stage=6-43&seed=1") arrives here as the
// desktop's command line, and a link to a shared puzzle ("#p=CODE") as --play.
#include <emscripten.h>

#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "engine/activity.h"
#include "engine/application.h"
#include "engine/log.h"
#include "engine/preferences.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "engine/world.h"
#include "framework/config/app_config.h"
#include "game/received_puzzle.h"
#include "platform/sdl/game_hooks.h"
#include "platform/sdl/launch_options.h"
#include "platform/services/local_services.h"
#include "platform/web/browser_storage.h"
#include "platform/web/web_app.h"
#include "platform/web/web_clipboard.h"
#include "progress/localization_manager.h"
#include "progress/player_texts.h"

namespace {

// clang-format off
EM_JS(void, JsShowMessage, (const char* title, const char* text), {
  Module.showMessage(UTF8ToString(title), UTF8ToString(text));
});
EM_JS(void, JsOpenUrl, (const char* url), { window.open(UTF8ToString(url), '_blank', 'noopener'); });
EM_JS(int, JsLanguage, (char* out, int size), {
  stringToUTF8((navigator.language || "").split('-')[0], out, size);
  return 0;
});
// The page's own address (no query, no hash): the links to shared puzzles lead here.
EM_JS(char*, JsPageAddress, (), {
  const address = location.origin + location.pathname;
  const size = lengthBytesUTF8(address) + 1;
  const out = _malloc(size);
  stringToUTF8(address, out, size);
  return out;
});
EM_JS(void, JsSettled, (const char* state), { if (Module.onSettled) Module.onSettled(UTF8ToString(state)); });
EM_JS(int, JsSecondTab, (), { return Module.secondTab ? 1 : 0; });
// The desktop's font from the packed resources, for the canvas's texts;
// the game starts once it is ready (or without it, in the browser's own).
EM_JS(void, JsLoadFontThenBegin, (const char* path), {
  const begin = () => Module._matchstick_begin();
  try {
    const bytes = FS.readFile(UTF8ToString(path));
    const face = new FontFace('MatchstickFont', bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.length));
    document.fonts.add(face);
    face.load().then(() => { Module.textFont = '"MatchstickFont", sans-serif'; begin(); }, begin);
  } catch (e) {
    begin();
  }
});
// clang-format on

engine::World* g_world = nullptr;

void Tell(const std::string& text) { engine::Application::ShowMessage(engine::Application::ProductName(), text); }

// Open the puzzle of a link's code, as the desktop's --play does; a bad code is told in the
// player's language, and the game stays where it is.
bool OpenLinkedPuzzle(engine::World& world, const std::string& code) {
  std::string problem;
  if (platform_sdl::LaunchPuzzleCodeHook(world, code, problem)) return true;
  Tell(problem);
  return false;
}

// Return true if the text table of the player's language and the app
// configuration load (the game cannot run without them).
bool RequiredResourcesLoad(std::string& error) {
  try {
    progress::LocalizationManager table;
    table.Setup();
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
  Quorvel::AppConfig::Discard();
  if (!Quorvel::AppConfig::Instance()) {
    error = "the app configuration \"AppConfig\" is missing or malformed";
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  using engine::Application;
  const platform_sdl::ParsedOptions parsed =
      platform_sdl::ParseLaunchOptions(std::vector<std::string>(argv + 1, argv + argc));
  const platform_sdl::LaunchOptions& options = parsed.options;
  Application::SetMessagePresenter([](const std::string& title, const std::string& text) {
    JsShowMessage(title.c_str(), text.c_str());
  });
  Application::SetUrlOpener([](const std::string& url) { JsOpenUrl(url.c_str()); });
  if (!parsed.ok()) engine::Log::Warn("the page's address asks for something unknown: " + parsed.error);
  if (options.language) {
    Application::SetLanguageOverride(options.language);
  } else {
    char code[16] = {};
    JsLanguage(code, sizeof code);
    if (const auto system = Application::LanguageFromCode(code); system != engine::SystemLanguage::Unknown)
      Application::SetSystemLanguage(system);
  }
  engine::Resources::SetRoots({"/resources/generated", "/resources/source"});

  std::string error;
  if (!RequiredResourcesLoad(error)) {
    engine::Log::Error(error);
    Tell(progress::PlayerText("game_file_error", {error}));
    JsSettled("failed");
    return 1;
  }
  // Another tab holds the game: it keeps the data, this one touches nothing.
  if (JsSecondTab()) {
    Tell(progress::PlayerText("already_running"));
    JsSettled("refused");
    return 0;
  }
  Application::SetPersistentDataPath(platform_web::kDataFolder);
  engine::PlayerPrefs::Reload();
  if (options.seed) engine::Random::Shared().Seed(*options.seed);

  static engine::World world;
  g_world = &world;
  try {
    services::UseLocalServices();
    platform_web::UseBrowserClipboard();
    platform_sdl::RunStartupHook();
    char* address = JsPageAddress();
    game::SetBrowserGameAddress(address);
    std::free(address);
    if (options.stage)
      platform_sdl::LaunchStageHook(world, options.stage->level, options.stage->stage);
    else if (options.playCode.empty() || !OpenLinkedPuzzle(world, options.playCode))
      world.LoadScene("Index");
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("the game stopped: ") + e.what());
    Tell(progress::PlayerText("game_file_error", {e.what()}));
    JsSettled("failed");
    return 1;
  }
  if (!platform_web::BrowserStorage::Available()) Tell(progress::PlayerText("storage_refused"));
  JsLoadFontThenBegin("/resources/generated/Fonts/game.ttf");
  // The page goes on calling the game after main returns.
  emscripten_exit_with_live_runtime();
  return 0;
}

extern "C" {

EMSCRIPTEN_KEEPALIVE void matchstick_begin() {
  if (!g_world) return;
  platform_web::RunInPage(*g_world);
  JsSettled("playing");
}

// The page's address changed to a link to a puzzle while the game runs.
EMSCRIPTEN_KEEPALIVE void matchstick_open_link(const char* code) {
  if (!g_world || !code) return;
  OpenLinkedPuzzle(*g_world, code);
  engine::Activity::WakeFromAnyThread();
}

EMSCRIPTEN_KEEPALIVE const char* matchstick_run(const char* line) {
  static std::string result;
  result = platform_web::RunScriptLine(line ? line : "");
  return result.c_str();
}

}  // extern "C"
