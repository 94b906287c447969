// The game's procedural pictures painted once per size in pixels into
// textures, so a frame copies each one (turned and tinted by the copy)
// instead of filling its triangles again. Colour, turn and fading are
// painted too, so every copy is a plain one (the software renderer turns,
// tints or fades a copy ten times slower); a faded picture is made from the
// pixels of its unfaded painting.
#pragma once

#include <SDL.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/math.h"
#include "platform/sdl/copy_plan.h"
#include "platform/sdl/mesh.h"

namespace platform_sdl {

// Paint mesh through toPixels (local units to pixels) with painter, a
// software renderer, to the same pixels as handing SDL the whole mesh, but
// faster. SDL blends each triangle through a picture the size of its box
// (its vertices cut to whole pixels), so a long thin wedge of a fan is drawn
// in bands across its box's long side, each clipped to what the triangle
// spans there: the clip only leaves out pixels the triangle does not cover,
// and SDL works out each pixel from its own place. The other triangles go to
// SDL in runs as they come, so it still finds the pairs it fills as
// rectangles (a wedge is never half a rectangle). vertices and run are
// scratch, reused between calls.
void PaintMeshInBands(SDL_Renderer* painter, const Mesh& mesh, const engine::Affine2& toPixels,
                      std::vector<SDL_Vertex>& vertices, std::vector<int>& run);

class ArtCache {
 public:
  explicit ArtCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~ArtCache() { Clear(); }

  ArtCache(const ArtCache&) = delete;
  ArtCache& operator=(const ArtCache&) = delete;

  // Copy sprite (w x h local units, placed, turned and scaled by toPixels:
  // local units to output pixels) in color. With castsShadow the picture's
  // soft shadow, shadowOffset output pixels away, is painted under it in the
  // same texture (a match on the table). identity (the drawing component)
  // tells a picture that keeps turning from frame to frame: it is copied
  // turned from an upright painting until it holds still, rather than
  // painted anew at every angle. Likewise one that keeps growing or
  // shrinking at one turn (a pulse, a pop) is copied scaled from the
  // painting it was last drawn from. False when it could not be painted.
  bool Draw(const std::string& sprite, float w, float h, engine::Color color, const engine::Affine2& toPixels,
            bool castsShadow = false, engine::Vec3 shadowOffset = {}, const void* identity = nullptr);
  // The picture of identity was not drawn this frame because it stands as it
  // was (kept in a picture of its own): it still counts as drawn unturned.
  void HeldStill(const void* identity);
  // The picture of identity was last drawn as a copy of another painting,
  // turned or scaled (see Draw): drawn again as it stands it is painted so,
  // and looks a little different though it has not moved.
  bool DrewCopied(const void* identity) const;
  // Forget every texture (the pixel size changed or the renderer lost them).
  void Clear();
  // Give back textures not used for a while (call once per drawn frame).
  void EndFrame();
  size_t size() const { return textures_.size(); }
  // Textures painted since the cache was made.
  long paintCount() const { return paints_; }
  // Copy each picture whole and blended instead of in the parts of its plan
  // (the slow way, kept to check the parts against).
  void SetPlannedCopies(bool planned) { planned_ = planned; }
  // Pictures held with an opaque inside of their own.
  size_t insideCount() const;

 private:
  // sprite, local size, pixel scale per axis, turn, mirrored, colour,
  // shadow offset (quarter pixels; a sentinel for none), opacity.
  using Key = std::tuple<std::string, int, int, int, int, int, bool, Uint32, int, int, int>;
  static constexpr int kOpacity = 10;  // the key's opacity element
  struct Entry {
    SDL_Texture* texture = nullptr;
    SDL_Surface* pixels = nullptr;  // the unfaded painting, kept to fade from
    int w = 0, h = 0;
    float cx = 0, cy = 0;  // where the picture's centre is in the texture
    long lastUsed = 0;
    CopyPlan plan;  // the parts of the texture copied
    // The plan's opaque inside, from its second column on (see OffsetCopyWidth).
    SDL_Texture* inside = nullptr;
  };
  // Paint the picture (with its shadow when shadowOffset is given), or only
  // its shadow.
  Entry* Paint(const Key& key, const std::string& sprite, float w, float h, engine::Color color,
               const engine::Affine2& shape, const engine::Vec3* shadowOffset, bool shadowOnly = false);
  // Copy a turning picture: its upright painting (and its shadow's, which
  // stays below and to the right) turned by the copy.
  bool DrawTurning(const Key& key, const std::string& sprite, float w, float h, engine::Color color,
                   const engine::Affine2& toPixels, double angle, bool mirrored, bool castsShadow,
                   engine::Vec3 shadowOffset);
  // Copy entry (which holds its pixels) turned by degrees about its centre,
  // placed at centre, at opacity; only what the clip lets through is turned.
  bool CopyTurned(const Entry& entry, double degrees, bool mirrored, engine::Vec3 centre, Uint8 opacity);
  // Copy entry scaled by (fx, fy) about its centre, placed at centre.
  bool CopyScaled(const Entry& entry, engine::Vec3 centre, float fx, float fy);
  // The faded copy of an unfaded painting.
  Entry* Fade(const Key& key, const Entry& opaque);
  void Release(Entry& entry);
  // Plan how entry is copied, from its painting.
  void Plan(Entry& entry, const SDL_Surface* painting);
  // Copy entry with its top left corner at (x, y) of the output.
  bool Copy(const Entry& entry, float x, float y);

  SDL_Renderer* renderer_;
  std::map<Key, Entry> textures_;
  // Where a turned copy is made before it is copied out (grows as needed).
  SDL_Texture* turned_ = nullptr;
  int turnedW_ = 0, turnedH_ = 0;
  struct Seen {
    int turn = 0;
    int scaleX = 0, scaleY = 0;  // as in the key
    long frame = -10;
    bool copied = false;  // drawn as a turned or scaled copy
    Key from;             // the painting last copied as it is, to scale
  };
  std::map<const void*, Seen> seen_;  // the turn each picture was drawn at, and when
  long frame_ = 0;
  long paints_ = 0;
  bool planned_ = true;
};

}  // namespace platform_sdl
