// Kills a process in the middle of its saves, again and again, and checks
// that the save file is always whole, player record and puzzle shelf: the last state whose save finished,
// or the one being written when the process died; and that the backup each
// save makes first is always a whole earlier state, even when the kill
// lands while the backup is being written.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <iostream>
#include <memory>
#include <random>
#include <string>

#include "progress/player.h"
#include "progress/posix_save_file_system.h"
#include "progress/puzzle_shelf.h"
#include "progress/save_data_base.h"
#include "tests/support/forwarding_file_calls.h"
#include "tests/support/temp_folder.h"

namespace {

using progress::SaveDataBase;

constexpr int kRounds = 40;
constexpr int kSavesPerChild = 400;
constexpr const char* kFileName = "crash.savedata.json";

// Counters the child updates and the parent reads, in memory both share.
struct SharedCounters {
  std::atomic<int> nextState;      // the state the child saves next
  std::atomic<int> lastCompleted;  // the last state whose Save returned, -1 for none
  std::atomic<int> attempted;      // saves started, over all children
  std::atomic<int> saving;         // the state whose Save is under way, -1 before the first
};

progress::Player State(int index) {
  progress::Player player;
  player.hints = index;
  player.clearCount = index % 16;
  player.stars[index % 600] = 1;
  player.exitTimeStr = "2026-01-01 00:00:00 +0000";
  // Records of different lengths, so a cut-off file cannot pass for another state.
  player.stageVersion = std::string(static_cast<std::size_t>(index * 37 % 900), 'v');
  return player;
}

// The shelf of a state: a different number of puzzles for neighbouring states.
progress::PuzzleShelf ShelfOf(int index) {
  progress::PuzzleShelf shelf;
  for (int i = 0; i < index % 9; ++i) {
    progress::ShelfPuzzle puzzle;
    puzzle.code = "1S" + std::to_string(index) + "X" + std::to_string(i);
    puzzle.name = "puzzle " + std::to_string(i);
    puzzle.solved = i % 2 == 1;
    shelf.Add(puzzle);
  }
  return shelf;
}

std::string FileOfState(int index) {
  SaveDataBase::Dictionary dictionary;
  dictionary["player"] = nlohmann::ordered_json(State(index)).dump();
  dictionary[progress::kPuzzleShelfKey] = progress::PuzzleShelfText(ShelfOf(index));
  return SaveDataBase::FileText(dictionary);
}

// Return true when the shelf the file holds is the shelf of state `index`.
bool HoldsShelfOf(const std::string& text, int index) {
  try {
    const auto dictionary = SaveDataBase::ParseFileText(text);
    return progress::ParsePuzzleShelf(dictionary.at(progress::kPuzzleShelfKey)).Puzzles() == ShelfOf(index).Puzzles();
  } catch (const std::exception&) {
    return false;
  }
}

// Return true if text is the whole file of one of the states up to last.
bool IsWholeStateUpTo(const std::string& text, int last) {
  try {
    const auto dictionary = SaveDataBase::ParseFileText(text);
    const int hints = nlohmann::json::parse(dictionary.at("player")).at("hints").get<int>();
    return hints >= 0 && hints <= last && text == FileOfState(hints);
  } catch (const std::exception&) {
    return false;
  }
}

// Return true if a temporary file of name is in folder.
bool TemporaryFileOf(const std::filesystem::path& folder, const std::string& name) {
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string found = entry.path().filename().string();
    if (found.starts_with(name + ".tmp")) return true;
  }
  return false;
}

struct ExitOnFailure : progress::SaveFailureHandler {
  void DataDirectoryMissing(const std::string&) override { ::_exit(3); }
  void LoadFailed(const std::string&) override { ::_exit(4); }
  void SaveFailed(const std::string&, const std::string&) override { ::_exit(5); }
};

