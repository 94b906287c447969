// Draws a world into an SDL renderer: the felt table, the world's sprites,
// then the canvases, all inside the letterboxed 9:16 picture.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/camera.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "platform/sdl/art_cache.h"
#include "platform/sdl/draw_list.h"
#include "platform/sdl/felt_art.h"
#include "platform/sdl/mesh.h"
#include "platform/sdl/text_painter.h"

namespace platform_sdl {

class SceneRenderer {
 public:
  // SDL_ttf must be initialised before the first frame with text.
  // outputFormat: the pixel format of what renderer draws into (a window's
  // surface, a picture in memory); the picture kept under a shade is held in
  // it, so blending it gives the same pixels as drawing straight out.
  explicit SceneRenderer(SDL_Renderer* renderer, Uint32 outputFormat = SDL_PIXELFORMAT_ARGB8888);
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // Draw one frame of world over the whole output (it does not present).
  void Render(const engine::World& world);

  TextPainter& texts() { return texts_; }
  ArtCache& art() { return art_; }
  // Drop the textures drawn into (the renderer lost them); they are
  // painted again on the next frame.
  void ForgetTargets();
  // Paint every picture's triangles each frame instead of copying cached
  // textures (the slow way, kept to check the cache against).
  void SetArtCached(bool cached) { artCached_ = cached; }
  // Draw every frame whole instead of keeping what has held still between
  // frames (the slow way, kept to check the kept picture against).
  void SetPictureKept(bool kept) { pictureKept_ = kept; }
  // Whether what is drawn into the output stays there until the next frame
  // (told from the renderer: a software one's does); without, a picture kept
  // whole is kept in a texture of its own and copied out each frame.
  void SetOutputHolds(bool holds) {
    if (!holds) ForgetOutput();
    outputHolds_ = holds;
  }
  bool outputHolds() const { return outputHolds_; }
  // The surface a software renderer draws the output into (its window's, or
  // a picture in memory): a large translucent plain fill (a dialog's shade)
  // is blended straight into it, to the pixels SDL's own fill gives.
  void SetOutputSurface(SDL_Surface* surface) { outputSurface_ = surface; }
  // The output's pixels may no longer be what the last frame drew (a
  // window's surface made again): the next frame draws it whole.
  void ForgetOutput();
  // The colours outside and inside the picture.
  static constexpr engine::Color kBars = kBarsColour;
  static constexpr engine::Color kFelt = kFeltColour;

 private:
  struct Frame;
  // What a plain fill (no picture, or the plain "rect") of an item covers.
  struct PlainFill {
    bool plain = false;
    engine::Color color{};
    float width = 0, height = 0;
    engine::Affine2 world{};
  };
  static PlainFill PlainFillOf(const DrawItem& item);
  static const engine::Component& ComponentOf(const DrawItem& item);
  bool CoversPicture(const PlainFill& fill, const Frame& frame) const;
  // The output pixels an item may touch with cached art, its shadow and soft
  // edges included (nothing when they cannot be told).
  std::optional<SDL_Rect> BoundsOf(const DrawItem& item, const Frame& frame);
  // Bring the kept picture up to this frame's count items from first by
  // drawing again only where something changed, came or went (false, and
  // nothing drawn, when that cannot be told or would cost more than drawing
  // over it).
  bool PatchUnder(const std::vector<DrawItem>& items, std::size_t first, std::size_t count, const Frame& frame,
                  const std::optional<engine::Color>& table, unsigned long long base);
  // Remember what the kept picture shows: items[from..to).
  void RecordUnder(const std::vector<DrawItem>& items, std::size_t from, std::size_t to, const Frame& frame,
                   unsigned long long base);
  // The bars, the backdrop (the felt, or the table's colour), then items
  // from..to.
  void DrawUnder(const std::vector<DrawItem>& items, std::size_t from, std::size_t to, const Frame& frame,
                 const std::optional<engine::Color>& table);
  // DrawUnder into under_'s texture (false when there is none to be had), or
  // straight into the output, which then keeps it (intoOutput).
  bool PaintUnder(const std::vector<DrawItem>& items, std::size_t from, std::size_t to, const Frame& frame,
                  const std::optional<engine::Color>& table, bool intoOutput);
  void CopyUnder(const Frame& frame);
  void ReleaseUnder();
  void DrawItems(const std::vector<DrawItem>& items, std::size_t from, std::size_t to, const Frame& frame);
  // The felt, or the scene's own opaque table (in its colour) when it has one.
  // only: the part of the output being drawn (all of it when null).
  void DrawBackdrop(const Frame& frame, const engine::Color* table, const SDL_Rect* only = nullptr);
  void PaintFelt(float pixelsPerUnit, int w, int h, int x = 0, int y = 0);
  void DrawMesh(const Mesh& mesh, const engine::Affine2& toPixels, float alpha);
  // identity: the component drawing it (tells a picture that keeps turning).
  void DrawPicture(const std::string& sprite, float w, float h, engine::Color color, const engine::Affine2& world,
                   const Frame& frame, const void* identity = nullptr);
  // Blend a plain fill of rect (output pixels) into the output surface by
  // hand; false when it is for SDL to fill.
  bool BlendIntoOutput(const SDL_FRect& rect, SDL_Color color);
  void DrawTranslucent(const Mesh& mesh, float w, float h, float alpha, const engine::Affine2& toPixels);
  void DrawText(const engine::Text& text, const Frame& frame);
  void WarnUnknown(const std::string& what);

  SDL_Renderer* renderer_;
  Uint32 outputFormat_;
  TextPainter texts_;
  ArtCache art_;
  bool artCached_ = true;
  bool pictureKept_ = true;
  // The renderer draws into memory that holds its pixels from frame to frame
  // (the software renderer's surface or window): a picture kept whole is
  // drawn again where it changed right there, with no copy of it to make.
  bool outputHolds_ = false;
  SDL_Surface* outputSurface_ = nullptr;
  int outW_ = 0, outH_ = 0;  // the output size the cached art was painted for
  struct Backdrop {
    SDL_Texture* texture = nullptr;  // the picture's width (see OffsetCopyWidth); its height or a band
    int w = 0, h = 0;
    Uint32 color = 0;  // a plain table's
  };
  Backdrop feltBackdrop_, tableBackdrop_;
  // The picture up to an item that has held still, painted (see Render).
  struct Under {
    SDL_Texture* texture = nullptr;  // the output's size, from its second column on
    bool inOutput = false;           // kept in the output itself instead (see outputHolds_)
    int w = 0, h = 0;
    std::size_t count = 0;       // the items it shows, from the backdrop up
    unsigned long long key = 0;  // digest of what it shows
    unsigned long long base = 0;  // digest of the output size, art mode and backdrop
  };
  Under under_;
  // Each item the kept picture shows, in drawing order.
  struct Shown {
    const void* identity = nullptr;
    unsigned long long digest = 0;
    std::optional<SDL_Rect> bounds;
  };
  std::vector<Shown> shown_, nextShown_;
  std::vector<unsigned long long> digests_;  // of this frame's items from the first drawn
  std::vector<SDL_Rect> dirty_;
  long frames_ = 0;            // frames drawn
  long noWholeKeptUntil_ = 0;  // the frame from which the whole picture may be kept
  // Digests of the picture up to each drawn item, this frame and the last.
  std::vector<unsigned long long> chain_, lastChain_;
  SDL_Texture* scratch_ = nullptr;  // offscreen space for translucent layered pictures
  int scratchW_ = 0, scratchH_ = 0;
  std::vector<SDL_Vertex> vertices_;
  std::set<std::string> warned_;
};

}  // namespace platform_sdl
