#include "platform/sdl/turned_copy.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform_sdl {
namespace {

constexpr double kRadiansPerHalfTurn = 3.14159265358979323846;

// a and b mixed, t of 256 parts of b, each of the four bytes on its own.
inline Uint32 MixTexels(Uint32 a, Uint32 b, Uint32 t) {
  const Uint32 u = 256 - t;
  const Uint32 rb = (((a & 0x00FF00FFu) * u + (b & 0x00FF00FFu) * t) >> 8) & 0x00FF00FFu;
  const Uint32 ag = (((a >> 8) & 0x00FF00FFu) * u + ((b >> 8) & 0x00FF00FFu) * t) & 0xFF00FF00u;
  return rb | ag;
}

// The four pixels p[0], p[1] over q[0], q[1] mixed, tx of 256 parts of the
// right and ty of the lower: MixTexels across, then down.
inline Uint32 MixFour(const Uint32* p, const Uint32* q, Uint32 tx, Uint32 ty) {
#if defined(__SSE2__)
  // The same sums, all four bytes of two pixels at once.
  const __m128i zero = _mm_setzero_si128();
  const auto across = static_cast<short>(tx), left = static_cast<short>(256 - tx);
  const auto down = static_cast<short>(ty), up = static_cast<short>(256 - ty);
  const __m128i wx = _mm_set_epi16(across, across, across, across, left, left, left, left);
  const __m128i wy = _mm_set_epi16(down, down, down, down, up, up, up, up);
  auto halves = [](__m128i m) { return _mm_srli_epi16(_mm_add_epi16(m, _mm_srli_si128(m, 8)), 8); };
  const __m128i top = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)), zero);
  const __m128i bottom = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(q)), zero);
  const __m128i rows = _mm_unpacklo_epi64(halves(_mm_mullo_epi16(top, wx)), halves(_mm_mullo_epi16(bottom, wx)));
  return static_cast<Uint32>(_mm_cvtsi128_si32(_mm_packus_epi16(halves(_mm_mullo_epi16(rows, wy)), zero)));
#else
  return MixTexels(MixTexels(p[0], p[1], tx), MixTexels(q[0], q[1], tx), ty);
#endif
}

// The whole X with lo <= f0 + f1 * X < hi: [first, last], empty when first > last.
void Within(double f0, double f1, double lo, double hi, double& first, double& last) {
  if (std::fabs(f1) < 1e-12) {
    if (f0 < lo || f0 >= hi) first = 1, last = 0;
    return;
  }
  double a = (lo - f0) / f1, b = (hi - f0) / f1;
  if (a > b) std::swap(a, b);
  first = std::max(first, std::ceil(a));
  last = std::min(last, std::floor(b));
}

}  // namespace

SDL_Rect TurnedBox(int w, int h, const Turn& turn) {
  const double r = turn.degrees * kRadiansPerHalfTurn / 180;
  const double c = std::cos(r), s = std::sin(r);
  double x0 = 1e30, y0 = 1e30, x1 = -1e30, y1 = -1e30;
  for (auto [u, v] : {std::pair{0, 0}, {w, 0}, {0, h}, {w, h}}) {
    const double du = u - turn.pivotX, dv = v - turn.pivotY;
    const double x = turn.atX + c * du - s * dv, y = turn.atY + s * du + c * dv;
    x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
  }
  const int left = static_cast<int>(std::floor(x0)), top = static_cast<int>(std::floor(y0));
  return {left, top, static_cast<int>(std::ceil(x1)) - left, static_cast<int>(std::ceil(y1)) - top};
}

void TurnPixels(const SDL_Surface* picture, const Turn& turn, const SDL_Rect& box, Uint32* out, int outPitch) {
  const int w = picture->w, h = picture->h;
  const double r = turn.degrees * kRadiansPerHalfTurn / 180;
  const double c = std::cos(r), s = std::sin(r);
  const auto* pixels = static_cast<const Uint8*>(picture->pixels);
  for (int row = 0; row < box.h; ++row) {
    Uint32* line = reinterpret_cast<Uint32*>(reinterpret_cast<Uint8*>(out) + static_cast<long>(row) * outPitch);
    // The picture's point under each output pixel's centre, less half a
    // pixel: the place among its pixels' centres, linear along the row.
    const double dy = box.y + row + 0.5 - turn.atY;
    const double dx0 = box.x + 0.5 - turn.atX;
    const double u0 = turn.pivotX + c * dx0 + s * dy - 0.5, du = c;
    double v0 = turn.pivotY - s * dx0 + c * dy, dv = -s;
    if (turn.flipped) v0 = h - v0, dv = -dv;
    v0 -= 0.5;
    // Only where all four pixels mixed lie in the picture.
    double first = 0, last = box.w - 1;
    Within(u0, du, 0, w - 1, first, last);
    Within(v0, dv, 0, h - 1, first, last);
    const int from = first > last ? box.w : static_cast<int>(first);
    const int to = first > last ? box.w : static_cast<int>(last) + 1;
    std::memset(line, 0, sizeof(Uint32) * static_cast<std::size_t>(from));
    long fu = std::lround((u0 + du * from) * 65536), fv = std::lround((v0 + dv * from) * 65536);
    const long stepU = std::lround(du * 65536), stepV = std::lround(dv * 65536);
    for (int x = from; x < to; ++x, fu += stepU, fv += stepV) {
      const long i = fu >> 16, j = fv >> 16;
      if (i < 0 || j < 0 || i >= w - 1 || j >= h - 1) {
        line[x] = 0;  // rounding at a span's very end
        continue;
      }
      const auto* p = reinterpret_cast<const Uint32*>(pixels + j * picture->pitch) + i;
      const auto* q = reinterpret_cast<const Uint32*>(pixels + (j + 1) * picture->pitch) + i;
      const auto tx = static_cast<Uint32>((fu >> 8) & 255), ty = static_cast<Uint32>((fv >> 8) & 255);
      line[x] = MixFour(p, q, tx, ty);
    }
    std::memset(line + to, 0, sizeof(Uint32) * static_cast<std::size_t>(box.w - to));
  }
}

}  // namespace platform_sdl
