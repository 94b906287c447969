// Finding a font file through fontconfig: one that covers Japanese, so both
// languages of the game draw with the same face.
#pragma once

#include <optional>
#include <string>

namespace platform_sdl {

struct FontFile {
  std::string path;
  int index = 0;  // face inside a collection (.ttc)
  bool coversJapanese = false;
};

// The best font for Japanese text; when none covers Japanese, the system's
// default font (coversJapanese false); nothing when fontconfig finds no font.
std::optional<FontFile> FindGameFont();

}  // namespace platform_sdl
