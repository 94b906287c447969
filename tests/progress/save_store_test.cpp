/*
 * Runs the save store against real files in a temporary folder and compares the exact text left on
 * disk. The fixture builds the store on the first Store() call, which also loads the file, so a
 * test puts its input file or injected failure in place before that call. Changes stay in memory
 * until Save() writes them. A file system that can be told to fail and a handler that records
 * messages let the tests check that a failure is reported and that the earlier file keeps its
 * contents.
 */
#include "progress/save_data_base.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/log.h"
#include "failing_file_system.h"
#include "tests/support/temp_folder.h"

namespace {

using progress::SaveDataBase;

// Keeps messages in the order they arrive so that tests can count them. A missing data directory
// leaves no record, because the tests here look at loads and saves only.
struct RecordingFailures : progress::SaveFailureHandler {
  std::vector<std::string> loads;
  std::vector<std::pair<std::string, std::string>> saves;
  void DataDirectoryMissing(const std::string&) override {}
  void LoadFailed(const std::string& message) override { loads.push_back(message); }
  void SaveFailed(const std::string& message, const std::string& stackTrace) override {
    saves.emplace_back(message, stackTrace);
  }
};

class SaveStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Log::SetQuiet(true); }
  void TearDown() override { engine::Log::SetQuiet(false); }

  // Creates and loads the store once, then returns the same object. After store_.reset() the next
  // call reads the file again, which shows what really reached the disk.
  SaveDataBase& Store() {
    if (!store_) {
      store_ = std::make_unique<SaveDataBase>(dir_.slashed(), "test.savedata.json", files_, failures_);
      store_->Load();
    }
    return *store_;
  }
  std::filesystem::path File() const { return dir_.path() / "test.savedata.json"; }
  std::string FileText() const { return ReadWholeFile(File()); }

  // Members are destroyed in reverse order, so the store goes before the folder that holds its
  // file. The shared pointers let a test change or inspect the helpers after handing them to the
  // store.
  TempFolder dir_{"save_store"};
  std::shared_ptr<FailingFileSystem> files_ = std::make_shared<FailingFileSystem>();
  std::shared_ptr<RecordingFailures> failures_ = std::make_shared<RecordingFailures>();
  std::unique_ptr<SaveDataBase> store_;
};

TEST_F(SaveStoreTest, WritesCompactKeysAndValuesInInsertionOrder) {
  Store().SetString("zeta", "1");
  Store().SetString("alpha", "two");
  // Setting a key again replaces its value but keeps its place, so "zeta" still comes first, now
  // with "3".
  Store().SetString("zeta", "3");
  Store().Save();
  EXPECT_EQ(FileText(), R"({"keys":["zeta","alpha"],"values":["3","two"]})");
  EXPECT_FALSE(std::filesystem::exists(File().string() + ".tmp"));
}

struct PairingCase {
  const char* file;
  std::vector<std::string> keys;
};

class PairingTest : public SaveStoreTest, public ::testing::WithParamInterface<PairingCase> {};

TEST_P(PairingTest, OnlyPairsUpToTheShorterListAreKept) {
  // The file must be written before the first Store() call, since that call does the loading.
  WriteWholeFile(File(), GetParam().file);
  EXPECT_EQ(Store().Keys(), GetParam().keys);
  // Lists of different length are tolerated: the surplus is dropped without a load failure.
  EXPECT_TRUE(failures_->loads.empty());
}

// With three keys and two values, "a" and "b" are kept and "c" is dropped. The last case shows
// that the order of the two lists and an extra member make no difference.
INSTANTIATE_TEST_SUITE_P(Files, PairingTest,
                         ::testing::Values(PairingCase{R"({"keys":["a","b","c"],"values":["1","2"]})", {"a", "b"}},
                                           PairingCase{R"({"keys":["a"],"values":["1","2","3"]})", {"a"}},
                                           PairingCase{R"({"keys":[],"values":["1"]})", {}},
                                           PairingCase{R"({"values":["1"],"keys":["a"],"extra":1})", {"a"}}));

TEST_F(SaveStoreTest, KeysLongerThanValuesPairInOrder) {
  WriteWholeFile(File(), R"({"keys":["a","b","c"],"values":["1","2"]})");
  EXPECT_EQ(Store().GetString("b", "none"), "2");
  EXPECT_FALSE(Store().ContainsKey("c"));
  EXPECT_EQ(Store().GetString("c", "none"), "none");
}

TEST_F(SaveStoreTest, TwoSetClassWithoutSaveLeaveTheFileAloneAndSaveWritesTheLast) {
  Store().SetList<int>("record", {1});
  Store().Save();
  const std::string saved = FileText();

  Store().SetList<int>("record", {2});
  Store().SetList<int>("record", {3});
  // Both later lists exist in memory only, so the file still holds the first one until the next
  // Save().
  EXPECT_EQ(FileText(), saved);

  Store().Save();
  // A list is stored as JSON text inside a JSON string, which is why its inner quotes are escaped.
  // The skipped value 2 never reaches the disk.
  EXPECT_EQ(FileText(), R"({"keys":["record"],"values":["{\"target\":[3]}"]})");
}

