/*
 * Hands the engine a clipboard whose reads and writes go straight to SDL, so no text is kept here
 * between calls.
 */
#include "platform/sdl/desktop_clipboard.h"

#include <SDL.h>

#include <memory>

#include "engine/clipboard.h"

namespace platform_sdl {
namespace {

class DesktopClipboard : public engine::Clipboard {
 public:
  std::string Text() override {
    char* text = SDL_GetClipboardText();  // "" (never null) when empty or on failure
    std::string copy = text ? text : "";
    // SDL allocated the text, so it is freed here, once the string holds its own copy.
    SDL_free(text);
    return copy;
  }
  bool SetText(const std::string& text) override { return SDL_SetClipboardText(text.c_str()) == 0; }
};

}  // namespace

void UseDesktopClipboard() { engine::UseClipboard(std::make_shared<DesktopClipboard>()); }

}  // namespace platform_sdl
