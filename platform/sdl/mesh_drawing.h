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

// The width of a texture that holds w opaque columns from its second one on,
// to be copied without blending. SDL copies rows that start on 16 bytes with
// stores that bypass the cache (whatever is blended there next then waits on
// memory) and rows of a pitch of 8 bytes a word at a time; from the second
// column of an odd width it takes the plain memory copy.
inline int OffsetCopyWidth(int w) { return w % 2 == 0 ? w + 1 : w + 2; }

}  // namespace platform_sdl
