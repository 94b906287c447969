#include "platform/web/browser_storage.h"

#include <emscripten.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "engine/application.h"
#include "engine/log.h"
#include "progress/player_texts.h"

namespace platform_web {
namespace {

bool g_syncing = false;
bool g_told = false;
BrowserStorage* g_storage = nullptr;  // the one that last started a hand-over

// clang-format off
EM_JS(int, JsStorageAvailable, (), { return Module.storageAvailable ? 1 : 0; });

EM_JS(void, JsSync, (), {
  FS.syncfs(false, error => Module._matchstick_storage_synced(error ? 0 : 1));
});
// clang-format on

}  // namespace

std::uint64_t Fnv1a(const std::string& bytes, std::uint64_t seed) {
  std::uint64_t h = seed;
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

bool BrowserStorage::Available() { return JsStorageAvailable() != 0; }

std::uint64_t BrowserStorage::Fingerprint() const {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> files;  // in name order
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(kDataFolder, ec)) {
    if (!entry.is_regular_file(ec)) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    files[entry.path().filename().string()] =
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::uint64_t h = 14695981039346656037ull;
  for (const auto& [name, contents] : files) h = Fnv1a(contents, Fnv1a(name + '\0', h));
  return h;
}

void BrowserStorage::KeepUp() {
  if (!Available() || g_syncing) return;
  const std::uint64_t now = Fingerprint();
  if (now == synced_) return;
  synced_ = now;
  g_syncing = true;
  g_storage = this;
  JsSync();
}

}  // namespace platform_web

extern "C" EMSCRIPTEN_KEEPALIVE void matchstick_storage_synced(int ok) {
  platform_web::g_syncing = false;
  // What changed while this one ran goes next, even with no frame to come.
  if (ok && platform_web::g_storage) platform_web::g_storage->KeepUp();
  if (ok || platform_web::g_told) return;
  // Quota or a browser that stopped letting us write: the game plays on.
  platform_web::g_told = true;
  engine::Log::Warn("storage: IndexedDB refused the data folder");
  engine::Application::ShowMessage(engine::Application::ProductName(), progress::PlayerText("storage_refused"));
}
