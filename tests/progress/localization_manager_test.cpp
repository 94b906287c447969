/*
 * Checks how encrypted localization tables are chosen, decrypted and parsed, first with the tables
 * the build makes and then with small ones the tests write. The language override and the resource
 * roots are static engine settings, so scope objects set them for one test and undo them
 * afterwards. A manager loads its table while it is being added to an object, so the settings and
 * the table file must be in place before that call, and a failed load surfaces there as an
 * exception.
 */
#include "progress/localization_manager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include "build_settings.h"
#include "engine/application.h"
#include "engine/resources.h"
#include "engine/world.h"
#include "progress/localization_keys.h"

namespace {

namespace fs = std::filesystem;
using engine::SystemLanguage;
using progress::LocalizationManager;

// Holds a language override for one scope. The destructor clears the override and does not bring
// back an earlier one, so these scopes must not be nested.
class LanguageScope {
 public:
  explicit LanguageScope(SystemLanguage language) { engine::Application::SetLanguageOverride(language); }
  ~LanguageScope() { engine::Application::SetLanguageOverride(std::nullopt); }
};

// Swaps the resource roots and puts the earlier list back at the end. saved_ is filled in the
// initializer list, before the body replaces the roots; the other order would save the new list.
class RootsScope {
 public:
  explicit RootsScope(std::vector<fs::path> roots) : saved_(engine::Resources::Roots()) {
    engine::Resources::SetRoots(std::move(roots));
  }
  ~RootsScope() { engine::Resources::SetRoots(saved_); }

