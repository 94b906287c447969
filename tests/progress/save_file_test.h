// A save file in a folder of its own, and the starts of the game that read it: for the records
// kept beside the player record.
#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/application.h"
#include "engine/log.h"
#include "engine/world.h"
#include "failing_file_system.h"
#include "progress/save_controller.h"
#include "progress/save_data.h"
#include "tests/support/temp_folder.h"

namespace save_file_test {

using progress::SaveController;
using progress::SaveData;

class SaveFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Application::SetPersistentDataPath(dir_.path().string());
    engine::Application::ResetQuit();
    engine::Log::SetQuiet(true);
    SaveData::UseFileSystem(std::make_shared<FailingFileSystem>());
    SaveData::DiscardStore();
    SaveController::player = {};
  }
  void TearDown() override {
    SaveData::DiscardStore();
    SaveData::UseFileSystem(nullptr);
    SaveController::player = {};
    engine::Log::SetQuiet(false);
    engine::Application::ResetQuit();
  }
  // A start of the game: the store read again from the file, the player record loaded.
  void Restart() {
    SaveData::DiscardStore();
    SaveController::player = {};
    world_.CreateObject("SaveController")->AddComponent<SaveController>();
  }
  std::filesystem::path File() const { return dir_.path() / SaveData::FileName(); }
  nlohmann::json FileJson() const { return nlohmann::json::parse(ReadWholeFile(File())); }
  // The file's entries as key -> stored text.
  std::map<std::string, std::string> Entries() const {
    const nlohmann::json file = FileJson();
    std::map<std::string, std::string> entries;
    for (std::size_t i = 0; i < file["keys"].size(); ++i) entries[file["keys"][i]] = file["values"][i];
    return entries;
  }

  TempFolder dir_{"save_file"};
  engine::World world_;
};

// A player record as a build from before the puzzle of the day wrote it.
constexpr const char* kOldPlayer =
    R"({"levelOpen":[true,true,true,true,true,true],"stars":[1,1,-1],"isReview":false,"isSoundOn":false,)"
    R"("isFirst":false,"hints":7,"waitDelta":300,"exitTimeStr":"2026-12-20 10:00:00 +0000","startTimeStr":"",)"
    R"("clearCount":3,"stageVersion":"1.0","curVersion":"1.0"})";

}  // namespace save_file_test

using save_file_test::SaveFileTest;
using save_file_test::kOldPlayer;
