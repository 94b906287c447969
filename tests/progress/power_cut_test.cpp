// Cuts the power at every step of each way the game writes its files: a
// save, a save that makes the backup, a restore from the backup, setting a
// bad file aside, a preferences write. After each cut the next start must
// find the last state or the one before it, whole (the last one when the
// write had finished), and never a new player where a record existed. A
// killed process loses nothing it wrote; a machine that stops loses all
// that was not flushed, which is what this test looks at.

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/log.h"
#include "engine/preferences.h"
#include "progress/player.h"
#include "progress/save_data.h"
#include "tests/support/power_cut_file_calls.h"

namespace power_cut {
namespace {

using progress::Player;
using progress::SaveData;

const std::string kDisk = "/power-cut-disk";
const std::string kData = kDisk + "/data";
const std::string kBroken = "{\"keys\":[\"player\"],\"val";

std::string SaveFile() { return kData + "/" + SaveData::FileName(); }

// The state of save n: a record whose hints say which save it is.
Player State(int n) {
  Player player;
  player.hints = n;
  player.stars[n % 600] = 1;
  return player;
}

void Save(int n) {
  SaveData::SetClass("player", State(n));
  SaveData::Save();
}

// What a start of the game with a window asks and tells, and its answers.
struct Start {
  std::optional<int> answer;  // to "start afresh or quit?": 0 starts afresh
  std::vector<std::string> questions;
};

Start& Current() {
  static Start start;
  return start;
}

// A new start of the game on the disk as it is: the save store and the
// preferences read again. Return the hints of the player it loads.
int StartAgain(std::optional<int> answer = 1) {
  Current() = Start{answer, {}};
  engine::Application::ResetQuit();
  SaveData::DiscardStore();
  engine::PlayerPrefs::Reload();
  return SaveData::GetClass<Player>("player", Player{}).hints;
}

// True if a name in the data folder starting with prefix holds contents.
bool KeptUnder(const PowerCutFileCalls& disk, const std::string& prefix, const std::string& contents) {
  for (const std::string& name : disk.Names(kData))
    if (name.starts_with(prefix) && disk.Contents(kData + "/" + name) == contents) return true;
  return false;
}

struct WritePath {
  const char* name;
  // The files the write starts from, made by the game itself (so its own
  // flushes are what keeps them) or put on the disk as long flushed.
  std::function<void(PowerCutFileCalls&)> before;
  std::function<void()> write;
  // After the cut and a new start: what is wrong ("" for nothing).
  // finished: the write had returned before the cut.
  std::function<std::string(PowerCutFileCalls&, bool finished)> check;
};

void PrintTo(const WritePath& path, std::ostream* out) { *out << path.name; }

std::string Expect(bool ok, const std::string& what) { return ok ? "" : what; }

// The next start finds save last, or (when the write was cut short) save
// previous; no question asked.
std::string FindsSave(int last, std::optional<int> previous, bool finished) {
  const int hints = StartAgain();
  const bool asked = !Current().questions.empty();
  const bool ok = !asked && (hints == last || (!finished && previous && hints == *previous));
  return Expect(ok, "the next start found hints " + std::to_string(hints) + (asked ? " after asking the player" : ""));
}

const Player kNewPlayer;

std::vector<WritePath> Paths() {
  return {
      {"FirstSave", [](PowerCutFileCalls&) {}, [] { Save(101); },
       [](PowerCutFileCalls&, bool finished) { return FindsSave(101, kNewPlayer.hints, finished); }},
      {"SaveThatMakesTheBackup", [](PowerCutFileCalls&) { Save(101); }, [] { Save(102); },
       [](PowerCutFileCalls&, bool finished) { return FindsSave(102, 101, finished); }},
      {"SaveOverAnOlderBackup",
       [](PowerCutFileCalls&) {
         Save(101);
         Save(102);
       },
       [] { Save(103); }, [](PowerCutFileCalls&, bool finished) { return FindsSave(103, 102, finished); }},
      {"RestoreFromTheBackup",
       [](PowerCutFileCalls& disk) {
         Save(101);
         Save(102);
         disk.PutFlushed(SaveFile(), kBroken);
       },
       [] { StartAgain(); },
       // The backup is the only good copy: every start finds it.
       [](PowerCutFileCalls&, bool) { return FindsSave(101, std::nullopt, true); }},
      {"SetABadSaveAside", [](PowerCutFileCalls& disk) { disk.PutFlushed(SaveFile(), kBroken); },
       [] { StartAgain(0); },
       [](PowerCutFileCalls& disk, bool finished) {
         // The player's bytes are never lost: still in place, or kept aside.
         if (!KeptUnder(disk, SaveData::FileName(), kBroken)) return std::string("the bad file is gone");
         if (finished) return Expect(disk.Contents(SaveFile()) != kBroken, "the bad file was not set aside");
         return std::string();
       }},
      {"SetBadPreferencesAside", [](PowerCutFileCalls& disk) { disk.PutFlushed(kData + "/prefs.json", "{{{"); },
       [] {
         engine::PlayerPrefs::Reload();
         engine::PlayerPrefs::GetInt("volume", 0);
       },
       [](PowerCutFileCalls& disk, bool finished) {
         if (!KeptUnder(disk, "prefs.json", "{{{")) return std::string("the bad preferences are gone");
         if (finished) return Expect(!disk.Contents(kData + "/prefs.json"), "the bad preferences were not set aside");
         return std::string();
       }},
      {"PreferencesWrite",
       [](PowerCutFileCalls&) {
         engine::PlayerPrefs::SetInt("volume", 1);
         engine::PlayerPrefs::Save();
       },
       [] {
         engine::PlayerPrefs::SetInt("volume", 2);
         engine::PlayerPrefs::Save();
       },
       [](PowerCutFileCalls&, bool finished) {
         engine::PlayerPrefs::Reload();
         const int volume = engine::PlayerPrefs::GetInt("volume", 0);
         return Expect(volume == 2 || (!finished && volume == 1),
                       "the next start found volume " + std::to_string(volume));
       }},
  };
}

class PowerCutTest : public ::testing::TestWithParam<WritePath> {
 protected:
  void SetUp() override {
    engine::Application::SetPersistentDataPath(kData);
    engine::Application::SetHeadless(false);
    engine::Application::SetMessagePresenter([](const std::string&, const std::string&) {});
    engine::Application::SetQuestionPresenter(
        [](const std::string&, const std::string& text, const std::vector<std::string>&) {
          Current().questions.push_back(text);
          return Current().answer;
        });
    engine::Log::SetQuiet(true);
  }
  void TearDown() override {
    SaveData::DiscardStore();
    engine::PlayerPrefs::DeleteAll();
    engine::PlayerPrefs::Reload();
    engine::Log::SetQuiet(false);
    engine::Application::SetQuestionPresenter(nullptr);
    engine::Application::SetMessagePresenter(nullptr);
    engine::Application::SetHeadless(true);
    engine::Application::ResetQuit();
  }

  // A fresh disk with the path's starting files; the game's stores start empty.
  void Prepare(PowerCutFileCalls& disk) {
    StartAgain();
    GetParam().before(disk);
    Current() = Start{1, {}};
  }
};

TEST_P(PowerCutTest, EveryStepLeavesTheLastOrThePreviousStateWhole) {
  std::vector<std::string> problems;
  const int steps = CutAtEveryStep(
      kDisk, [this](PowerCutFileCalls& disk) { Prepare(disk); }, GetParam().write, GetParam().check, problems);
  EXPECT_GT(steps, 0);
  EXPECT_EQ(problems, std::vector<std::string>{});
  std::cout << "power cut test " << GetParam().name << ": " << steps + 1 << " cuts over " << steps << " steps\n";
  RecordProperty("cuts", steps + 1);
}

INSTANTIATE_TEST_SUITE_P(Writes, PowerCutTest, ::testing::ValuesIn(Paths()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace power_cut