TEST_F(SaveStoreTest, RemoveAndClearWaitForTheNextSave) {
  Store().SetString("a", "1");
  Store().SetString("b", "2");
  Store().Save();
  const std::string saved = FileText();
  Store().Remove("a");
  EXPECT_EQ(Store().Keys(), std::vector<std::string>{"b"});
  Store().Clear();
  EXPECT_TRUE(Store().Keys().empty());
  // Removing and clearing show up in Keys() at once, yet the file still has both pairs until
  // Save() runs.
  EXPECT_EQ(FileText(), saved);
  Store().Save();
  EXPECT_EQ(FileText(), R"({"keys":[],"values":[]})");
}

TEST_F(SaveStoreTest, InvalidKeyIsRefusedAndTheStoreIsUnchanged) {
  Store().SetString("kept", "1");
  // One lambda for each operation that takes a key, readers included, so that an empty key is
  // tried on all of them.
  const std::vector<std::function<void(SaveDataBase&)>> operations{
      [](SaveDataBase& s) { s.SetString("", "x"); },       [](SaveDataBase& s) { s.GetString("", "x"); },
      [](SaveDataBase& s) { s.SetInt("", 1); },            [](SaveDataBase& s) { s.GetInt("", 1); },
      [](SaveDataBase& s) { s.SetFloat("", 1); },          [](SaveDataBase& s) { s.GetFloat("", 1); },
      [](SaveDataBase& s) { s.SetList<int>("", {1}); },    [](SaveDataBase& s) { s.GetList<int>("", {}); },
      [](SaveDataBase& s) { s.SetClass("", std::vector<int>{}); },
      [](SaveDataBase& s) { s.GetClass<std::vector<int>>("", {}); },
      [](SaveDataBase& s) { s.Remove(""); },               [](SaveDataBase& s) { s.ContainsKey(""); }};
  for (std::size_t i = 0; i < operations.size(); ++i) {
    try {
      operations[i](Store());
      // This is reached only if nothing was thrown. ADD_FAILURE does not end the test, so the
      // remaining operations are still tried.
      ADD_FAILURE() << "operation " << i << " accepted an empty key";
    } catch (const std::invalid_argument& error) {
      EXPECT_STREQ(error.what(), "invalid key!!") << "operation " << i;
    }
  }
  // The valid key is alone in the store, so no refused setter left an empty key behind.
  EXPECT_EQ(Store().Keys(), std::vector<std::string>{"kept"});
}

struct NumberCase {
  const char* stored;
  int asInt;
  float asFloat;
};

class StoredNumberTest : public SaveStoreTest, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(StoredNumberTest, ReadsDecimalTextAndZeroOtherwise) {
  Store().SetString("n", GetParam().stored);
  // The default 99 differs from every expected value, so a result of 0 shows that text which is
  // present but not a number reads as zero, not as the default.
  EXPECT_EQ(Store().GetInt("n", 99), GetParam().asInt);
  EXPECT_EQ(Store().GetFloat("n", 99.0f), GetParam().asFloat);
}

// "2.5" is not cut to 2 as an int, and "12abc" does not count as 12: the whole text must fit the
// type. 99999999999 is beyond a 32-bit int and gives 0, while a float holds it rounded.
INSTANTIATE_TEST_SUITE_P(Texts, StoredNumberTest,
                         ::testing::Values(NumberCase{"42", 42, 42.0f}, NumberCase{"-7", -7, -7.0f},
                                           NumberCase{"2.5", 0, 2.5f}, NumberCase{"abc", 0, 0.0f},
                                           NumberCase{"", 0, 0.0f}, NumberCase{"12abc", 0, 0.0f},
                                           NumberCase{"99999999999", 0, 99999999999.0f}));

TEST_F(SaveStoreTest, NumbersComeBackExactlyAndAbsentKeysGiveTheDefault) {
  // The smallest int is written as a subtraction because 2147483648 does not fit an int literal.
  Store().SetInt("i", -2147483647 - 1);
  Store().SetFloat("f", 0.1f);
  EXPECT_EQ(Store().GetInt("i", 0), -2147483647 - 1);
  // Exact equality is intended: the stored text must carry enough digits to give back the same
  // float.
  EXPECT_EQ(Store().GetFloat("f", 0), 0.1f);
  EXPECT_EQ(Store().GetInt("absent", 5), 5);
  EXPECT_EQ(Store().GetFloat("absent", 5.5f), 5.5f);
}

