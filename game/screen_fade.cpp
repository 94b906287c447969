#include "game/screen_fade.h"

#include <exception>

#include "engine/log.h"
#include "presentation/fade.h"

namespace game {

void FadeOutIn(std::function<void()> atDark) {
  presentation::Fade::Out()->AddOnFadeOutComplete([atDark = std::move(atDark)](presentation::Fade& fade) {
    // Back in first: an action that fails must not leave the player in front of a black screen.
    fade.In();
    try {
      if (atDark) atDark();
    } catch (const std::exception& error) {
      engine::Log::Error(std::string("the screen change failed: ") + error.what());
    }
  });
}

void FadeToScene(const std::string& sceneName) { presentation::Fade::LoadScene(sceneName); }

}  // namespace game