[[noreturn]] void RunChild(const std::string& directory, SharedCounters& counters) {
  SaveDataBase store(directory, kFileName, std::make_shared<progress::PosixSaveFileSystem>(),
                     std::make_shared<ExitOnFailure>());
  store.Load();
  for (int n = 0; n < kSavesPerChild; ++n) {
    const int state = counters.nextState.load();
    store.SetClass("player", State(state));
    store.SetString(progress::kPuzzleShelfKey, progress::PuzzleShelfText(ShelfOf(state)));
    counters.nextState.store(state + 1);
    counters.attempted.fetch_add(1);
    counters.saving.store(state);
    store.Save();
    counters.lastCompleted.store(state);
  }
  ::_exit(0);
}

TEST(SaveCrashTest, KilledMidSaveTheFileIsWholeAndOneOfTheStatesWritten) {
  TempFolder dir("save_crash");
  void* memory = ::mmap(nullptr, sizeof(SharedCounters), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(memory, MAP_FAILED);
  auto* counters = new (memory) SharedCounters{{0}, {-1}, {0}, {-1}};

  const unsigned seed = std::random_device{}();
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> savesBeforeKill(1, 150);
  std::uniform_int_distribution<int> jitterMicroseconds(0, 3000);
  const std::filesystem::path file = dir.path() / kFileName;

  const std::filesystem::path backup = dir.path() / (std::string(kFileName) + ".bak");
  int kills = 0, filesChecked = 0, filesWhole = 0, killedWhileWriting = 0, killedWhileBackingUp = 0;
  int backupsChecked = 0, backupsWhole = 0;
  for (int round = 0; round < kRounds; ++round) {
    const int attemptedBefore = counters->attempted.load();
    const int target = attemptedBefore + savesBeforeKill(random);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) RunChild(dir.slashed(), *counters);

    int status = 0;
    bool ended = false;
    while (counters->attempted.load() < target) {
      if (::waitpid(child, &status, WNOHANG) == child) {
        ended = true;
        break;
      }
      ::usleep(50);
    }
    if (!ended) {
      ::usleep(static_cast<useconds_t>(jitterMicroseconds(random)));
      ::kill(child, SIGKILL);
      ASSERT_EQ(::waitpid(child, &status, 0), child);
    }
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) {
      ++kills;
    } else {
      ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child failed to save, status " << status;
    }

    // A temporary file left behind means the kill cut a save short, in the
    // backup step or in the write of the file itself.
    if (TemporaryFileOf(dir.path(), std::string(kFileName) + ".bak")) ++killedWhileBackingUp;
    else if (TemporaryFileOf(dir.path(), kFileName)) ++killedWhileWriting;
    const int completed = counters->lastCompleted.load();
    // A kill can land after a save finished but before its counter moved on;
    // then the file holds the state that was being saved.
    const int inFlight = counters->saving.load();
    if (std::filesystem::exists(backup)) {
      ++backupsChecked;
      const bool whole = IsWholeStateUpTo(ReadWholeFile(backup), std::max(completed, inFlight));
      EXPECT_TRUE(whole) << "round " << round << ": the backup is not a whole earlier state (seed " << seed << ")";
      backupsWhole += whole;
    }
    if (!std::filesystem::exists(file)) {
      EXPECT_EQ(completed, -1) << "round " << round << ": a finished save left no file (seed " << seed << ")";
      continue;
    }
    ++filesChecked;
    const std::string text = ReadWholeFile(file);
    // The file holds the last finished save or the one the kill interrupted.
    const bool whole = text == FileOfState(completed) || (inFlight >= 0 && text == FileOfState(inFlight));
    EXPECT_TRUE(whole) << "round " << round << ": the file is not the state of save " << completed << " or "
                       << inFlight << " (seed " << seed << "): " << text.substr(0, 200);
    if (whole) ++filesWhole;
    EXPECT_TRUE(HoldsShelfOf(text, completed) || (inFlight >= 0 && HoldsShelfOf(text, inFlight)))
        << "round " << round << ": the shelf read back is not the one of save " << completed << " or " << inFlight
        << " (seed " << seed << ")";
    if (inFlight > completed && text == FileOfState(inFlight)) {
      counters->lastCompleted.store(inFlight);
      counters->nextState.store(std::max(counters->nextState.load(), inFlight + 1));
    }
  }
  const int attempted = counters->attempted.load();
  std::cout << "save crash test: " << attempted << " saves attempted, " << kills << " kills (" << killedWhileBackingUp
            << " of them while the backup was being written, " << killedWhileWriting
            << " while the file itself was), " << filesWhole << " of " << filesChecked << " files and "
            << backupsWhole << " of " << backupsChecked << " backups found whole (seed " << seed << ")\n";
  RecordProperty("saves_attempted", attempted);
  RecordProperty("kills", kills);
  RecordProperty("files_whole", filesWhole);
  RecordProperty("backups_whole", backupsWhole);
  EXPECT_GT(kills, kRounds / 2) << "the kills should land during the saves";
  counters->~SharedCounters();
  ::munmap(memory, sizeof(SharedCounters));
}

