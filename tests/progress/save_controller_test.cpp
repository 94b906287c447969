/*
 * Tests the life of the save file: first start, save, restart, failed write, and recovery from a
 * file that cannot be read. Creating a SaveController loads SaveController::player from the
 * SaveData store, and Save writes it back, with the previous file kept as the backup. Each test
 * has its own folder, a file system that can be told to fail at a chosen step, and presenters that
 * record what the player is told or asked. The store, the player and the engine settings are
 * shared by the whole process, so SetUp replaces them and TearDown puts them back. Most recovery
 * tests follow one pattern: save twice, damage a file, restart, then look at the hints and the
 * folder.
 */
#include "progress/save_controller.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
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
    // The presenter holds a pointer to this fixture, so TearDown has to remove it before messages_
    // is gone.
    engine::Application::SetMessagePresenter(
        [this](const std::string& title, const std::string& text) { messages_.push_back({title, text}); });
    engine::Application::ResetQuit();
    engine::Log::SetQuiet(true);
    engine::Log::StartCapture();
    SaveData::UseFileSystem(files_);
    // A store left by an earlier test would still hold that test's data; dropping it makes the
    // next load read this test's folder.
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
    // Both steps are needed: with the store kept, the controller would load from memory, and with
    // the player kept, a load that did nothing could pass for a good one.
    SaveData::DiscardStore();
    SaveController::player = {};
    CreateSaveController();
  }
  // Written out, not taken from SaveData::FileName(), so a change of name that would part players
  // from their saves makes tests fail. It has to follow any intended change of the company or
  // product setting.
  std::filesystem::path File() const { return dir_.path() / "Quorvel.Matchstick.savedata.json"; }
  // Return true if a line starts with start and contains part.
  bool Logged(const std::string& start, const std::string& part = "") const {
    const auto& lines = engine::Log::Captured();
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
      return line.starts_with(start) && line.find(part) != std::string::npos;
    });
  }

  TempFolder dir_{"save_controller"};
  // Shared with SaveData, and kept here so that a test can set failAt in the middle of a run.
  std::shared_ptr<FailingFileSystem> files_ = std::make_shared<FailingFileSystem>();
  engine::World world_;
  // Owned by world_; tests use it to look up the expected messages instead of repeating their
  // wording.
  progress::LocalizationManager* texts_ = nullptr;
  std::vector<std::pair<std::string, std::string>> messages_;
};

TEST_F(SaveControllerTest, FileIsNamedForCompanyAndProduct) {
  EXPECT_EQ(SaveData::FileName(),
            std::string(build_settings::kCompany) + "." + build_settings::kProduct + ".savedata.json");
}

TEST_F(SaveControllerTest, FirstStartGivesANewRecordAndWritesTheFileAtTheFirstSave) {
  // Any value other than the default will do: it shows that creating the controller replaces the
  // player.
  SaveController::player.hints = 55;
  CreateSaveController();
  EXPECT_EQ(SaveController::player.hints, 10);
  EXPECT_EQ(SaveController::player.stars, std::vector<std::int32_t>(650, -1));
  EXPECT_FALSE(std::filesystem::exists(File()));

  SaveController::Save();
  const nlohmann::json file = nlohmann::json::parse(ReadWholeFile(File()));
  EXPECT_EQ(file["keys"], nlohmann::json::array({"player"}));
  // Each entry of values is itself JSON held in a string, so the record takes a second parse.
  EXPECT_EQ(nlohmann::json::parse(file["values"][0].get<std::string>())["hints"], 10);
}

TEST_F(SaveControllerTest, ProgressSurvivesARestartAndUnsavedChangesDoNot) {
  CreateSaveController();
  SaveController::player.stars[205] = 1;
  SaveController::player.hints = 4;
  SaveController::Save();
  SaveController::player.hints = 99;  // never saved

  // The store is not discarded here, so this load comes from memory. It still brings back the 4
  // hints saved last and drops the 99, as Save alone moves the player into the store.
  CreateSaveController();  // the next scene
  EXPECT_EQ(SaveController::player.hints, 4);

  Restart();
  EXPECT_EQ(SaveController::player.stars[205], 1);
  EXPECT_EQ(SaveController::player.hints, 4);
  EXPECT_FALSE(engine::Application::QuitRequested());
}

