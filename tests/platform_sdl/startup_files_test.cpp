// The real program started as an installed copy (its resources beside it,
// not in the build tree) with one file after another missing or damaged:
// never an abort; a message and a plain exit status for what it needs, the
// file set aside and a normal start for what it can do without.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "build_settings.h"
#include "engine/data_folder_lock.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_folder.h"

namespace platform_sdl {
namespace {

namespace fs = std::filesystem;

// A copy of the game installed under root: bin/matchstick and
// share/matchstick/resources, the big folders linked rather than copied.
class InstalledGame {
 public:
  explicit InstalledGame(const fs::path& root) : root_(root) {
    // The folder must exist before the program can be linked into it, and likewise the
    // Localization folder, with its parents, before the tables are copied.
    fs::create_directories(root / "bin");
    fs::create_hard_link(Program(), root / "bin" / "matchstick");
    const fs::path resources = Resources();
    fs::create_directories(resources / "Localization");
    const fs::path source = build_settings::kSourceResources, generated = build_settings::kGeneratedResources;
    // These folders are shared with the source and build trees, so a test must not write into them
    // through the install. The files that the cases remove or overwrite are real copies below,
    // which keeps such damage inside the test's folder.
    fs::create_directory_symlink(source / "stages", resources / "stages");
    fs::create_directory_symlink(generated / "Sounds", resources / "Sounds");
    for (const char* file : {"AppConfig.json", "AudioConfig.json"}) fs::copy_file(source / file, resources / file);
    for (const char* file : {"localization_en", "localization_ja"})
      fs::copy_file(generated / "Localization" / file, resources / "Localization" / file);
  }

  fs::path Resources() const { return root_ / "share" / "matchstick" / "resources"; }

  ProgramRun Start(const std::string& args) const {
    return RunCommand("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" + (root_ / "bin" / "matchstick").string() + "' " +
                      args + " 2>&1");
  }

  // One program copy for all the tests, on the same file system as the
  // installs so each can hard-link it.
  static fs::path Program() {
    // Being static, the folder is made on first use and lasts until this test program ends, so the
    // copy outlives each install linked to it. Only the first call copies the program.
    static TempFolder folder("installed_program");
    const fs::path copy = folder / "matchstick";
    if (!fs::exists(copy)) fs::copy_file(MATCHSTICK_PROGRAM, copy);
    return copy;
  }

