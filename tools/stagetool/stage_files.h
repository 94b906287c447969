#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace stagetool {

// A stage resource in a directory: its file and its 1-based level and stage numbers.
struct StageFile {
  std::filesystem::path path;
  int level = 0;
  int stage = 0;
};

// Return the stage resources of a directory (files named L_S), by level then stage.
std::vector<StageFile> ListStageFiles(const std::filesystem::path& dir);

// Return the resource name of a stage: "L_S".
std::string StageName(int level, int stage);

// Return the path of a stage's title resource for "en" or "jp".
std::filesystem::path TitlePath(const std::filesystem::path& dir, int level, int stage, const std::string& language);

// Read a whole file; nothing when it cannot be read.
std::optional<std::vector<std::uint8_t>> ReadBytes(const std::filesystem::path& path);

// Write a whole file; false when it cannot be written.
bool WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

// Split a title resource at its commas.
std::vector<std::string> SplitTitle(const std::string& text);

}  // namespace stagetool
