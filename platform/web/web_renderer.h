// Draws a world on the page's WebGL canvas from the same draw list and
// procedural pictures as the desktop: the felt table, the world's sprites,
// then the canvases, inside the letterboxed 9:16 picture.
#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/camera.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "platform/sdl/mesh.h"
#include "platform/web/gl_canvas.h"

namespace platform_web {

class WebRenderer {
 public:
  // Draw one frame of world over the whole canvas of size.
  void Render(const engine::World& world, const CanvasSize& size);
  size_t cachedTextCount() const { return texts_.size(); }

 private:
  struct Frame {
    engine::Viewport view;
    float pixelsPerUnit = 1;
    engine::Affine2 worldToPixels;
  };
  void Flush();
  void AddMesh(const platform_sdl::Mesh& mesh, const engine::Affine2& toPixels, float alpha);
  void FillRect(float x, float y, float w, float h, engine::Color color);
  void DrawPicture(const std::string& sprite, float w, float h, engine::Color color, const engine::Affine2& world,
                   const Frame& frame);
  void DrawText(const engine::Text& text, const Frame& frame);
  const platform_sdl::Mesh& CachedMesh(const std::string& sprite, float w, float h, engine::Color opaque, float ppu);
  void EndFrame();

  std::vector<GlVertex> batch_;
  struct CachedText {
    int texture = 0, w = 0, h = 0;
    long lastUsed = 0;
  };
  std::map<std::string, CachedText> texts_;
  using MeshKey = std::tuple<std::string, int, int, unsigned, int>;
  struct CachedMeshEntry {
    platform_sdl::Mesh mesh;
    long lastUsed = 0;
  };
  std::map<MeshKey, CachedMeshEntry> meshes_;
  long frame_ = 0;
};

}  // namespace platform_web