 private:
  std::vector<fs::path> saved_;
};

LocalizationManager* CreateManager(engine::World& world) {
  return world.CreateObject("LocalizationManager")->AddComponent<LocalizationManager>();
}

struct LanguageCase {
  SystemLanguage language;
  const char* fileName;
};

class FileNameTest : public ::testing::TestWithParam<LanguageCase> {};

// Chinese, Korean, French and Unknown are expected to fall back to the English table.
TEST_P(FileNameTest, OnlyJapaneseGetsTheJapaneseTable) {
  LanguageScope scope(GetParam().language);
  EXPECT_EQ(LocalizationManager::GetLocalizationFileName(), GetParam().fileName);
}

INSTANTIATE_TEST_SUITE_P(Languages, FileNameTest,
                         ::testing::Values(LanguageCase{SystemLanguage::Japanese, "localization_ja"},
                                           LanguageCase{SystemLanguage::English, "localization_en"},
                                           LanguageCase{SystemLanguage::Chinese, "localization_en"},
                                           LanguageCase{SystemLanguage::Korean, "localization_en"},
                                           LanguageCase{SystemLanguage::French, "localization_en"},
                                           LanguageCase{SystemLanguage::Unknown, "localization_en"}));

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class ShippedTableTest : public ::testing::TestWithParam<std::pair<SystemLanguage, const char*>> {};

TEST_P(ShippedTableTest, BuiltResourceHoldsTheSourceTextsOfEveryKey) {
  LanguageScope language(GetParam().first);
  RootsScope roots({build_settings::kGeneratedResources, build_settings::kSourceResources});
  engine::World world;
  LocalizationManager* manager = CreateManager(world);

  const nlohmann::json source = nlohmann::json::parse(
      ReadFile(fs::path(build_settings::kSourceResources) / "Localization/src" / GetParam().second));
  // Equal counts, together with the lookup of each key below, rule out extra entries in the table
  // as well as missing ones.
  EXPECT_EQ(manager->dic.size(), Quorvel::kLocalizationKeys.size());
  for (const Quorvel::LocalizationKey& key : Quorvel::kLocalizationKeys) {
    EXPECT_EQ(manager->GetText(std::string(key.name)), source.at(std::string(key.name)).get<std::string>());
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedTableTest,
                         ::testing::Values(std::pair{SystemLanguage::English, "localization_en.json"},
                                           std::pair{SystemLanguage::Japanese, "localization_ja.json"}));

// A resource folder of its own, holding one table the test writes.
class TableFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folders.
    root_ = fs::temp_directory_path() / ("localization_test_" + std::to_string(::getpid()));
    fs::create_directories(root_ / "Localization");
    roots_ = std::make_unique<RootsScope>(std::vector<fs::path>{root_});
  }
  void TearDown() override {
    roots_.reset();
    fs::remove_all(root_);
  }
  void WriteTable(const Quorvel::Bytes& bytes) {
    // The name has no extension and must match what GetLocalizationFileName gives for English, the
    // language fixed by language_.
    std::ofstream out(root_ / "Localization/localization_en", std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  LanguageScope language_{SystemLanguage::English};
  fs::path root_;
  std::unique_ptr<RootsScope> roots_;
  engine::World world_;
};

TEST_F(TableFixture, PlaintextOfWholeBlocksStillParses) {
  // The zero tail is then one whole block after the padding block is removed.
  std::string json = R"({"k":"v"})";
  while (json.size() % 16 != 0) json.insert(json.size() - 2, "v");
  // The starting text has 9 characters, and the loop adds 7 more v before the closing quote and
  // brace, which gives 16 characters and a value of 8 v.
  ASSERT_EQ(json.size(), 16u);
  WriteTable(LocalizationManager::EncryptLocalizeFile(json));

  LocalizationManager* manager = CreateManager(world_);
  EXPECT_EQ(manager->GetText("k"), "vvvvvvvv");
}

TEST_F(TableFixture, MissingKeyThrowsWithoutAFallback) {
  WriteTable(LocalizationManager::EncryptLocalizeFile(R"({"present":"yes"})"));
  LocalizationManager* manager = CreateManager(world_);
  EXPECT_THROW(manager->GetText("absent"), std::out_of_range);
}

TEST_F(TableFixture, MissingResourceFailsSetup) {
  EXPECT_THROW(CreateManager(world_), std::runtime_error);
}

struct BadTableCase {
  const char* name;
  Quorvel::Bytes bytes;
};

class BadTableTest : public TableFixture, public ::testing::WithParamInterface<BadTableCase> {};

// The component stays on the object although its setup threw, which is why GetComponent can still
// find it and the test can look at dic.
TEST_P(BadTableTest, FailsSetupAndLeavesTheTableEmpty) {
  WriteTable(GetParam().bytes);
  engine::GameObject* object = world_.CreateObject("LocalizationManager");
  EXPECT_ANY_THROW(object->AddComponent<LocalizationManager>());
  LocalizationManager* manager = object->GetComponent<LocalizationManager>();
  ASSERT_NE(manager, nullptr);
  EXPECT_TRUE(manager->dic.empty());
}

// NumberValue has a good entry before the bad one, so it shows that a is not kept when c is
// refused. NotJson decrypts to an object that breaks off in the middle. PlainJsonNotEncrypted is 2
// bytes long, less than one 16-byte AES block.
INSTANTIATE_TEST_SUITE_P(
    Tables, BadTableTest,
    ::testing::Values(BadTableCase{"NotAnObject", LocalizationManager::EncryptLocalizeFile(R"(["a","b"])")},
                      BadTableCase{"NumberValue",
                                   LocalizationManager::EncryptLocalizeFile(R"({"a":"b","c":1})")},
                      BadTableCase{"NotJson", LocalizationManager::EncryptLocalizeFile(R"({"a":)")},
                      BadTableCase{"PlainJsonNotEncrypted", Quorvel::Bytes{'{', '}'}},
                      BadTableCase{"WrongKey", Quorvel::AesCryptography::Encrypt(
                                                   Quorvel::Bytes{'{', '}'}, "another key entirely 0123456789",
                                                   "another vector!!")}),
    [](const ::testing::TestParamInfo<BadTableCase>& info) { return info.param.name; });

}  // namespace
