/*
 * Compares the texts built into the program with the shipped tables in both languages, then takes
 * the tables away and checks what the player is shown instead. A table text comes first, then the
 * built-in copy, and last the key itself.
 */
#include "progress/player_texts.h"

#include <gtest/gtest.h>

#include "build_settings.h"
#include "engine/application.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "progress/localization_keys.h"
#include "progress/localization_manager.h"

namespace progress {
namespace {

class PlayerTextsTest : public ::testing::Test {
 protected:
  void TearDown() override {
    engine::Application::SetLanguageOverride(std::nullopt);
    engine::Resources::SetRoots({});
    engine::Log::SetQuiet(false);
  }
};

TEST_F(PlayerTextsTest, BuiltInCopiesReadAsTheTablesDoAndStandInWhenTheTableIsMissing) {
  for (const auto language : {engine::SystemLanguage::English, engine::SystemLanguage::Japanese}) {
    engine::Application::SetLanguageOverride(language);
    engine::Resources::SetRoots({build_settings::kGeneratedResources});
    LocalizationManager table;
    table.Setup();
    int builtIns = 0;
    for (const Quorvel::LocalizationKey& key : Quorvel::kLocalizationKeys) {
      const std::string name(key.name);
      const std::string builtIn = BuiltInText(name);
      // An empty result marks a key without a built-in copy.
      if (builtIn.empty()) continue;
      ++builtIns;
      EXPECT_EQ(builtIn, table.GetText(name)) << name;
      EXPECT_EQ(PlayerText(name), table.GetText(name)) << name;
    }
    // Without this count the loop would also pass if BuiltInText returned nothing for every key.
    EXPECT_EQ(builtIns, 5);

    engine::Log::SetQuiet(true);
    // With no roots the table cannot be found, which forces the fallback.
    engine::Resources::SetRoots({});
    // The expected text is made by hand: the 3 characters of {0} give way to the first argument.
    EXPECT_EQ(PlayerText("game_file_error", {"AppConfig"}), BuiltInText("game_file_error").replace(
                                                                BuiltInText("game_file_error").find("{0}"), 3, "AppConfig"));
    EXPECT_EQ(PlayerText("thanks_title"), "thanks_title") << "no built-in copy: the key itself";
  }
}

}  // namespace
}  // namespace progress
