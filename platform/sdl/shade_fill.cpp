#include "platform/sdl/shade_fill.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform_sdl {
namespace {

// x * y / 255, cut as SDL cuts it.
inline unsigned TimesOver255(unsigned x, unsigned y) { return x * y / 255; }

}  // namespace

bool BlendFill(SDL_Surface* surface, const SDL_Rect& rect, Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
  const SDL_PixelFormat* f = surface->format;
  if (f->BitsPerPixel != 32 || f->Rmask != 0x00FF0000u || f->Gmask != 0x0000FF00u || f->Bmask != 0x000000FFu)
    return false;
  const bool alpha = f->Amask != 0;
  if (alpha && f->Amask != 0xFF000000u) return false;
  // Each value becomes its own share of what stays, plus the colour's share.
  const unsigned keep = 255u - a;
  const Uint32 added = (alpha ? static_cast<Uint32>(a) << 24 : 0) | TimesOver255(r, a) << 16 |
                       TimesOver255(g, a) << 8 | TimesOver255(b, a);
  // Without alpha the fourth byte is written as nought.
  const Uint32 kept = alpha ? 0xFFFFFFFFu : 0x00FFFFFFu;
  auto one = [&](Uint32 p) {
    const Uint32 mixed = TimesOver255(keep, p >> 24) << 24 | TimesOver255(keep, (p >> 16) & 255) << 16 |
                         TimesOver255(keep, (p >> 8) & 255) << 8 | TimesOver255(keep, p & 255);
    return (mixed & kept) + added;
  };
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), unit = _mm_set1_epi16(1);
  const __m128i share = _mm_set1_epi16(static_cast<short>(keep));
  const __m128i add = _mm_set1_epi32(static_cast<int>(added)), mask = _mm_set1_epi32(static_cast<int>(kept));
  auto times = [&](__m128i v) {
    // v * keep / 255 exactly, as (t + 1 + t / 256) / 256 is for every t up to 255 * 255.
    const __m128i t = _mm_mullo_epi16(v, share);
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, unit), _mm_srli_epi16(t, 8)), 8);
  };
#endif
  for (int y = rect.y; y < rect.y + rect.h; ++y) {
    auto* p = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch) + rect.x;
    int x = 0;
#if defined(__SSE2__)
    for (; x + 4 <= rect.w; x += 4) {
      const __m128i px = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + x));
      const __m128i mixed = _mm_packus_epi16(times(_mm_unpacklo_epi8(px, zero)), times(_mm_unpackhi_epi8(px, zero)));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(p + x), _mm_add_epi32(_mm_and_si128(mixed, mask), add));
    }
#endif
    for (; x < rect.w; ++x) p[x] = one(p[x]);
  }
  return true;
}

}  // namespace platform_sdl