class CorruptSaveFileTest : public SaveControllerTest, public ::testing::WithParamInterface<std::string> {};

// With no backup and no window there is nothing to restore and nobody to ask, so the game reports
// and quits. The file stays as it was, byte for byte, for the player to rescue.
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

// The damage sits at different depths: the outer text cut short, a record that is not JSON, a
// field of the wrong type, and files that parse but hold no usable player record.
INSTANTIATE_TEST_SUITE_P(Files, CorruptSaveFileTest,
                         ::testing::Values("{\"keys\":[\"player\"],\"val", R"({"keys":["player"],"values":["{\"hints\":\"many\"}"]})",
                                           R"({"keys":["player"],"values":["not json"]})",
                                           // No player record is no save: read as a new game, its
                                           // saves would soon be copied over the backup.
                                           R"({"keys":[],"values":[]})", R"({"keys":["player"],"values":["{}"]})",
                                           R"({"keys":["player"],"values":["[]"]})"));

TEST_F(SaveControllerTest, FailedWriteReportsTellsThePlayerQuitsAndKeepsThePreviousFile) {
  CreateSaveController();
  SaveController::Save();
  const std::string previous = ReadWholeFile(File());

  // Set only after a good save, so that there is a previous file to lose.
  files_->failAt = FailingFileSystem::Step::WriteHalf;
  SaveController::player.hints = 11;
  SaveController::Save();

  EXPECT_EQ(ReadWholeFile(File()), previous);
  // The step named is the making of the backup, which comes before the save file is touched. That
  // is why the file still holds its previous text.
  EXPECT_TRUE(Logged("analytics: SaveDataBase save error essage=write ",
                     " stackTrace=SaveDataBase.Save > keep the previous file as the backup"));
  ASSERT_EQ(messages_.size(), 1u);
  // The player is told why: the text with the failed step and its cause.
  const std::string pattern = texts_->GetText("save_file_error");
  // The message is checked around its slot: the text before {0}, the failed step and its cause,
  // then the text after it, where + 3 skips the three characters of the slot. The part between
  // step and cause is left open.
  const std::size_t slot = pattern.find("{0}");
  ASSERT_NE(slot, std::string::npos) << pattern;
  EXPECT_TRUE(messages_[0].second.starts_with(pattern.substr(0, slot) + "write ") &&
              messages_[0].second.ends_with(": No space left on device" + pattern.substr(slot + 3)))
      << messages_[0].second;
  EXPECT_TRUE(engine::Application::QuitRequested());
  EXPECT_NE(engine::Application::ExitCode(), 0);
}

TEST_F(SaveControllerTest, EmptyDataDirectoryReportsAndQuitsWithoutWriting) {
  engine::Application::SetPersistentDataPath("");
  CreateSaveController();
  EXPECT_TRUE(Logged("analytics: SaveDataBase load error empty=1"));
  EXPECT_TRUE(engine::Application::QuitRequested());
  EXPECT_NE(engine::Application::ExitCode(), 0);
  // The game runs on until the quit takes effect, so it still needs a complete record to work
  // with.
  EXPECT_EQ(SaveController::player.hints, 10);
  SaveController::Save();
  EXPECT_TRUE(SaveData::savedatabase().disabled());
  // A bare file name is relative: with an empty folder a write would have landed in the working
  // directory.
  EXPECT_FALSE(std::filesystem::exists(SaveData::FileName()));
}

TEST_F(SaveControllerTest, MissingDataDirectoryIsMadeAtTheFirstStart) {
  // Neither level exists yet, so the parent has to be made as well.
  engine::Application::SetPersistentDataPath((dir_.path() / "new" / "folder").string());
  CreateSaveController();
  SaveController::Save();
  EXPECT_TRUE(std::filesystem::exists(dir_.path() / "new" / "folder" / SaveData::FileName()));
  EXPECT_FALSE(engine::Application::QuitRequested());
}

