#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/soundgen/ogg_file.h"
#include "tools/soundgen/signal.h"

namespace soundgen {

// One file the renderer writes: its name in the Sounds folder and how to make it.
struct Clip {
  std::string fileName;  // e.g. "se_move.ogg"
  bool loops;            // music: the last sample runs on into the first
  float quality;         // of its Ogg Vorbis file
  std::function<Signal()> render;
};

// Return every clip the game ships, effects first, then the music.
std::vector<Clip> AllClips();

}  // namespace soundgen
