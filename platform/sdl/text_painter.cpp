#include "platform/sdl/text_painter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/log.h"
#include "platform/sdl/mesh_drawing.h"
#include "platform/sdl/text_layout.h"

namespace platform_sdl {
namespace {

// Texts not drawn for this many frames give their texture back.
constexpr long kKeepFrames = 120;
// Larger sizes are clamped so a runaway scale cannot ask for a giant font.
constexpr int kMaxPixelSize = 512;

SDL_Color Opaque(engine::Color c) { return {ColorByte(c.r), ColorByte(c.g), ColorByte(c.b), 255}; }

// Texts are laid out in their colour: a copy that tints takes the software
// renderer's slow path.
std::string CacheKey(const engine::Text& text, int pixelSize, int wrapWidth) {
  // Alpha is left out of the key, which lets every opacity of a text share one opaque layout. The
  // text itself comes last, so a '|' inside it cannot be mistaken for a separator.
  const SDL_Color c = Opaque(text.color);
  return std::to_string(pixelSize) + '|' + (text.bold ? 'b' : 'r') + '|' + std::to_string(wrapWidth) + '|' +
         std::to_string((c.r << 16) | (c.g << 8) | c.b) + '|' + text.text;
}

}  // namespace

LineMetrics MetricsOf(TTF_Font* font) {
  // The font's own ascent and descent leave out some of its glyphs (the
  // Latin descenders of a Japanese font): the box takes the ink of the
  // tallest and deepest letters of both languages as well.
  LineMetrics m;
  m.ascent = m.pictureAscent = TTF_FontAscent(font);
  m.descent = -TTF_FontDescent(font);
  for (char32_t c : std::u32string_view(kTallAndDeepLetters)) {
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (!TTF_GlyphIsProvided32(font, c) || TTF_GlyphMetrics32(font, c, &minX, &maxX, &minY, &maxY, &advance) != 0)
      continue;
    m.ascent = std::max(m.ascent, maxY);
    m.descent = std::max(m.descent, -minY);
  }
  // Wrapped lines keep the font's line gap, and at least a tenth of a line.
  const int height = m.ascent + m.descent;
  m.lineGap = std::max({0, TTF_FontLineSkip(font) - TTF_FontHeight(font), (height + 5) / 10});
  return m;
}

TextLines LineUp(TTF_Font* font, const std::string& text, int wrapWidth) {
  const MeasureText measure = [font](std::string_view s) {
    int w = 0, h = 0;
    if (s.empty() || TTF_SizeUTF8(font, std::string(s).c_str(), &w, &h) != 0) return 0;
    return w;
  };
  TextLines laid{WrapText(text, wrapWidth, measure), MetricsOf(font), font};
  for (const std::string& line : laid.lines) laid.widest = std::max(laid.widest, measure(line));
  return laid;
}

TextPainter::TextPainter(SDL_Renderer* renderer) : renderer_(renderer) {}

// A cache entry owns its texture and, if it is an unfaded layout, the surface behind it. Faded
// entries hold no pixels, hence the check.
void TextPainter::Release(CachedText& cached) {
  SDL_DestroyTexture(cached.texture);
  if (cached.pixels) SDL_FreeSurface(cached.pixels);
  cached = {};
}

// Must run while the renderer and SDL_ttf are still up, since both textures and fonts are handed
// back to them.
TextPainter::~TextPainter() {
  for (auto& [key, cached] : textures_) Release(cached);
  for (auto& [key, font] : fonts_) TTF_CloseFont(font);
}

const std::optional<FontFile>& TextPainter::fontFile() {
  // The search runs once, even if it finds nothing, so a missing font is logged a single time and
  // not on every draw.
  if (!looked_) {
    looked_ = true;
    file_ = FindGameFont();
    if (!file_)
      engine::Log::Error("text: fontconfig found no font; texts are not drawn");
    else if (!file_->coversJapanese)
      engine::Log::Warn("text: no font covering Japanese was found; using " + file_->path);
    else
      engine::Log::Info("text: font " + file_->path + " (face " + std::to_string(file_->index) + ")");
  }
  return file_;
}

TTF_Font* TextPainter::FontAt(int pixelSize, bool bold) {
  pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
  const auto key = std::make_pair(pixelSize, bold);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  const auto& file = fontFile();
  if (!file) return nullptr;
  TTF_Font* font = TTF_OpenFontIndex(file->path.c_str(), pixelSize, file->index);
  if (!font) {
    engine::Log::Error("text: cannot open " + file->path + ": " + TTF_GetError());
    // Forgetting the file while looked_ stays true turns text off for sizes not yet open, instead
    // of retrying and logging each frame. Fonts already in fonts_ go on working.
    file_.reset();
    return nullptr;
  }
  // Small sizes (a short or landscape window) snap their strokes to whole
  // pixels to stay crisp; larger ones keep the glyphs' own shapes.
  TTF_SetFontHinting(font, pixelSize < 18 ? TTF_HINTING_NORMAL : TTF_HINTING_LIGHT);
  if (bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  fonts_[key] = font;
  return font;
}

// Returns the layout at the wanted opacity, trying the faded entry, then the unfaded one, then a
// new layout. The pointer refers into textures_ and is meant for immediate use, as EndFrame may
// erase the entry. Null means the text is skipped for this draw.
TextPainter::CachedText* TextPainter::Prepare(const engine::Text& text, int pixelSize, int wrapWidth,
                                              Uint8 opacity) {
  const std::string key = CacheKey(text, pixelSize, wrapWidth);
  // Faded layouts are kept under their opacity before the unfaded one's key.
  const std::string fadedKey = opacity == 255 ? key : 'a' + std::to_string(opacity) + '|' + key;
  if (auto it = textures_.find(fadedKey); it != textures_.end()) {
    it->second.lastUsed = frame_;
    return &it->second;
  }
  CachedText* unfaded = nullptr;
  if (auto it = textures_.find(key); it != textures_.end()) {
    unfaded = &it->second;
    unfaded->lastUsed = frame_;
  } else {
    unfaded = LayOut(text, pixelSize, key, wrapWidth);
  }
  if (!unfaded || opacity == 255) return unfaded;
  SDL_Surface* faded = FadedCopy(unfaded->pixels, opacity);
  if (!faded) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, faded);
  SDL_FreeSurface(faded);
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  CachedText& cached = textures_[fadedKey];
  // Fading changes no sizes, so the width, height and copy plan of the unfaded layout still hold.
  cached = {texture, nullptr, unfaded->w, unfaded->h, frame_, unfaded->plan};
  return &cached;
}

std::optional<TextLines> TextPainter::Fit(const std::string& text, int pixelSize, bool bold, int wrapWidth) {
  auto [known, added] = fits_.try_emplace({text, pixelSize, bold, wrapWidth});
  if (!added) return known->second;
  std::optional<TextLines>& laid = known->second;
  const std::optional<int> size = ShrinkToFit(pixelSize, wrapWidth, [&](int at) -> std::optional<int> {
    TTF_Font* font = FontAt(at, bold);
    if (!font) return std::nullopt;
    laid = LineUp(font, text, wrapWidth);
    return laid->widest;
  });
  if (!size) laid.reset();
  return laid;
}

TextPainter::CachedText* TextPainter::LayOut(const engine::Text& text, int pixelSize, const std::string& key,
                                             int wrapWidth) {
  const std::optional<TextLines> fitted = Fit(text.text, pixelSize, text.bold, wrapWidth);
  if (!fitted) return nullptr;
  const TextLines& laid = *fitted;
  TTF_Font* font = laid.font;
  const std::vector<std::string>& lines = laid.lines;
  std::vector<SDL_Surface*> rendered;
  int width = 1;
  for (const std::string& line : lines) {
    SDL_Surface* s = line.empty() ? nullptr : TTF_RenderUTF8_Blended(font, line.c_str(), Opaque(text.color));
    rendered.push_back(s);
    if (s) width = std::max(width, s->w);
  }
  const LineMetrics& metrics = laid.metrics;
  const int height = std::max(1, metrics.BlockHeight(static_cast<int>(lines.size())));
  SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!block) {
    for (SDL_Surface* s : rendered) SDL_FreeSurface(s);
    return nullptr;
  }
  const SDL_Color ink = Opaque(text.color);
  SDL_FillRect(block, nullptr, SDL_MapRGBA(block->format, ink.r, ink.g, ink.b, 0));
  for (size_t i = 0; i < rendered.size(); ++i) {
    SDL_Surface* s = rendered[i];
    if (!s) continue;
    // A line's picture has its baseline at the font's ascent. The lines' ink
    // never overlaps, so their pixels are copied as they are; the blend keeps
    // one line's empty rows from wiping the next line's tall marks.
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
    SDL_Rect at{AlignedLeft(text.align, width, s->w), metrics.PictureTop(static_cast<int>(i)), s->w, s->h};
    SDL_BlitSurface(s, nullptr, block, &at);
    SDL_FreeSurface(s);
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, block);
  if (!texture) {
    SDL_FreeSurface(block);
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  CachedText& cached = textures_[key];
  // Glyphs have no large opaque insides; the plan leaves out the clear rows
  // and the clear ends of short lines.
  cached = {texture, block, width, height, frame_, PlanCopy(block, std::numeric_limits<int>::max())};
  return &cached;
}

void TextPainter::Draw(const engine::Text& text, const TextPlacement& where) {
  if (text.text.empty() || where.pixelSize < 1) return;
  // Capped while still a float, so a huge size cannot overflow the conversion to int.
  const int pixelSize = static_cast<int>(std::lround(std::min<float>(where.pixelSize, kMaxPixelSize)));
  const int wrapWidth = where.boxWidth > 0 ? static_cast<int>(std::lround(where.boxWidth)) : 0;
  CachedText* cached = Prepare(text, pixelSize, wrapWidth, ColorByte(text.color.a));
  if (!cached) return;

  const float boxWidth = static_cast<float>(std::max(wrapWidth, 0));
  // Offset from the centre of the box to the left edge of the text. With no box width, the centre
  // acts as an anchor: left-aligned text starts there, right-aligned text ends there.
  const float left = AlignedLeft(text.align, static_cast<int>(boxWidth), cached->w) - boxWidth / 2;
  const float top = -cached->h / 2.0f;
  const SDL_FRect dst{where.centreX + left, where.centreY + top, static_cast<float>(cached->w),
                      static_cast<float>(cached->h)};
  if (where.rotation == 0) {
    // Upright text on whole pixels: a plain copy, and its strokes stay sharp.
    CopyParts(renderer_, cached->texture, cached->plan.blended, std::round(dst.x), std::round(dst.y));
    return;
  }
  // The pivot is the box's centre measured from the corner of dst, so text turns about that point
  // whatever its alignment. The angle is negated because SDL turns clockwise for positive angles.
  const SDL_FPoint pivot{-left, -top};
  SDL_RenderCopyExF(renderer_, cached->texture, nullptr, &dst, -where.rotation, &pivot, SDL_FLIP_NONE);
}

void TextPainter::EndFrame() {
  ++frame_;
  fits_.clear();
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      Release(it->second);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace platform_sdl