// The same, as a run in a window: a player is there to be told and asked.
class SaveRecoveryTest : public SaveControllerTest {
 protected:
  void SetUp() override {
    SaveControllerTest::SetUp();
    engine::Application::SetHeadless(false);
    // The answer is the index of the chosen button; an empty answer_, the default, stands for a
    // question closed without a choice.
    engine::Application::SetQuestionPresenter(
        [this](const std::string&, const std::string& text, const std::vector<std::string>& choices) {
          questions_.push_back(text);
          choicesOffered_ = choices;
          return answer_;
        });
  }
  void TearDown() override {
    // The window's settings go first, then the base class undoes its own, in the reverse order of
    // SetUp.
    engine::Application::SetQuestionPresenter(nullptr);
    engine::Application::SetHeadless(true);
    SaveControllerTest::TearDown();
  }
  std::filesystem::path Backup() const { return File().string() + ".bak"; }
  // Two saves, so the file holds 6 hints and the backup 4.
  void PlayAndSaveTwice() {
    // The first save finds no file to keep. The second moves the text with 4 hints to the backup
    // before it writes 6.
    CreateSaveController();
    SaveController::player.hints = 4;
    SaveController::Save();
    SaveController::player.hints = 6;
    SaveController::Save();
  }
  // The names in the data folder, sorted, temporary files included.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path()))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  std::vector<std::filesystem::path> SetAside(const std::string& of) const {
    std::vector<std::filesystem::path> found;
    // The prefix includes ".corrupt-", so asking for the save file does not also count a backup
    // set aside, whose name goes on with ".bak" first.
    for (const auto& name : Names())
      if (name.starts_with(of + ".corrupt-")) found.push_back(dir_.path() / name);
    return found;
  }

  std::optional<int> answer_;
  std::vector<std::string> questions_;
  std::vector<std::string> choicesOffered_;
};

// Breaks off inside a key, like a file whose writing was cut short, so not even the outer JSON can
// be read.
const std::string kBroken = "{\"keys\":[\"player\"],\"val";

TEST_F(SaveRecoveryTest, EachSaveKeepsThePreviousFileAsTheBackup) {
  PlayAndSaveTwice();
  const std::string sixHints = ReadWholeFile(File());
  SaveController::player.hints = 8;
  SaveController::Save();
  // The third save moves 6 to the backup and the older 4 is gone: the backup is always one save
  // behind.
  EXPECT_EQ(ReadWholeFile(Backup()), sixHints);
  // An exact list, so a temporary file left behind by a save would fail the test.
  EXPECT_EQ(Names(), (std::vector<std::string>{SaveData::FileName(), SaveData::FileName() + ".bak"}));
}

TEST_F(SaveRecoveryTest, AnUnreadableSaveIsSetAsideAndTheBackupRestoredAndWrittenBack) {
  PlayAndSaveTwice();
  const std::string backup = ReadWholeFile(Backup());
  WriteWholeFile(File(), kBroken);

  Restart();
  // 4 and not 6: the progress of the last save is lost with the bad file, but no more than that.
  EXPECT_EQ(SaveController::player.hints, 4);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0].second, texts_->GetText("backup_restored"));
  EXPECT_FALSE(engine::Application::QuitRequested());
  EXPECT_TRUE(questions_.empty());
  const auto aside = SetAside(SaveData::FileName());
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(ReadWholeFile(aside[0]), kBroken);
  // Back in place at once, so a quit before the next save loses nothing.
  EXPECT_EQ(ReadWholeFile(File()), backup);

  // The same again later: the first copy set aside stays as it is.
  WriteWholeFile(File(), "second bad file");
  Restart();
  // Restoring copies the backup and does not use it up, so a second bad file can be repaired from
  // it as well.
  EXPECT_EQ(SaveController::player.hints, 4);
  ASSERT_EQ(SetAside(SaveData::FileName()).size(), 2u);
  EXPECT_EQ(ReadWholeFile(aside[0]), kBroken);
}

struct NoGoodCopyCase {
  const char* name;
  std::optional<std::string> backup;  // nothing: no backup file
};