 private:
  fs::path root_;
};

// The names in folder, sorted.
std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  // Directories are listed in no fixed order, so sorting is what allows two listings to be
  // compared with ==.
  std::sort(names.begin(), names.end());
  return names;
}

// Files set aside get an ending after ".bad-" that a test cannot know beforehand, so only the
// start of the name is compared.
bool HasNameStartingWith(const fs::path& folder, const std::string& prefix) {
  for (const auto& name : Names(folder))
    if (name.starts_with(prefix)) return true;
  return false;
}

// The first name in folder that starts with prefix.
std::optional<fs::path> FirstStartingWith(const fs::path& folder, const std::string& prefix) {
  for (const auto& name : Names(folder))
    if (name.starts_with(prefix)) return folder / name;
  return std::nullopt;
}

struct BadFileCase {
  const char* name;
  std::string lang;
  // Break something in the install (resources) or the data folder (data).
  std::function<void(const fs::path& resources, const fs::path& data)> breakIt;
  int status;           // the exit status wanted
  std::string told;     // what the player is told (empty: nothing)
  std::string setAside; // a name in the data folder that must start so (empty: none)
  // What else must hold in the data folder after the run (none: nothing).
  std::function<void(const fs::path& data)> check = {};
};

// Adds nothing of its own and only ties the case type to the parameterised test.
class BadFileAtStartUp : public ::testing::TestWithParam<BadFileCase> {};

TEST_P(BadFileAtStartUp, NeverAbortsAndTellsOrSetsAside) {
  TempFolder root("startup_files");
  InstalledGame game(root.path());
  const fs::path data = root / "data";
  fs::create_directories(data);
  GetParam().breakIt(game.Resources(), data);

  const ProgramRun run = game.Start("--lang " + GetParam().lang + " --data-dir '" + data.string() + "' --screenshot '" +
                             (root / "shot.png").string() + "' --frames 5");
  EXPECT_EQ(run.status, GetParam().status) << run.output;
  if (!GetParam().told.empty()) {
    EXPECT_NE(run.output.find(GetParam().told), std::string::npos) << run.output;
  }
  if (!GetParam().setAside.empty()) {
    EXPECT_TRUE(HasNameStartingWith(data, GetParam().setAside)) << run.output;
  }
  EXPECT_EQ(fs::exists(root / "shot.png"), GetParam().status == 0);
  if (GetParam().check) GetParam().check(data);
}

void Write(const fs::path& file, const std::string& contents) { WriteWholeFile(file, contents); }

INSTANTIATE_TEST_SUITE_P(
    Files, BadFileAtStartUp,
    ::testing::Values(
        BadFileCase{"AllFine", "en", [](auto&, auto&) {}, 0, "", ""},
        BadFileCase{"FolderForTheGameServicesFile", "en",
                    [](auto&, const fs::path& d) { fs::create_directories(d / "Quorvel.Matchstick.gameservices.json" / "x"); },
                    0, "", "Quorvel.Matchstick.gameservices.json.bad-"},
        BadFileCase{"GarbageGameServicesFile", "en",
                    [](auto&, const fs::path& d) { Write(d / "Quorvel.Matchstick.gameservices.json", "\x01garbage"); },
                    0, "", "Quorvel.Matchstick.gameservices.json.bad-"},
        // A link or a folder in a file's place is kept aside as it is, never
        // written through: a link may point at anything of the player's.
        BadFileCase{"LinkForTheBackup", "en",
                    [](auto&, const fs::path& d) {
                      Write(d / "victim.txt", "not a save");
                      fs::create_symlink(d / "victim.txt", d / "Quorvel.Matchstick.savedata.json.bak");
                    },
                    0, "", "Quorvel.Matchstick.savedata.json.bak.bad-",
                    [](const fs::path& d) {
                      EXPECT_EQ(ReadWholeFile(d / "victim.txt"), "not a save");
                      const auto aside = FirstStartingWith(d, "Quorvel.Matchstick.savedata.json.bak.bad-");
                      ASSERT_TRUE(aside);
                      EXPECT_TRUE(fs::is_symlink(*aside));
                    }},
        BadFileCase{"FolderForTheBackup", "en",
                    [](auto&, const fs::path& d) { fs::create_directories(d / "Quorvel.Matchstick.savedata.json.bak" / "x"); },
                    0, "", "Quorvel.Matchstick.savedata.json.bak.bad-",
                    [](const fs::path& d) {
                      EXPECT_TRUE(fs::is_regular_file(d / "Quorvel.Matchstick.savedata.json.bak"));
                    }},
        BadFileCase{"LinkForThePreferences", "en",
                    [](auto&, const fs::path& d) {
                      Write(d / "victim.txt", "{\"not\": \"prefs\"}");
                      fs::create_symlink(d / "victim.txt", d / "prefs.json");
                    },
                    0, "", "prefs.json.bad-",
                    [](const fs::path& d) { EXPECT_EQ(ReadWholeFile(d / "victim.txt"), "{\"not\": \"prefs\"}"); }},
        BadFileCase{"LinkForTheGameServicesFile", "en",
                    [](auto&, const fs::path& d) {
                      Write(d / "victim.txt", "{}");
                      fs::create_symlink(d / "victim.txt", d / "Quorvel.Matchstick.gameservices.json");
                    },
                    0, "", "Quorvel.Matchstick.gameservices.json.bad-",
                    [](const fs::path& d) { EXPECT_EQ(ReadWholeFile(d / "victim.txt"), "{}"); }},
        // No player record is no save: unreadable, so nothing is written over
        // it or the backup (a window start restores the backup).
        BadFileCase{"SaveWithNoPlayerRecord", "ja",
                    [](auto&, const fs::path& d) {
                      Write(d / "Quorvel.Matchstick.savedata.json", "{\"keys\":[],\"values\":[]}");
                      Write(d / "Quorvel.Matchstick.savedata.json.bak", "the backup");
                    },
                    1, "セーブデータを読み込めませんでした", "",
                    [](const fs::path& d) {
                      EXPECT_EQ(ReadWholeFile(d / "Quorvel.Matchstick.savedata.json"), "{\"keys\":[],\"values\":[]}");
                      EXPECT_EQ(ReadWholeFile(d / "Quorvel.Matchstick.savedata.json.bak"), "the backup");
                    }},
        // Writes cut short by a kill leave temporaries; ours go, nothing else.
        BadFileCase{"LeftoverTemporaries", "en",
                    [](auto&, const fs::path& d) {
                      for (const char* name : {"prefs.json.tmp-4242-1", "Quorvel.Matchstick.gameservices.json.tmp-4242-2",
                                               "Quorvel.Matchstick.savedata.json.tmp-4242-3",
                                               "Quorvel.Matchstick.savedata.json.bak.tmp", "notes.json.tmp-1-1"})
                        Write(d / name, "left by a kill");
                    },
                    0, "", "notes.json.tmp-1-1",
                    [](const fs::path& d) {
                      for (const auto& name : Names(d))
                        EXPECT_TRUE(name.find(".tmp") == std::string::npos || name == "notes.json.tmp-1-1") << name;
                    }},
        BadFileCase{"GarbagePreferences", "en", [](auto&, const fs::path& d) { Write(d / "prefs.json", "{{{"); }, 0,
                    "", "prefs.json.bad-"},
        BadFileCase{"FolderForThePreferences", "en",
                    [](auto&, const fs::path& d) { fs::create_directories(d / "prefs.json" / "x"); }, 0, "",
                    "prefs.json.bad-"},
        // The build tree's tables are not a fallback for an installed copy.
        BadFileCase{"MissingTextTable", "en",
                    [](const fs::path& r, auto&) { fs::remove(r / "Localization" / "localization_en"); }, 1,
                    "A file of the game is missing or damaged (Localization/localization_en)", ""},
        BadFileCase{"MissingJapaneseTextTable", "ja",
                    [](const fs::path& r, auto&) { fs::remove(r / "Localization" / "localization_ja"); }, 1,
                    "ゲームのファイルが見つからないか壊れています（Localization/localization_ja）", ""},
        BadFileCase{"CorruptTextTable", "en",
                    [](const fs::path& r, auto&) { Write(r / "Localization" / "localization_en", "0123456789abcdef"); },
                    1, "(Localization/localization_en)", ""},
        BadFileCase{"MissingAppConfig", "en", [](const fs::path& r, auto&) { fs::remove(r / "AppConfig.json"); }, 1,
                    "A file of the game is missing or damaged (AppConfig)", ""},
        BadFileCase{"MalformedAppConfig", "ja",
                    [](const fs::path& r, auto&) { Write(r / "AppConfig.json", "{\"Store\": 3"); }, 1,
                    "ゲームのファイルが見つからないか壊れています（AppConfig）", ""},
        BadFileCase{"DataFolderThroughAFile", "en",
                    [](auto&, const fs::path& d) {
                      fs::remove_all(d);
                      Write(d, "a file where the folder should be");
                    },
                    1, "The folder for your saved progress cannot be used", ""}),
    [](const auto& info) { return std::string(info.param.name); });

std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// A save file holding a player record of these members.
std::string SaveOfPlayer(const std::string& members) {
  std::string escaped;
  for (const char c : "{" + members + "}") escaped += c == '"' ? std::string("\\\"") : std::string(1, c);
  return "{\"keys\":[\"player\"],\"values\":[\"" + escaped + "\"]}";
}

std::string UnknownMembers(int count) {
  std::string members = "\"stars\":[],\"hints\":7";
  for (int i = 0; i < count; ++i) members += ",\"k" + std::to_string(i) + "\":" + std::to_string(i);
  return members;
}

// JSON nested past the game's limit, or a record of more members than it allows, is a damaged
// file: set aside where the game can do without it, refused (and left as it is) where not.
INSTANTIATE_TEST_SUITE_P(
    JsonLimits, BadFileAtStartUp,
    ::testing::Values(
        BadFileCase{"DeepPreferences", "en",
                    [](auto&, const fs::path& d) { Write(d / "prefs.json", "{\"k\":" + Nested(2000) + "}"); }, 0, "",
                    "prefs.json.bad-"},
        BadFileCase{"DeepGameServicesFile", "en",
                    [](auto&, const fs::path& d) {
                      Write(d / "Quorvel.Matchstick.gameservices.json", "{\"leaderboards\":" + Nested(100000) + "}");
                    },
                    0, "", "Quorvel.Matchstick.gameservices.json.bad-"},
        BadFileCase{"DeepAppConfig", "en",
                    [](const fs::path& r, auto&) { Write(r / "AppConfig.json", "{\"AdManager\":" + Nested(40) + "}"); }, 1,
                    "A file of the game is missing or damaged (AppConfig)", ""},
        BadFileCase{"DeepSaveFile", "en",
                    [](auto&, const fs::path& d) {
                      Write(d / "Quorvel.Matchstick.savedata.json", "{\"keys\":" + Nested(3000) + ",\"values\":[]}");
                    },
                    1, "Your saved progress could not be read", ""},
        BadFileCase{"DeepPlayerRecord", "en",
                    [](auto&, const fs::path& d) {
                      Write(d / "Quorvel.Matchstick.savedata.json", SaveOfPlayer("\"stars\":" + Nested(40)));
                    },
                    1, "Your saved progress could not be read", ""},
        BadFileCase{"PlayerRecordOfTooManyMembers", "en",
                    [](auto&, const fs::path& d) {
                      Write(d / "Quorvel.Matchstick.savedata.json", SaveOfPlayer(UnknownMembers(60000)));
                    },
                    1, "Your saved progress could not be read", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A record a little past the game's own, from a later version, is still read.
TEST(JsonLimitsAtStartUp, APlayerRecordOfUnknownMembersWithinTheCapIsRead) {
  TempFolder root("startup_files");
  InstalledGame game(root.path());
  const fs::path data = root / "data";
  fs::create_directories(data);
  Write(data / "Quorvel.Matchstick.savedata.json", SaveOfPlayer(UnknownMembers(200)));
  const ProgramRun run = game.Start("--lang en --data-dir '" + data.string() + "' --screenshot /dev/null --frames 2");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(ReadWholeFile(data / "Quorvel.Matchstick.savedata.json").find("\\\"hints\\\":7"), std::string::npos);
}

// The test holds the lock itself and starts the game as a second process on the same data folder.
// Each start must be refused before the program reads, repairs or renames anything there.
TEST(SecondCopy, IsToldTheGameIsAlreadyRunningAndTouchesNoFile) {
  TempFolder root("startup_files");
  InstalledGame game(root.path());
  const fs::path data = root / "data";
  fs::create_directories(data);
  // This test program plays the first copy: it holds the data folder.
  std::string error;
  ASSERT_EQ(engine::DataFolderLock::Acquire(data.string(), "Quorvel.Matchstick.lock", error),
            engine::DataFolderLock::Result::Held);
  // Both files are broken on purpose. A normal start sets unreadable preferences aside, so finding
  // them untouched shows that the lock was checked first.
  WriteWholeFile(data / "prefs.json", "not json, and left alone");
  WriteWholeFile(data / "Quorvel.Matchstick.savedata.json", "{\"keys\":[");
  // Taken after the lock and both files are in place, so that anything different later can only
  // come from the game.
  const auto before = Names(data);
  const auto saveTime = fs::last_write_time(data / "Quorvel.Matchstick.savedata.json");

  // Covers a run that only takes a screenshot as well as an ordinary start. Neither may get past
  // the lock.
  for (const char* mode : {"--screenshot '/dev/null' --frames 1", ""}) {
    const ProgramRun run = game.Start(std::string(mode) + " --lang en --data-dir '" + data.string() + "'");
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("The game is already running."), std::string::npos) << run.output;
    EXPECT_EQ(Names(data), before);
    EXPECT_EQ(ReadWholeFile(data / "prefs.json"), "not json, and left alone");
    // The time of writing would also give away a save rewritten with the same contents.
    EXPECT_EQ(fs::last_write_time(data / "Quorvel.Matchstick.savedata.json"), saveTime);
  }
  // The lock belongs to this whole process, which may go on to run other tests, so it is given
  // back by hand.
  engine::DataFolderLock::Release();
}

TEST(HeadlessRun, LeavesAnUnreadableSaveAndItsBackupAsTheyAreAndEndsNonZero) {
  TempFolder root("startup_files");
  InstalledGame game(root.path());
  const fs::path data = root / "data";
  fs::create_directories(data);
  // A backup that reads, which a window run would restore.
  const ProgramRun first = game.Start("--screenshot /dev/null --frames 2 --data-dir '" + data.string() + "'");
  const ProgramRun second = game.Start("--screenshot /dev/null --frames 2 --data-dir '" + data.string() + "'");
  ASSERT_EQ(second.status, 0) << first.output << second.output;
  ASSERT_TRUE(fs::exists(data / "Quorvel.Matchstick.savedata.json.bak"));
  // JSON cut off in the middle, so the save exists but cannot be parsed.
  WriteWholeFile(data / "Quorvel.Matchstick.savedata.json", "{\"keys\":[");
  // The script lies outside the data folder so that it does not appear in the listing compared
  // below.
  WriteWholeFile(root / "wait.txt", "wait 1\n");
  const auto before = Names(data);
  const std::string backup = ReadWholeFile(data / "Quorvel.Matchstick.savedata.json.bak");

  // Both ways of running without a player are tried. The first run must leave everything as it
  // was, or the second would not start from the same damaged save.
  for (const std::string& mode : {std::string("--screenshot /dev/null --frames 2"), "--script '" + (root / "wait.txt").string() + "'"}) {
    const ProgramRun run = game.Start(mode + " --lang en --data-dir '" + data.string() + "'");
    EXPECT_NE(run.status, 0) << mode << ": " << run.output;
    EXPECT_NE(run.output.find("Your saved progress could not be read"), std::string::npos) << run.output;
    // An unchanged listing means that the save was not set aside and no new one was begun, and the
    // contents checked below show that the backup was not copied over it.
    EXPECT_EQ(Names(data), before) << mode;
    EXPECT_EQ(ReadWholeFile(data / "Quorvel.Matchstick.savedata.json"), "{\"keys\":[");
    EXPECT_EQ(ReadWholeFile(data / "Quorvel.Matchstick.savedata.json.bak"), backup);
  }
}

}  // namespace
}  // namespace platform_sdl
