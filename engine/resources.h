// Resources loaded by path ("stages/1_1", "Localization/localization_en"),
// looked up in an ordered list of folders, and object templates registered
// as factories under a path ("Matches/matchA").
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class World;

class Resources {
 public:
  using Factory = std::function<GameObject*(World&)>;

  // Folders searched in order; a path may name a file directly or without
  // its extension (.txt, .json, .bytes, .ogg, .wav are tried in that order).
  static void SetRoots(std::vector<std::filesystem::path> roots);
  static const std::vector<std::filesystem::path>& Roots();
  // The file a resource path resolves to, or nothing.
  static std::optional<std::filesystem::path> Locate(const std::string& path);
  static std::optional<std::vector<uint8_t>> LoadBytes(const std::string& path);
  static std::optional<std::string> LoadText(const std::string& path);

  static void RegisterTemplate(const std::string& path, Factory factory);
  static bool HasTemplate(const std::string& path);
  // Build an object from the template; throws std::invalid_argument when the
  // path names no template.
  static GameObject* InstantiateTemplate(World& world, const std::string& path);
};

}  // namespace engine
