// The game tests save the player record (the Game scene applies the sound
// switch, which saves); keep those saves in a folder of the run's own.
#include <gtest/gtest.h>

#include <memory>

#include "engine/application.h"
#include "tests/support/temp_folder.h"

namespace game_test {
namespace {

class DataFolderEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    folder_ = std::make_unique<TempFolder>("game_tests_data");
    engine::Application::SetPersistentDataPath(folder_->path().string());
  }
  void TearDown() override { folder_.reset(); }

 private:
  std::unique_ptr<TempFolder> folder_;
};

const auto* const kRegistered = testing::AddGlobalTestEnvironment(new DataFolderEnvironment);

}  // namespace
}  // namespace game_test
