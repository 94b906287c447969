#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/math.h"

namespace board {

// One object of the board as it lay when the snapshot was taken: enough to build it again
// from its template.
struct BoardObjectState {
  long creationOrder = 0;    // objects are rebuilt in this order, so lookups by tag list
                             // them as before
  std::string templatePath;  // "Matches/matchA" ...
  std::string tag;
  bool active = true;
  engine::Vec3 position;
  float rotation = 0;
  engine::Vec3 scale{1, 1, 1};
  bool catchesPresses = true;
};

// Everything a player's lift or place changes, as it was before it: the board's objects in
// their child order (outlines in front, drawn behind), the bitmap, the tray, the counters, the marks and the header.
struct BoardSnapshot {
  std::vector<BoardObjectState> objects;
  std::map<std::string, std::string> positions;
  std::vector<std::uint64_t> curBits;
  std::vector<bool> traySpares;
  std::vector<bool> trayOutlines;
  int matchCounter = 0;
  int movingMatchCounter = 0;
  std::array<bool, 3> progress{};
  std::string header;
};

}  // namespace board