// Before its n-th call that changes the disk, the process kills itself.
struct KillBeforeStep : ForwardingFileCalls {
  explicit KillBeforeStep(int n) : left(n) {}
  int left;
  void Step() {
    if (--left == 0) ::raise(SIGKILL);
  }
  int CreateNew(const std::string& path) override { return Step(), ForwardingFileCalls::CreateNew(path); }
  bool Write(int file, const char* data, std::size_t size, std::size_t& written) override {
    return Step(), ForwardingFileCalls::Write(file, data, size, written);
  }
  bool Flush(int file) override { return Step(), ForwardingFileCalls::Flush(file); }
  bool Rename(const std::string& from, const std::string& to) override {
    return Step(), ForwardingFileCalls::Rename(from, to);
  }
  bool RenameIfFree(const std::string& from, const std::string& to) override {
    return Step(), ForwardingFileCalls::RenameIfFree(from, to);
  }
  bool FlushFolder(const std::string& folder) override { return Step(), ForwardingFileCalls::FlushFolder(folder); }
  bool Remove(const std::string& path) override { return Step(), ForwardingFileCalls::Remove(path); }
  bool MakeFolder(const std::string& path) override { return Step(), ForwardingFileCalls::MakeFolder(path); }
};

// A start with a window: an unreadable save may be repaired from the backup.
struct RepairOrExit : ExitOnFailure {
  bool MayRepair() override { return true; }
  bool StartAfresh(const std::string&) override { ::_exit(6); }
};

// A start restoring the backup, killed before each of its steps in turn:
// every kill leaves the next start the backup's progress, never a new game.
TEST(SaveCrashTest, KilledAtEachStepOfARestoreTheNextStartFindsTheBackup) {
  int kills = 0;
  for (int step = 1;; ++step) {
    ASSERT_LT(step, 100) << "the restore never finished";
    TempFolder dir("save_crash");
    WriteWholeFile(dir / kFileName, "{\"keys\":[\"player\"],\"val");
    WriteWholeFile(dir / (std::string(kFileName) + ".bak"), FileOfState(7));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      KillBeforeStep killer(step);
      SaveDataBase store(dir.slashed(), kFileName, std::make_shared<progress::PosixSaveFileSystem>(),
                         std::make_shared<RepairOrExit>());
      store.Load();
      ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    ASSERT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << "step " << step << ", status " << status;

    SaveDataBase next(dir.slashed(), kFileName, std::make_shared<progress::PosixSaveFileSystem>(),
                      std::make_shared<RepairOrExit>());
    next.Load();
    EXPECT_EQ(next.GetClass<progress::Player>("player", {}).hints, 7) << "killed before step " << step;
    EXPECT_TRUE(HoldsShelfOf(ReadWholeFile(dir / kFileName), 7)) << "killed before step " << step;
    EXPECT_EQ(ReadWholeFile(dir / kFileName), FileOfState(7)) << "killed before step " << step;
    EXPECT_FALSE(TemporaryFileOf(dir.path(), kFileName)) << "killed before step " << step;
    if (!killed) break;
    ++kills;
  }
  std::cout << "save crash test: a restore killed before each of its " << kills << " steps\n";
  EXPECT_GE(kills, 7) << "write, flush and create the copy; set the bad file aside; rename; two folder flushes";
}

}  // namespace