class NoReadableCopyTest : public SaveRecoveryTest, public ::testing::WithParamInterface<NoGoodCopyCase> {
 protected:
  void Prepare() {
    // Both files are in place before any controller exists, so the first load of the test already
    // meets them.
    WriteWholeFile(File(), kBroken);
    if (GetParam().backup) WriteWholeFile(Backup(), *GetParam().backup);
  }
};

TEST_P(NoReadableCopyTest, StartingAfreshKeepsTheBadFilesAside) {
  Prepare();
  answer_ = 0;
  Restart();
  ASSERT_EQ(questions_.size(), 1u);
  EXPECT_EQ(questions_[0], texts_->GetText("load_file_choice"));
  // The order is part of the contract: answer 0 means start afresh and 1 means quit.
  EXPECT_EQ(choicesOffered_,
            (std::vector<std::string>{texts_->GetText("start_afresh_btn"), texts_->GetText("quit_btn")}));
  EXPECT_FALSE(engine::Application::QuitRequested());
  EXPECT_EQ(SaveController::player.hints, 10);
  // Starting afresh only clears the place; as on a first start, the new file comes with the first
  // save.
  EXPECT_FALSE(std::filesystem::exists(File()));
  ASSERT_EQ(SetAside(SaveData::FileName()).size(), 1u);
  EXPECT_EQ(ReadWholeFile(SetAside(SaveData::FileName())[0]), kBroken);
  if (GetParam().backup) {
    // The backup goes aside too, so the saves of the new game cannot overwrite what may still be
    // rescued from it.
    ASSERT_EQ(SetAside(SaveData::FileName() + ".bak").size(), 1u);
    EXPECT_EQ(ReadWholeFile(SetAside(SaveData::FileName() + ".bak")[0]), *GetParam().backup);
  }

  SaveController::player.hints = 3;
  SaveController::Save();
  Restart();
  // If the new file had not been readable, the same answer would have started afresh again and
  // given 10 hints.
  EXPECT_EQ(SaveController::player.hints, 3);
}

TEST_P(NoReadableCopyTest, QuittingChangesNothingOnDisk) {
  Prepare();
  const auto before = Names();
  // Closing the question without an answer has to count as quitting, never as consent to start
  // afresh.
  for (const std::optional<int> answer : {std::optional<int>(1), std::optional<int>()}) {
    answer_ = answer;
    // The request from the first round would otherwise still be set and let the second round pass
    // without quitting.
    engine::Application::ResetQuit();
    Restart();
    EXPECT_TRUE(engine::Application::QuitRequested());
    EXPECT_NE(engine::Application::ExitCode(), 0);
    // A save in the frames before the game ends must not put a new record over the file the player
    // chose to keep.
    SaveController::Save();
    EXPECT_EQ(Names(), before);
    EXPECT_EQ(ReadWholeFile(File()), kBroken);
  }
}

// The last backup parses as JSON at both levels and fails only because hints is a boolean. A
// backup has to be checked down to its fields before it counts as good.
INSTANTIATE_TEST_SUITE_P(Backups, NoReadableCopyTest,
                         ::testing::Values(NoGoodCopyCase{"NoBackup", std::nullopt},
                                           NoGoodCopyCase{"BrokenBackup", "{\"keys\":"},
                                           NoGoodCopyCase{"BackupWithABadRecord",
                                                          R"({"keys":["player"],"values":["{\"hints\":true}"]})"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveRecoveryTest, AHeadlessRunReportsAndChangesNothingEvenWithAGoodBackup) {
  PlayAndSaveTwice();
  WriteWholeFile(File(), kBroken);
  const auto before = Names();
  const std::string backup = ReadWholeFile(Backup());
  // Switched only now, after two ordinary saves. With no window a bad file that is present is left
  // for a person to decide on, although the backup could replace it; a file that is missing is
  // treated differently, as the last test shows.
  engine::Application::SetHeadless(true);

  Restart();
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0].second, texts_->GetText("load_file_error"));
  EXPECT_TRUE(engine::Application::QuitRequested());
  SaveController::Save();
  EXPECT_EQ(Names(), before);
  EXPECT_EQ(ReadWholeFile(File()), kBroken);
  EXPECT_EQ(ReadWholeFile(Backup()), backup);
}

