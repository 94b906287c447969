// Handing a mesh to SDL: local units through a transform to output pixels.
#pragma once

#include <SDL.h>

#include <vector>

#include "engine/math.h"
#include "platform/sdl/mesh.h"

namespace platform_sdl {

// Draw mesh with toPixels mapping its units to output pixels, every vertex's
// alpha multiplied by alpha; scratch is reused between calls.
void RenderMesh(SDL_Renderer* renderer, const Mesh& mesh, const engine::Affine2& toPixels, float alpha,
                std::vector<SDL_Vertex>& scratch);

Uint8 ColorByte(float v);

}  // namespace platform_sdl
