// Texts drawn with SDL_ttf in a font that covers Japanese. Each text is laid
// out once into a texture in its colour and kept while it is on screen; a
// faded text is made from the pixels of its unfaded layout (the software
// renderer fades a copy ten times slower than it blends one).
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/ui.h"
#include "platform/sdl/copy_plan.h"
#include "platform/sdl/font_locator.h"
#include "platform/sdl/text_layout.h"

namespace platform_sdl {

// The vertical metrics of lines in font: the ink of every letter of the
// game's two languages lies within ascent and descent of the baseline.
LineMetrics MetricsOf(TTF_Font* font);

// A text broken into lines in font, and where the lines lie in its block.
struct TextLines {
  std::vector<std::string> lines;
  LineMetrics metrics;
  TTF_Font* font = nullptr;
  int widest = 0;  // the widest line's width
};
TextLines LineUp(TTF_Font* font, const std::string& text, int wrapWidth);

// Where a text goes, in output pixels.
struct TextPlacement {
  float centreX = 0, centreY = 0;  // the text's pivot, the middle of its box
  float boxWidth = 0;              // lines wrap at this width (0: never)
  float pixelSize = 0;             // the font size in pixels
  float rotation = 0;              // degrees, counter-clockwise
};

class TextPainter {
 public:
  // SDL_ttf must be initialised; the font is looked up on first use.
  explicit TextPainter(SDL_Renderer* renderer);
  ~TextPainter();
  TextPainter(const TextPainter&) = delete;
  TextPainter& operator=(const TextPainter&) = delete;

  void Draw(const engine::Text& text, const TextPlacement& where);
  // Forget texts that were not drawn for a while (call once per frame).
  void EndFrame();

  // The font file in use (nothing when none was found).
  const std::optional<FontFile>& fontFile();
  // The open font at a pixel size, or nullptr when there is no font.
  TTF_Font* FontAt(int pixelSize, bool bold);
  // The text's lines for a box wrapWidth wide (0: no wrapping). A word wider than the box
  // makes the whole text smaller until it fits, down to half its size.
  std::optional<TextLines> Fit(const std::string& text, int pixelSize, bool bold, int wrapWidth);
  size_t cachedTextCount() const { return textures_.size(); }

 private:
  struct CachedText {
    SDL_Texture* texture = nullptr;
    SDL_Surface* pixels = nullptr;  // the unfaded layout, kept to fade from
    int w = 0, h = 0;
    long lastUsed = 0;
    CopyPlan plan;  // the parts of the texture an upright copy takes
  };
  // The text laid out at opacity (0-255).
  CachedText* Prepare(const engine::Text& text, int pixelSize, int wrapWidth, Uint8 opacity);
  CachedText* LayOut(const engine::Text& text, int pixelSize, const std::string& key, int wrapWidth);
  void Release(CachedText& cached);
  // This frame's fits: the renderer asks for a text's lines to know where it
  // lies, then again to lay it out.
  std::map<std::tuple<std::string, int, bool, int>, std::optional<TextLines>> fits_;

  SDL_Renderer* renderer_;
  bool looked_ = false;
  std::optional<FontFile> file_;
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
  std::map<std::string, CachedText> textures_;
  long frame_ = 0;
};

}  // namespace platform_sdl
