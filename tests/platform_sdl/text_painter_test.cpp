/*
 * Renders worlds that mostly hold a single text into a small in-memory picture and checks what the
 * pixels show. FindInk reduces a picture to the box around its near-white pixels, and the tests
 * compare that box with places worked out in world units: ten units fill the height, so 480 pixels
 * give 48 a unit and x = 0 falls on column 135 of 270. Font coverage, opacity from frame to frame
 * and the number of cached textures are checked next to the layout.
 */
#include "platform/sdl/text_painter.h"

#include <gtest/gtest.h>

#include "engine/sprite.h"
#include "engine/ui.h"
#include "picture.h"

namespace platform_sdl {
namespace {

using namespace engine;

// The box around the bright pixels of a picture (text is drawn white).
struct Ink {
  // The minimums start far above and the maximums below every pixel index, so the first bright
  // pixel sets all four. With no ink, width() comes out hugely negative and would satisfy an upper
  // limit, so test any() first.
  int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
  bool any() const { return maxX >= 0; }
  int width() const { return maxX - minX + 1; }
  int height() const { return maxY - minY + 1; }
};

// The half-transparent rims of glyphs fall under the threshold of 200, so the box can be a little
// tighter than the drawn shape. The position checks therefore allow a few pixels.
Ink FindInk(const Picture& pic) {
  Ink ink;
  for (int y = 0; y < pic.height(); ++y)
    for (int x = 0; x < pic.width(); ++x) {
      const SDL_Color c = pic.At(x, y);
      if (c.r > 200 && c.g > 200 && c.b > 200) {
        ink.minX = std::min(ink.minX, x);
        ink.maxX = std::max(ink.maxX, x);
        ink.minY = std::min(ink.minY, y);
        ink.maxY = std::max(ink.maxY, y);
      }
    }
  return ink;
}

// The text sits under a canvas of its own, and size and width are in world units: a width of 5 is
// 240 pixels in a picture 480 high.
Text* AddText(World& w, const std::string& content, float size, float width) {
  GameObject* canvas = w.CreateObject("canvas");
  canvas->AddComponent<Canvas>();
  auto* t = w.CreateObject("text", &canvas->transform)->AddComponent<Text>(content, size);
  t->width = width;
  return t;
}

TEST(GameFont, CoversJapanese) {
  const auto font = FindGameFont();
  ASSERT_TRUE(font.has_value()) << "fontconfig found no font at all";
  EXPECT_TRUE(font->coversJapanese) << font->path;

  Picture pic(90, 160);
  TTF_Font* open = pic.scene().texts().FontAt(24, false);
  ASSERT_NE(open, nullptr);
  // As char32_t each character is one whole code point, which is the form the glyph query takes.
  for (char32_t c : std::u32string(U"マッチ棒パズルを動かして正しい式にしよう"))
    EXPECT_TRUE(TTF_GlyphIsProvided32(open, c)) << "no glyph for U+" << std::hex << static_cast<uint32_t>(c);
}

TEST(TextPainter, DrawsTextInBothLanguagesAtItsPlace) {
  for (const char* content : {"Matchstick", "マッチ棒パズル"}) {
    World w;
    Text* t = AddText(w, content, 0.6f, 5);
    t->transform().localPosition = {0, 2.5f, 0};
    Picture pic(270, 480);
    pic.Render(w);
    const Ink ink = FindInk(pic);
    ASSERT_TRUE(ink.any()) << content;
    // 48 pixels a unit: the line sits around y = 240 - 2.5 * 48 = 120.
    EXPECT_NEAR((ink.minY + ink.maxY) / 2.0, 120, 6) << content;
    EXPECT_NEAR((ink.minX + ink.maxX) / 2.0, 135, 6) << content;
    // 0.6 units are 28.8 pixels, so a text that broke into two lines would be too high. The width
    // must pass 86.4 pixels, which a text cut to one or two glyphs would not reach.
    EXPECT_LE(ink.height(), 0.6 * 48 + 2) << content;
    EXPECT_GT(ink.width(), 0.6 * 48 * 3) << content;
  }
}

TEST(TextPainter, AlignsInsideTheTextsBox) {
  struct Case {
    TextAlign align;
    int expectedMin, expectedMax;  // where the ink's left or right edge belongs, -1: unchecked
  };
  // The box is 4 units (192 pixels) wide around x = 135: 39 to 231.
  const Case cases[] = {{TextAlign::Left, 39, -1}, {TextAlign::Right, -1, 231}, {TextAlign::Center, -1, -1}};
  for (const Case& c : cases) {
    World w;
    Text* t = AddText(w, "Hint", 0.5f, 4);
    t->align = c.align;
    Picture pic(270, 480);
    pic.Render(w);
    const Ink ink = FindInk(pic);
    ASSERT_TRUE(ink.any());
    if (c.expectedMin >= 0) {
      EXPECT_NEAR(ink.minX, c.expectedMin, 4);
    }
    if (c.expectedMax >= 0) {
      EXPECT_NEAR(ink.maxX, c.expectedMax, 4);
    }
    if (c.align == TextAlign::Center) {
      EXPECT_NEAR((ink.minX + ink.maxX) / 2.0, 135, 3);
    }
  }
}

TEST(TextPainter, WrapsLongTextsAtTheirBoxWidth) {
  // Only the height of the wide version is compared, so it does not matter if its ends run off the
  // picture.
  auto inkOf = [](float width) {
    World w;
    AddText(w, "Move one match to make the equation true", 0.3f, width);
    Picture pic(270, 480);
    pic.Render(w);
    return FindInk(pic);
  };
  const Ink wide = inkOf(20), narrow = inkOf(2.5f);
  ASSERT_TRUE(wide.any() && narrow.any());
  EXPECT_LE(narrow.width(), 2.5 * 48 + 2);
  // More than twice the height of the single line means that the 120-pixel box broke the text into
  // several lines.
  EXPECT_GT(narrow.height(), 2 * wide.height());
}

TEST(TextPainter, TurnsAndTintsWithItsObject) {
  World w;
  Text* t = AddText(w, "Matchstick", 0.5f, 5);
  t->transform().localRotation = 90;
  Picture pic(270, 480);
  pic.Render(w);
  const Ink ink = FindInk(pic);
  ASSERT_TRUE(ink.any());
  EXPECT_GT(ink.height(), 2 * ink.width()) << "the line runs up the screen";

  // White at opacity 0.3 adds only about 77 of 255 to a channel, well below the threshold in
  // FindInk.
  t->color = {1, 1, 1, 0.3f};
  pic.Render(w);
  EXPECT_FALSE(FindInk(pic).any()) << "a faded text is no longer bright white";
}

// A fading text is laid out faded: each frame must show the opacity of that
// frame, down and up again, and the brightest stroke follows it.
TEST(TextPainter, ShowsTheOpacityOfEachFrame) {
  World w;
  // The black sheet is larger than the 5.625 by 10 units in view, so nothing of the background
  // adds to the brightness. A full stroke then reads 255 * alpha, about 128 at 0.5 and 64 at 0.25.
  w.CreateObject("table")->AddComponent<SpriteRenderer>("rect", 20, 20)->color = {0, 0, 0, 1};
  Text* t = AddText(w, "Stage 1", 0.6f, 5);
  Picture pic(270, 480);
  for (float alpha : {1.0f, 0.5f, 0.25f, 1.0f, 0.5f}) {
    t->color = {1, 1, 1, alpha};
    pic.Render(w);
    int brightest = 0;
    for (int y = 0; y < pic.height(); ++y)
      for (int x = 0; x < pic.width(); ++x) brightest = std::max<int>(brightest, pic.At(x, y).b);
    EXPECT_NEAR(brightest, 255 * alpha, 4) << alpha;
  }
}

TEST(TextPainter, KeepsATextureWhileATextIsShownAndDropsItLater) {
  World w;
  Text* t = AddText(w, "Stage 1", 0.4f, 5);
  Picture pic(90, 160);
  for (int i = 0; i < 5; ++i) pic.Render(w);
  // Five frames of one unchanged text share a single texture.
  EXPECT_EQ(pic.scene().texts().cachedTextCount(), 1u);
  // A countdown changes its text each second; old textures must not pile up.
  for (int i = 0; i < 400; ++i) {
    t->text = "Next present in " + std::to_string(i);
    pic.Render(w);
  }
  // Textures may outlive their last use for a while, but far fewer than the 400 texts may remain.
  EXPECT_LE(pic.scene().texts().cachedTextCount(), 130u);
}

}  // namespace
}  // namespace platform_sdl