TEST_F(SaveRecoveryTest, ASaveFileOverTheSizeLimitIsUnreadableAndLeftWhole) {
  PlayAndSaveTwice();
  // The padding alone is as long as the limit, so with the JSON around it the file is larger than
  // the store will read.
  const std::string huge = R"({"keys":[],"values":[],"pad":")" +
                           std::string(progress::SaveDataBase::kMaxFileBytes, ' ') + "\"}";
  WriteWholeFile(File(), huge);
  Restart();
  EXPECT_EQ(SaveController::player.hints, 4);
  ASSERT_EQ(SetAside(SaveData::FileName()).size(), 1u);
  // Compared in full, because a reader that stops at the limit must not set aside a shortened
  // copy.
  EXPECT_EQ(ReadWholeFile(SetAside(SaveData::FileName())[0]), huge);
}

class FailedRepairTest : public SaveRecoveryTest, public ::testing::WithParamInterface<FailingFileSystem::Step> {};

TEST_P(FailedRepairTest, ReportsQuitsAndLeavesBothFilesForTheNextStart) {
  PlayAndSaveTwice();
  WriteWholeFile(File(), kBroken);
  const auto before = Names();
  const std::string backup = ReadWholeFile(Backup());
  // The two saves before this need a working disk; from here on the repair fails at the step under
  // test.
  files_->failAt = GetParam();
  Restart();
  EXPECT_TRUE(engine::Application::QuitRequested());
  // The same names as before: a repair that fails partway may leave neither a bad file under its
  // new name nor a half-written temporary one.
  EXPECT_EQ(Names(), before);
  EXPECT_EQ(ReadWholeFile(File()), kBroken);
  EXPECT_EQ(ReadWholeFile(Backup()), backup);

  // Once the disk works again, the next start repairs as usual.
  files_->failAt = FailingFileSystem::Step::None;
  // The quit request outlives Restart, so it has to be cleared before the check below can mean
  // anything.
  engine::Application::ResetQuit();
  Restart();
  EXPECT_FALSE(engine::Application::QuitRequested());
  EXPECT_EQ(SaveController::player.hints, 4);
}

INSTANTIATE_TEST_SUITE_P(Steps, FailedRepairTest,
                         ::testing::Values(FailingFileSystem::Step::WriteHalf, FailingFileSystem::Step::SetAside));

// What lies in the save's or the backup's place instead of a file of ours.
struct NotASaveCase {
  const char* name;
  bool inTheBackupsPlace;
  // Called once the place is empty; it puts a link or a folder there, and a link may point to the
  // victim.
  std::function<void(const std::filesystem::path& place, const std::filesystem::path& victim)> make;
  const char* asideLabel;  // the name the thing is kept under: place + "." + label + "-..."
};

class NotASaveFileTest : public SaveRecoveryTest, public ::testing::WithParamInterface<NotASaveCase> {};

// Never written through, never overwritten: kept aside as it is (a link as
// a link) and the game goes on with the progress it has.
TEST_P(NotASaveFileTest, IsSetAsideAndTheProgressKept) {
  PlayAndSaveTwice();  // the file holds 6 hints, the backup 4
  const std::filesystem::path place = GetParam().inTheBackupsPlace ? Backup() : File();
  const std::filesystem::path victim = dir_.path() / "victim.txt";
  WriteWholeFile(victim, ReadWholeFile(File()));  // even a link to a good save is not followed
  const std::string victimText = ReadWholeFile(victim);
  // A link cannot be made where a file already stands, so the real save or backup goes first.
  std::filesystem::remove(place);
  GetParam().make(place, victim);
  // symlink_status looks at the link itself, so a link is seen as a link even when its target does
  // not exist.
  const auto kind = std::filesystem::symlink_status(place).type();

  Restart();
  SaveController::player.hints = 9;
  // Two saves, because the things in the backup's place are met only when a save wants to keep the
  // previous file there. The second save shows that the place then works as usual, with 10 in the
  // file and 9 in the backup.
  SaveController::Save();
  SaveController::player.hints = 10;
  SaveController::Save();

  EXPECT_FALSE(engine::Application::QuitRequested()) << (messages_.empty() ? "" : messages_[0].second);
  // A write that followed the link would have changed this file.
  EXPECT_EQ(ReadWholeFile(victim), victimText);
  std::vector<std::filesystem::file_type> aside;
  const std::string prefix = place.filename().string() + "." + GetParam().asideLabel + "-";
  for (const auto& name : Names())
    if (name.starts_with(prefix)) aside.push_back(std::filesystem::symlink_status(dir_.path() / name).type());
  // Exactly one thing set aside, of the same kind as before: a link was neither replaced by a copy
  // of its target nor set aside twice.
  EXPECT_EQ(aside, std::vector<std::filesystem::file_type>{kind});
  EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(File())));
  EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(Backup())));
  Restart();
  EXPECT_EQ(SaveController::player.hints, 10);
}

