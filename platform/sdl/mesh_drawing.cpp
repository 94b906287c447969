/*
 * Converts vertices to pixel positions and byte colours and draws the mesh in one
 * SDL_RenderGeometry call; they keep their order, so the mesh's indices are passed on as they are.
 */
#include "platform/sdl/mesh_drawing.h"

#include <algorithm>
#include <cmath>

namespace platform_sdl {

// Clamping first keeps overshooting colours from wrapping around; 0.5 becomes 128.
Uint8 ColorByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

void RenderMesh(SDL_Renderer* renderer, const Mesh& mesh, const engine::Affine2& toPixels, float alpha,
                std::vector<SDL_Vertex>& scratch) {
  if (mesh.indices.empty()) return;
  // Clearing keeps the capacity, so repeated draws seldom allocate.
  scratch.clear();
  scratch.reserve(mesh.vertices.size());
  for (const MeshVertex& v : mesh.vertices) {
    const engine::Vec3 p = toPixels.Apply({v.x, v.y, 0});
    const SDL_Color c{ColorByte(v.color.r), ColorByte(v.color.g), ColorByte(v.color.b), ColorByte(v.color.a * alpha)};
    scratch.push_back({{p.x, p.y}, c, {0, 0}});
  }
  SDL_RenderGeometry(renderer, nullptr, scratch.data(), static_cast<int>(scratch.size()), mesh.indices.data(),
                     static_cast<int>(mesh.indices.size()));
}

}  // namespace platform_sdl
