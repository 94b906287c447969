/*
 * Reads the stage resources in SHIPPED_STAGES_DIR into pairs of file name and decoded stage, in
 * whatever order the folder is listed.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "board/core/stage.h"

namespace board::testing {

// The game's own stages, named by file ("1_1" .. "6_50"), read from the resources.
inline std::vector<std::pair<std::string, Stage>> ShippedStages() {
  std::vector<std::pair<std::string, Stage>> stages;
  const std::regex name("[0-9]+_[0-9]+");
  for (const auto& entry : std::filesystem::directory_iterator(SHIPPED_STAGES_DIR)) {
    const std::string file = entry.path().filename().string();
    // The whole name has to match, so a file such as 1_1.txt is passed over before any decoding.
    if (!std::regex_match(file, name)) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    stages.emplace_back(file, *DecodeStage(bytes).stage);
  }
  return stages;
}

}  // namespace board::testing
