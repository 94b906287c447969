/*
 * Asks fontconfig to rank the fonts for Japanese and takes the first proportional one that covers
 * it, else the first fixed-width one, else the closest sans-serif match. What is found is copied
 * into a FontFile before the patterns and the configuration that hold it are released.
 */
#include "platform/sdl/font_locator.h"

#include <fontconfig/fontconfig.h>

namespace platform_sdl {
namespace {

// The substitutions apply the configuration's rules and fill in defaults, which fontconfig expects
// before a match or sort. The caller destroys the returned pattern.
FcPattern* Pattern(FcConfig* config, const char* text) {
  FcPattern* p = FcNameParse(reinterpret_cast<const FcChar8*>(text));
  if (!p) return nullptr;
  FcConfigSubstitute(config, p, FcMatchPattern);
  FcDefaultSubstitute(p);
  return p;
}

std::optional<FontFile> Describe(FcPattern* font) {
  FcChar8* file = nullptr;
  // The string belongs to the pattern, so it is copied into path while font is still alive.
  if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch || !file) return std::nullopt;
  FontFile out;
  out.path = reinterpret_cast<const char*>(file);
  int index = 0;
  if (FcPatternGetInteger(font, FC_INDEX, 0, &index) == FcResultMatch) out.index = index;
  FcLangSet* langs = nullptr;
  if (FcPatternGetLangSet(font, FC_LANG, 0, &langs) == FcResultMatch && langs)
    out.coversJapanese = FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>("ja")) == FcLangEqual;
  return out;
}

bool Proportional(FcPattern* font) {
  // A font that states no spacing leaves this preset value untouched and so counts as
  // proportional.
  int spacing = FC_PROPORTIONAL;
  FcPatternGetInteger(font, FC_SPACING, 0, &spacing);
  return spacing == FC_PROPORTIONAL;
}

// The closest Japanese font, preferring a proportional one: English words
// set in a fixed-width Japanese face look like a typewriter.
std::optional<FontFile> JapaneseFont(FcConfig* config) {
  FcPattern* want = Pattern(config, ":lang=ja");
  if (!want) return std::nullopt;
  FcResult result = FcResultNoMatch;
  FcFontSet* sorted = FcFontSort(config, want, FcFalse, nullptr, &result);
  std::optional<FontFile> best, fixedWidth;
  // A null set skips the loop, and the first proportional match ends it; a fixed-width match is
  // only remembered while the search goes on.
  for (int i = 0; sorted && i < sorted->nfont && !best; ++i) {
    // This makes a new pattern, destroyed at the end of each pass, while the set keeps its own
    // fonts.
    FcPattern* font = FcFontRenderPrepare(config, want, sorted->fonts[i]);
    if (!font) continue;
    if (auto f = Describe(font); f && f->coversJapanese) {
      if (Proportional(font))
        best = f;
      else if (!fixedWidth)
        fixedWidth = f;
    }
    FcPatternDestroy(font);
  }
  if (sorted) FcFontSetDestroy(sorted);
  FcPatternDestroy(want);
  return best ? best : fixedWidth;
}

std::optional<FontFile> AnyFont(FcConfig* config) {
  FcPattern* want = Pattern(config, "sans-serif");
  if (!want) return std::nullopt;
  FcResult result = FcResultNoMatch;
  FcPattern* found = FcFontMatch(config, want, &result);
  FcPatternDestroy(want);
  if (!found) return std::nullopt;
  auto out = Describe(found);
  FcPatternDestroy(found);
  return out;
}

}  // namespace

std::optional<FontFile> FindGameFont() {
  // A configuration of our own, released afterwards: the game asks once.
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) return std::nullopt;
  std::optional<FontFile> font = JapaneseFont(config);
  if (!font) font = AnyFont(config);
  FcConfigDestroy(config);
  return font;
}

}  // namespace platform_sdl