TEST_F(SaveStoreTest, ListsAreStoredUnderTarget) {
  Store().SetList<std::string>("names", {"a", "b"});
  EXPECT_EQ(Store().GetString("names", ""), R"({"target":["a","b"]})");
  EXPECT_EQ(Store().GetList<std::string>("names", {}), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(Store().GetList<int>("absent", {7}), std::vector<int>{7});
}

TEST_F(SaveStoreTest, InvalidUtf8InAStoredTextDoesNotStopTheSave) {
  // The byte 0xff can never occur in UTF-8, so it cannot be written to JSON as it stands.
  Store().SetString("version", "1.0\xff");
  Store().Save();
  EXPECT_TRUE(failures_->saves.empty());
  // Dropping the store makes the next Store() call load the saved file. The bad byte comes back as
  // U+FFFD, the three bytes EF BF BD.
  store_.reset();
  EXPECT_EQ(Store().GetString("version", ""), "1.0\xef\xbf\xbd");
}

TEST_F(SaveStoreTest, LeftoverTemporaryFileFromACrashIsReplaced) {
  WriteWholeFile(File().string() + ".tmp", "half a file");
  Store().SetString("a", "1");
  Store().Save();
  EXPECT_EQ(FileText(), R"({"keys":["a"],"values":["1"]})");
  EXPECT_FALSE(std::filesystem::exists(File().string() + ".tmp"));
}

// The name becomes part of the test's name, where GoogleTest accepts only letters, digits and
// underscores.
struct CorruptFileCase {
  const char* name;
  std::string contents;
};

class CorruptFileTest : public SaveStoreTest, public ::testing::WithParamInterface<CorruptFileCase> {};

TEST_P(CorruptFileTest, IsReportedAndNeverOverwritten) {
  WriteWholeFile(File(), GetParam().contents);
  EXPECT_TRUE(Store().Keys().empty());
  ASSERT_EQ(failures_->loads.size(), 1u);

  // After a failed load the store is disabled: setting and saving must leave the damaged file byte
  // for byte as it was, so that its contents are not lost.
  Store().SetString("new", "state");
  Store().Save();
  EXPECT_EQ(FileText(), GetParam().contents);
  EXPECT_TRUE(Store().disabled());
}

// A missing list is an error here, unlike a list that is merely shorter. In the last case 0xc3
// opens a two-byte sequence, but 0x28 is no continuation byte.
INSTANTIATE_TEST_SUITE_P(
    Files, CorruptFileTest,
    ::testing::Values(CorruptFileCase{"Empty", ""},
                      CorruptFileCase{"NotJson", "player progress"},
                      CorruptFileCase{"Truncated", R"({"keys":["player"],"values":["{\"hints\":3)"},
                      CorruptFileCase{"Array", R"(["player"])"},
                      CorruptFileCase{"NoValues", R"({"keys":["player"]})"},
                      CorruptFileCase{"KeysNotAList", R"({"keys":"player","values":[]})"},
                      CorruptFileCase{"NumberAmongTexts", R"({"keys":[1],"values":["x"]})"},
                      CorruptFileCase{"InvalidUtf8", "{\"keys\":[\"\xc3\x28\"],\"values\":[\"x\"]}"}),
    [](const ::testing::TestParamInfo<CorruptFileCase>& info) { return info.param.name; });

TEST_F(SaveStoreTest, UnreadableFileIsReportedAndNeverOverwritten) {
  WriteWholeFile(File(), R"({"keys":["a"],"values":["1"]})");
  files_->failAt = FailingFileSystem::Step::Read;
  // Called for its effect: the first call loads the file and meets the injected read failure.
  Store();
  ASSERT_EQ(failures_->loads.size(), 1u);
  // With reading restored, the unchanged file is due to the earlier failed load and not to a
  // failure still being injected.
  files_->failAt = FailingFileSystem::Step::None;
  Store().Save();
  EXPECT_EQ(FileText(), R"({"keys":["a"],"values":["1"]})");
}

TEST_F(SaveStoreTest, StoredRecordThatIsNotJsonIsReportedLikeABadFile) {
  WriteWholeFile(File(), R"({"keys":["record"],"values":["{broken"]})");
  // The file itself is valid, so the fault appears only when the record is parsed. The caller gets
  // the default {4} and one load failure is recorded.
  EXPECT_EQ(Store().GetClass<std::vector<int>>("record", {4}), std::vector<int>{4});
  EXPECT_EQ(failures_->loads.size(), 1u);
  Store().Save();
  EXPECT_EQ(FileText(), R"({"keys":["record"],"values":["{broken"]})");
}

class FailedWriteTest : public SaveStoreTest, public ::testing::WithParamInterface<FailingFileSystem::Step> {};

TEST_P(FailedWriteTest, KeepsThePreviousFileAndReportsTheStep) {
  Store().SetString("stage", "1");
  Store().Save();
  const std::string previous = FileText();

  // The first save went through, so there is a good file to lose. The failing save of "2" must
  // leave the one with "1".
  files_->failAt = GetParam();
  Store().SetString("stage", "2");
  Store().Save();
  EXPECT_EQ(FileText(), previous);
  ASSERT_EQ(failures_->saves.size(), 1u);
  // The second element is the stack trace, which must name the place of the failure.
  EXPECT_NE(failures_->saves[0].second.find("SaveDataBase.Save > "), std::string::npos);

  // The game is quitting: nothing more is written, even once the disk recovers.
  files_->failAt = FailingFileSystem::Step::None;
  Store().Save();
  EXPECT_EQ(FileText(), previous);
}

INSTANTIATE_TEST_SUITE_P(Steps, FailedWriteTest,
                         ::testing::Values(FailingFileSystem::Step::WriteHalf, FailingFileSystem::Step::Replace));

}  // namespace
