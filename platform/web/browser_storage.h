// The data folder (save, its backup, preferences) kept in IndexedDB. The
// game writes its files as on disk (a whole new copy, then a rename over the
// old one); whenever the folder's contents differ from what IndexedDB last
// took, the changed files are handed over in one IndexedDB transaction,
// which lands whole or not at all. So a reload at any moment finds the
// folder as it was after some whole write.
#pragma once

#include <cstdint>
#include <string>

namespace platform_web {

inline constexpr const char* kDataFolder = "/data";

class BrowserStorage {
 public:
  // Hand the folder to IndexedDB if it changed and no hand-over is under
  // way (one is started again when that one ends). Call after every frame.
  void KeepUp();
  // Whether the page could open IndexedDB at start (set by the page).
  static bool Available();

 private:
  std::uint64_t Fingerprint() const;
  std::uint64_t synced_ = 0;
};

// A 64-bit FNV-1a hash of bytes, continuing from seed.
std::uint64_t Fnv1a(const std::string& bytes, std::uint64_t seed);

}  // namespace platform_web
