/*
 * Builds a temporary resource folder and makes it the engine's first root, then writes stage files
 * and titles into it by level and stage number. The roots are shared by the whole process, so
 * objects that overlap must be destroyed in reverse order for the right roots to return.
 */
#include "stage_resources.h"

#include <fstream>

#include "build_settings.h"
#include "engine/resources.h"

namespace game_test {

StageResources::StageResources() {
  std::filesystem::create_directories(root_ / "stages");
  // The clear flow reports to the game services, whose ids are in the app configuration.
  std::filesystem::copy_file(std::filesystem::path(build_settings::kSourceResources) / "AppConfig.json",
                             root_ / "AppConfig.json");
  savedRoots_ = engine::Resources::Roots();
  engine::Resources::SetRoots({root_.path(), build_settings::kGeneratedResources});
}

StageResources::~StageResources() { engine::Resources::SetRoots(savedRoots_); }

void StageResources::Write(int level, int stage, const std::vector<std::uint8_t>& bytes) {
  // Level 2, stage 14 becomes "2_14". Binary mode keeps newline bytes in a record from being
  // translated.
  std::ofstream out(root_.path() / "stages" / (std::to_string(level) + "_" + std::to_string(stage)), std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void StageResources::Write(int level, int stage, const board::Stage& record) {
  Write(level, stage, board::EncodeStage(record));
}

void StageResources::WriteTitle(int level, int stage, const std::string& suffix, const std::string& text) {
  // The unnamed stream closes when the statement ends, so the title can be read on return.
  std::ofstream(root_.path() / "stages" / (std::to_string(level) + "_" + std::to_string(stage) + suffix)) << text;
}

}  // namespace game_test
