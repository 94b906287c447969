/*
 * Finds resource files under an ordered list of root folders and builds objects from factories
 * registered by path. LoadText goes through LoadBytes, and that through Locate, which rejects
 * unsuitable paths before touching the disk; a failed lookup comes back as nullopt. Until SetRoots
 * has run the list is empty and nothing is found. Templates are a separate table, not tied to the
 * roots.
 */
#include "engine/resources.h"

#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>

#include "engine/world.h"

namespace engine {
namespace {

// Built on the first call, so another file's static initialiser can already use it.
std::vector<std::filesystem::path>& RootList() {
  static std::vector<std::filesystem::path> roots;
  return roots;
}

std::map<std::string, Resources::Factory>& Templates() {
  static std::map<std::string, Resources::Factory> templates;
  return templates;
}

bool SafeRelative(const std::string& path) {
  // Resource paths come from the game's own code and content, but never let
  // one climb out of a resource folder.
  const std::filesystem::path p(path);
  if (p.is_absolute()) return false;
  // Compares whole path parts: "a..b" passes, while "x/../y" is refused although it stays inside.
  for (const auto& part : p)
    if (part == "..") return false;
  return !path.empty();
}

}  // namespace

void Resources::SetRoots(std::vector<std::filesystem::path> roots) { RootList() = std::move(roots); }
const std::vector<std::filesystem::path>& Resources::Roots() { return RootList(); }

std::optional<std::filesystem::path> Resources::Locate(const std::string& path) {
  if (!SafeRelative(path)) return std::nullopt;
  static const char* kExtensions[] = {"", ".txt", ".json", ".bytes", ".ogg", ".wav"};
  // Folders outrank extensions: for "a", a.wav in the first folder wins over a.txt in the second.
  for (const auto& root : RootList())
    for (const char* ext : kExtensions) {
      std::filesystem::path candidate = root / (path + ext);
      // With an error code, a candidate that cannot be examined counts as no match instead of
      // throwing.
      std::error_code ec;
      if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
  return std::nullopt;
}

std::optional<std::vector<uint8_t>> Resources::LoadBytes(const std::string& path) {
  auto file = Locate(path);
  if (!file) return std::nullopt;
  std::ifstream in(*file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
  auto bytes = LoadBytes(path);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

// Registering a path again replaces its factory.
void Resources::RegisterTemplate(const std::string& path, Factory factory) { Templates()[path] = std::move(factory); }
bool Resources::HasTemplate(const std::string& path) { return Templates().count(path) != 0; }

GameObject* Resources::InstantiateTemplate(World& world, const std::string& path) {
  auto it = Templates().find(path);
  if (it == Templates().end()) throw std::invalid_argument("no object template at " + path);
  return it->second(world);
}

}  // namespace engine
