/*
 * Runs the real packing program through the shell and judges it by its exit code, its error output
 * and the files it leaves. Each test writes an English and a Japanese source into a private
 * folder, runs the program on both and then looks into the separate output folder. A good pair
 * must decrypt back to the same JSON, and a bad one must leave that folder empty.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "progress/localization_file.h"
#include "progress/localization_keys.h"

namespace {

namespace fs = std::filesystem;

// The same key and initialization vector go to the program and to DecryptTextTable, so the round
// trip works only while both sides use this pair.
constexpr const char* kKey = "Ab3De6Gh9Jk2Mn5Pq8St1Vw4Yz7Bc0Ef";
constexpr const char* kIv = "Hi3Kl6No9Qr2Tu5W";

class TextpackProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time apart. An earlier process may
    // have had the same id, so leftovers are removed first.
    dir_ = fs::temp_directory_path() / ("textpack_test_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "out");
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path WriteSource(const std::string& name, const std::string& json) {
    const fs::path path = dir_ / name;
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the program reads it.
    std::ofstream(path, std::ios::binary) << json;
    return path;
  }

  int Run(const fs::path& en, const fs::path& ja) {
    const std::string command = std::string(TEXTPACK_PROGRAM) + " --key " + kKey + " --iv " + kIv +
                                " --output-dir " + (dir_ / "out").string() + " " + en.string() + " " +
                                ja.string() + " 2>" + (dir_ / "stderr").string();
    const int status = std::system(command.c_str());
    // std::system returns a wait status, not an exit code; on Linux an exit code of 1 arrives as
    // 256. An abnormal end becomes -1, which matches neither 0 nor 1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // A file that cannot be opened reads as an empty string.
  std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  fs::path dir_;
};

std::string Table(const std::string& prefix) {
  nlohmann::ordered_json table = nlohmann::ordered_json::object();
  for (const Quorvel::LocalizationKey& key : Quorvel::kLocalizationKeys) {
    // Prefix and key name make each text different, so a value packed under the wrong key would be
    // noticed.
    std::string text = prefix + std::string(key.name);
    for (int i = 0; i < key.argumentCount; ++i) text += " {" + std::to_string(i) + "}";
    table[std::string(key.name)] = text;
  }
  return table.dump(2);
}

TEST_F(TextpackProgramTest, PacksEachSourceIntoATableThatDecryptsBack) {
  const fs::path en = WriteSource("localization_en.json", Table("en "));
  const fs::path ja = WriteSource("localization_ja.json", Table("日本語 "));
  ASSERT_EQ(Run(en, ja), 0) << Read(dir_ / "stderr");

  for (const auto& [source, output] : {std::pair{en, "localization_en"}, std::pair{ja, "localization_ja"}}) {
    const std::string packed = Read(dir_ / "out" / output);
    const std::string json =
        Quorvel::DecryptTextTable(Quorvel::Bytes(packed.begin(), packed.end()), kKey, kIv);
    // Comparing parsed values ignores indentation and key order, which packing may change.
    EXPECT_EQ(nlohmann::json::parse(json), nlohmann::json::parse(Read(source))) << output;
  }
}

TEST_F(TextpackProgramTest, RefusesMismatchedLanguagesAndWritesNothing) {
  nlohmann::ordered_json japanese = nlohmann::ordered_json::parse(Table("日本語 "));
  japanese["review_msg5"] = "ヒントをプレゼント！";
  const fs::path en = WriteSource("localization_en.json", Table("en "));
  const fs::path ja = WriteSource("localization_ja.json", japanese.dump());

  EXPECT_EQ(Run(en, ja), 1);
  // The English source is valid by itself, yet it must not be written either: both languages are
  // packed or neither is.
  EXPECT_TRUE(fs::is_empty(dir_ / "out"));
  const std::string message = Read(dir_ / "stderr");
  EXPECT_NE(message.find("localization_ja.json: \"review_msg5\" uses placeholders {}"), std::string::npos)
      << message;
}

TEST_F(TextpackProgramTest, ANumberTooLargeForTheLibraryIsAPlainErrorNotACrash) {
  const fs::path en = WriteSource("localization_en.json", "{\"top_bonus\": 1e999}");
  const fs::path ja = WriteSource("localization_ja.json", Table("日本語 "));

  // Exit code 1 is the program's own refusal; an uncaught exception would end it differently.
  EXPECT_EQ(Run(en, ja), 1);
  EXPECT_TRUE(fs::is_empty(dir_ / "out"));
  EXPECT_NE(Read(dir_ / "stderr").find("localization_en.json: cannot be read"), std::string::npos)
      << Read(dir_ / "stderr");
}

}  // namespace
