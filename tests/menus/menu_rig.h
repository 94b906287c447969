// One run of the home scene against a fresh data folder: a stored player
// record, the start-up hook with a clock the test sets, the scene driven
// headless, and what was saved, heard and shown recorded.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/headless_driver.h"
#include "game/play_session.h"
#include "failing_file_system.h"
#include "progress/local_date_time.h"
#include "progress/player.h"
#include "tests/support/temp_folder.h"

namespace menus_test {

// The real file system, counting the save files written.
class CountingFileSystem : public FailingFileSystem {
 public:
  int writes = 0;
  void WriteDurably(const std::string& path, std::string_view contents) override {
    // The backup copy each save makes first is not a save of its own.
    if (path.find(".bak.tmp") == std::string::npos) ++writes;
    FailingFileSystem::WriteDurably(path, contents);
  }
};

class MenuRig {
 public:
  MenuRig();
  ~MenuRig();

  // Leave record in the save file, as an earlier run would have.
  void Store(const progress::Player& record);
  // The record as the save file has it now.
  progress::Player Stored();
  // Start the game: the start-up hook, then the "Index" scene's first frames, with the play
  // session set up so far.
  void Launch();
  // Close the game as a window does (every component hears of the quit).
  void Quit();
  // Load "Index" again in the same run (back from the game screen).
  void Reload();

  engine::HeadlessDriver& driver() { return *driver_; }
  engine::World& world() { return driver_->world(); }
  // Which stage or puzzle of the day the screens play, as the world holds it.
  game::PlaySession& Session() { return game::PlaySession::Of(world()); }
  engine::GameObject* Find(const std::string& name) const;
  // Press and release the named object at its centre; fails when it is hidden.
  void Press(const std::string& name);
  void Press(engine::GameObject* go);
  // The button named number under the named content ("StageContent", "LevelContent").
  engine::GameObject* ButtonUnder(const std::string& content, int number) const;
  void Step(int frames = 1) { driver_->Step(frames); }
  void StepSeconds(double seconds) { driver_->StepSeconds(seconds); }
  void Key(const std::string& key);
  bool Shown(const std::string& name) const;
  // The stage buttons (or level buttons) now under the grid's content.
  std::vector<engine::GameObject*> ButtonsUnder(const std::string& content) const;
  // How many times the Select effect started since the last ClearSounds.
  int SelectSounds() const;
  void ClearSounds();

  progress::DateTime now;
  std::shared_ptr<CountingFileSystem> files = std::make_shared<CountingFileSystem>();
  std::vector<std::pair<std::string, std::string>> messages;

 private:
  TempFolder data_{"menus"};
  std::unique_ptr<engine::HeadlessDriver> driver_;
};

}  // namespace menus_test
