// A test that builds the game's scenes headless: the resources of the build and the
// sources, a data folder of its own, the log quiet, the language back to the system's after.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "build_settings.h"
#include "engine/application.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "progress/save_data.h"
#include "tests/support/temp_folder.h"

class BuiltSceneTest : public testing::Test {
 protected:
  explicit BuiltSceneTest(const std::string& folder) : data_(folder) {}
  void SetUp() override {
    engine::Resources::SetRoots({build_settings::kGeneratedResources, build_settings::kSourceResources});
    engine::Application::SetPersistentDataPath(data_.path().string());
    progress::SaveData::DiscardStore();
    engine::Log::SetQuiet(true);
  }
  void TearDown() override {
    progress::SaveData::DiscardStore();
    engine::Log::SetQuiet(false);
    engine::Application::SetLanguageOverride(std::nullopt);
  }

  TempFolder data_;
};