// A dangling link looks like a free place to a check that follows links, yet a write through it
// would create the target. The folders hold an entry, so they cannot simply be replaced by a
// rename. The label tells which case applied: "bad" for something in the backup's place, "corrupt"
// for an unreadable save.
INSTANTIATE_TEST_SUITE_P(
    Places, NotASaveFileTest,
    ::testing::Values(
        NotASaveCase{"LinkForTheBackup", true, [](auto& place, auto& victim) { std::filesystem::create_symlink(victim, place); }, "bad"},
        NotASaveCase{"DanglingLinkForTheBackup", true,
                     [](auto& place, auto& victim) { std::filesystem::create_symlink(victim.string() + ".gone", place); }, "bad"},
        NotASaveCase{"FolderForTheBackup", true, [](auto& place, auto&) { std::filesystem::create_directories(place / "x"); }, "bad"},
        // In the file's own place it is an unreadable save: the backup comes back.
        NotASaveCase{"LinkForTheSave", false, [](auto& place, auto& victim) { std::filesystem::create_symlink(victim, place); }, "corrupt"},
        NotASaveCase{"FolderForTheSave", false, [](auto& place, auto&) { std::filesystem::create_directories(place / "x"); }, "corrupt"}),
    [](const auto& info) { return std::string(info.param.name); });

class NoPlayerRecordTest : public SaveRecoveryTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(NoPlayerRecordTest, IsUnreadableAndTheBackupIsRestored) {
  PlayAndSaveTwice();
  const std::string backup = ReadWholeFile(Backup());
  WriteWholeFile(File(), GetParam());

  Restart();
  EXPECT_EQ(SaveController::player.hints, 4);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0].second, texts_->GetText("backup_restored"));
  // Two saves are needed to tell. The first copies the restored file to the backup and the second
  // copies what the first wrote. Had the file passed for a new game, the second would have put its
  // 10 hints over the 4.
  SaveController::Save();
  SaveController::Save();
  EXPECT_EQ(ReadWholeFile(Backup()), backup) << "the good backup is never overwritten by a new game";
}

// The last file has an entry, but under another key: being readable and not empty is not enough
// without the player record.
INSTANTIATE_TEST_SUITE_P(Files, NoPlayerRecordTest,
                         ::testing::Values(R"({"keys":[],"values":[]})", R"({"keys":["player"],"values":["{}"]})",
                                           R"({"keys":["other"],"values":["1"]})"));

// A restore cut short after the bad file went aside leaves only the
// backup; the next start, with a window or without, takes it back.
TEST_F(SaveRecoveryTest, ABackupWithoutASaveFileIsRestoredEvenWithoutAWindow) {
  PlayAndSaveTwice();
  const std::string backup = ReadWholeFile(Backup());
  std::filesystem::remove(File());
  // Restoring is allowed here even without a window, because there is no bad file in the place
  // that the restore would have to move.
  engine::Application::SetHeadless(true);

  Restart();
  EXPECT_EQ(SaveController::player.hints, 4);
  EXPECT_FALSE(engine::Application::QuitRequested());
  EXPECT_EQ(ReadWholeFile(File()), backup);
  SaveController::Save();
  // After the restore the file and the backup hold the same text, so the copy made by this save
  // leaves the backup as it was.
  EXPECT_EQ(ReadWholeFile(Backup()), backup);
}

}  // namespace
