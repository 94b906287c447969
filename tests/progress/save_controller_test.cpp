#include "progress/save_controller.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "build_settings.h"
#include "engine/application.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/world.h"
#include "failing_file_system.h"
#include "progress/localization_manager.h"
#include "progress/save_data.h"
#include "tests/support/temp_folder.h"

namespace {

using progress::SaveController;
using progress::SaveData;

// One run of the game against a fresh data directory, with the English
// texts loaded and what the player would be shown recorded.
class SaveControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Application::SetLanguageOverride(engine::SystemLanguage::English);
    engine::Resources::SetRoots({build_settings::kGeneratedResources, build_settings::kSourceResources});
    engine::Application::SetPersistentDataPath(dir_.path().string());
    engine::Application::SetMessagePresenter(
        [this](const std::string& title, const std::string& text) { messages_.push_back({title, text}); });
    engine::Application::ResetQuit();
    engine::Log::SetQuiet(true);
    engine::Log::StartCapture();
    SaveData::UseFileSystem(files_);
    SaveData::DiscardStore();
    SaveController::player = {};
    texts_ = world_.CreateObject("LocalizationManager")->AddComponent<progress::LocalizationManager>();
  }
  void TearDown() override {
    SaveData::DiscardStore();
    SaveData::UseFileSystem(nullptr);
    SaveController::player = {};
    engine::Log::StopCapture();
    engine::Log::SetQuiet(false);
    engine::Application::ResetQuit();
    engine::Application::SetMessagePresenter(nullptr);
    engine::Application::SetLanguageOverride(std::nullopt);
  }

  // What happens when a scene holding a save controller is loaded.
  void CreateSaveController() { world_.CreateObject("SaveController")->AddComponent<SaveController>(); }
  // A later start of the game: the store is made again from the file.
  void Restart() {
    SaveData::DiscardStore();
    SaveController::player = {};
    CreateSaveController();
  }
  std::filesystem::path File() const { return dir_.path() / "Quorvel.Matchstick.savedata.json"; }
  // Return true if a line starts with start and contains part.
  bool Logged(const std::string& start, const std::string& part = "") const {
    const auto& lines = engine::Log::Captured();
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
      return line.starts_with(start) && line.find(part) != std::string::npos;
    });
  }

  TempFolder dir_{"save_controller"};
  std::shared_ptr<FailingFileSystem> files_ = std::make_shared<FailingFileSystem>();
  engine::World world_;
  progress::LocalizationManager* texts_ = nullptr;
  std::vector<std::pair<std::string, std::string>> messages_;
};

TEST_F(SaveControllerTest, FileIsNamedForCompanyAndProduct) {
  EXPECT_EQ(SaveData::FileName(),
            std::string(build_settings::kCompany) + "." + build_settings::kProduct + ".savedata.json");
}

TEST_F(SaveControllerTest, FirstStartGivesANewRecordAndWritesTheFileAtTheFirstSave) {
  SaveController::player.hints = 55;
  CreateSaveController();
  EXPECT_EQ(SaveController::player.hints, 10);
  EXPECT_EQ(SaveController::player.stars, std::vector<std::int32_t>(650, -1));
  EXPECT_FALSE(std::filesystem::exists(File()));

  SaveController::Save();
  const nlohmann::json file = nlohmann::json::parse(ReadWholeFile(File()));
  EXPECT_EQ(file["keys"], nlohmann::json::array({"player"}));
  EXPECT_EQ(nlohmann::json::parse(file["values"][0].get<std::string>())["hints"], 10);
}

TEST_F(SaveControllerTest, ProgressSurvivesARestartAndUnsavedChangesDoNot) {
  CreateSaveController();
  SaveController::player.stars[205] = 1;
  SaveController::player.hints = 4;
  SaveController::Save();
  SaveController::player.hints = 99;  // never saved

  CreateSaveController();  // the next scene
  EXPECT_EQ(SaveController::player.hints, 4);

  Restart();
  EXPECT_EQ(SaveController::player.stars[205], 1);
  EXPECT_EQ(SaveController::player.hints, 4);
  EXPECT_FALSE(engine::Application::QuitRequested());
}

class CorruptSaveFileTest : public SaveControllerTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(CorruptSaveFileTest, TellsThePlayerQuitsAndLeavesTheFileUntouched) {
  WriteWholeFile(File(), GetParam());
  CreateSaveController();

  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0].second, texts_->GetText("load_file_error"));
  EXPECT_TRUE(engine::Application::QuitRequested());
  EXPECT_NE(engine::Application::ExitCode(), 0);

  // The rest of the frame still runs and saves; none of it reaches the file.
  SaveController::player.hints = 1;
  SaveController::Save();
  EXPECT_EQ(ReadWholeFile(File()), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Files, CorruptSaveFileTest,
                         ::testing::Values("{\"keys\":[\"player\"],\"val", R"({"keys":["player"],"values":["{\"hints\":\"many\"}"]})",
                                           R"({"keys":["player"],"values":["not json"]})"));

TEST_F(SaveControllerTest, FailedWriteReportsTellsThePlayerQuitsAndKeepsThePreviousFile) {
  CreateSaveController();
  SaveController::Save();
  const std::string previous = ReadWholeFile(File());

  files_->failAt = FailingFileSystem::Step::WriteHalf;
  SaveController::player.hints = 11;
  SaveController::Save();

  EXPECT_EQ(ReadWholeFile(File()), previous);
  EXPECT_TRUE(Logged("analytics: SaveDataBase save error essage=write ",
                     " stackTrace=SaveDataBase.Save > keep the previous file as the backup"));
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0].second, texts_->GetText("save_file_error"));
  EXPECT_TRUE(engine::Application::QuitRequested());
  EXPECT_NE(engine::Application::ExitCode(), 0);
}

TEST_F(SaveControllerTest, EmptyDataDirectoryReportsAndQuitsWithoutWriting) {
  engine::Application::SetPersistentDataPath("");
  CreateSaveController();
  EXPECT_TRUE(Logged("analytics: SaveDataBase load error empty=1"));
  EXPECT_TRUE(engine::Application::QuitRequested());
  EXPECT_NE(engine::Application::ExitCode(), 0);
  EXPECT_EQ(SaveController::player.hints, 10);
  SaveController::Save();
  EXPECT_TRUE(SaveData::savedatabase().disabled());
  EXPECT_FALSE(std::filesystem::exists(SaveData::FileName()));
}

TEST_F(SaveControllerTest, MissingDataDirectoryIsMadeAtTheFirstStart) {
  engine::Application::SetPersistentDataPath((dir_.path() / "new" / "folder").string());
  CreateSaveController();
  SaveController::Save();
  EXPECT_TRUE(std::filesystem::exists(dir_.path() / "new" / "folder" / SaveData::FileName()));
  EXPECT_FALSE(engine::Application::QuitRequested());
}

}  // namespace
