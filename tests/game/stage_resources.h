// Stage resources written to a folder of their own for one test, searched before the game's
// generated resources (the text tables), and the language the test runs in.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "board/core/stage.h"
#include "engine/application.h"
#include "tests/support/temp_folder.h"

namespace game_test {

class StageResources {
 public:
  StageResources();
  ~StageResources();
  StageResources(const StageResources&) = delete;
  StageResources& operator=(const StageResources&) = delete;

  // Write stage L_S (bytes, or an encoded record) and optionally its title texts.
  void Write(int level, int stage, const std::vector<std::uint8_t>& bytes);
  void Write(int level, int stage, const board::Stage& record);
  void WriteTitle(int level, int stage, const std::string& suffix, const std::string& text);

 private:
  TempFolder root_{"game_stages"};
  std::vector<std::filesystem::path> savedRoots_;
};

// Run the test in a language and go back to no override afterwards.
class LanguageScope {
 public:
  explicit LanguageScope(engine::SystemLanguage language) { engine::Application::SetLanguageOverride(language); }
  ~LanguageScope() { engine::Application::SetLanguageOverride(std::nullopt); }
};

}  // namespace game_test
