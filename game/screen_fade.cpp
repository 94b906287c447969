#include "game/screen_fade.h"

#include <exception>

#include "engine/log.h"
#include "engine/world.h"

#if __has_include("presentation/fade.h")
#include "presentation/fade.h"
#define GAME_HAS_FADE 1
#endif

namespace game {
namespace {

// An action at the dark point that fails must not leave the player in front of a black
// screen: it is logged and the fade goes on.
void RunLogged(const std::function<void()>& action) {
  try {
    if (action) action();
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("the screen change failed: ") + error.what());
  }
}

}  // namespace

#ifdef GAME_HAS_FADE

void FadeOutIn(std::function<void()> atDark) {
  presentation::Fade::Out()->AddOnFadeOutComplete([atDark = std::move(atDark)](presentation::Fade& fade) {
    fade.In();
    RunLogged(atDark);
  });
}

void FadeToScene(const std::string& sceneName) { presentation::Fade::LoadScene(sceneName); }

bool ScreenIsFading() { return presentation::Fade::IsFading(); }

#else

// Without a fade the change happens at once.
void FadeOutIn(std::function<void()> atDark) { RunLogged(atDark); }

void FadeToScene(const std::string& sceneName) { engine::World::Current().LoadScene(sceneName); }

bool ScreenIsFading() { return false; }

#endif

}  // namespace game
