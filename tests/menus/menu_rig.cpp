/*
 * Runs the home scene without a window and puts the game's process-wide state under a test's
 * control. The constructor installs the hooks (data folder, file system, clock, message presenter)
 * and the destructor takes most of them out again, so only one rig can be in real use at a time.
 * Launch and Quit bracket a run, each run having its own world, while the save file and the clock
 * last as long as the rig. Presses and keys step the frames they need themselves, so a test can
 * check the result straight away.
 */
#include "menu_rig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "build_settings.h"
#include "engine/application.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/ui.h"
#include "framework/app_initializer.h"
#include "menus/level_controller.h"
#include "platform/services/local_services.h"
#include "menus/stage_controller.h"
#include "presentation/title_animation.h"
#include "progress/ranking_utility.h"
#include "progress/save_controller.h"
#include "progress/save_data.h"

namespace menus_test {

using progress::SaveController;
using progress::SaveData;

// A new record stamps its exit time from the real clock, so the test's clock
// starts there (on a whole second, so stored texts are exact).
MenuRig::MenuRig() : now(std::chrono::floor<std::chrono::seconds>(progress::Now())) {
  engine::Application::SetLanguageOverride(engine::SystemLanguage::English);
  engine::Resources::SetRoots({build_settings::kGeneratedResources, build_settings::kSourceResources});
  engine::Application::SetPersistentDataPath(data_.path().string());
  engine::Application::SetMessagePresenter(
      [this](const std::string& title, const std::string& text) { messages.push_back({title, text}); });
  engine::Application::ResetQuit();
  engine::Log::SetQuiet(true);
  SaveData::UseFileSystem(files);
  SaveData::DiscardStore();
  // Start-up's choice on the desktop: our local game services and store pages.
  services::UseLocalServices();
  SaveController::player = {};
  framework::AppInitializer::UseClock([this] { return now; });
  // A world exists before the first Launch so that a test can already fill in Session().
  driver_ = std::make_unique<engine::HeadlessDriver>();
}

MenuRig::~MenuRig() {
  // The world goes first, while the clock and file system its components may use are still in
  // place. The clock and the presenter capture this rig, so neither may stay installed after it.
  driver_.reset();
  framework::AppInitializer::UseClock(nullptr);
  SaveData::DiscardStore();
  SaveData::UseFileSystem(nullptr);
  progress::RankingUtility::UsePlatformFactory(nullptr);
  SaveController::player = {};
  presentation::TitleAnimation::isShown = false;
  engine::Log::SetQuiet(false);
  engine::Application::ResetQuit();
  engine::Application::SetMessagePresenter(nullptr);
  engine::Application::SetLanguageOverride(std::nullopt);
}

void MenuRig::Store(const progress::Player& record) {
  SaveData::SetClass("player", record);
  SaveData::Save();
  // Dropping the loaded store makes the next read come from the file.
  SaveData::DiscardStore();
}

progress::Player MenuRig::Stored() {
  // Anything set but not yet saved is dropped, so the result is what a new run would find.
  SaveData::DiscardStore();
  return SaveData::GetClass<progress::Player>("player", progress::Player{});
}

void MenuRig::Launch() {
  // A fresh world, as a new run of the game; the session the test set up goes with it.
  const game::PlaySession session = driver_ ? Session() : game::PlaySession{};
  driver_.reset();
  driver_ = std::make_unique<engine::HeadlessDriver>();
  Session() = session;
  SaveData::DiscardStore();
  // Player data left in memory would hide a value that was never saved, so it is cleared before
  // the start-up hook runs.
  SaveController::player = {};
  framework::AppInitializer::Initialize();
  driver_->LoadScene("Index");
  driver_->Step(2);
}

void MenuRig::Quit() {
  world().Quit();
  // Until the next Launch there is no driver: Store and Stored still work, but calls that reach
  // the world or step frames do not.
  driver_.reset();
}

void MenuRig::Reload() {
  driver_->LoadScene("Index");
  driver_->Step(2);
}

engine::GameObject* MenuRig::Find(const std::string& name) const { return driver_->Find(name); }

void MenuRig::Press(const std::string& name) {
  engine::GameObject* go = Find(name);
  // A failed ASSERT leaves only this function; the test that called it goes on.
  ASSERT_NE(go, nullptr) << name << " is not shown";
  Press(go);
}

void MenuRig::Press(engine::GameObject* go) {
  // ButtonUnder gives null for a number it cannot find, and this turns that into a test failure
  // instead of a crash.
  ASSERT_NE(go, nullptr);
  driver_->TapObject(go);
  driver_->Step(2);
}

engine::GameObject* MenuRig::ButtonUnder(const std::string& content, int number) const {
  for (engine::GameObject* b : ButtonsUnder(content))
    if (b->name == std::to_string(number)) return b;
  return nullptr;
}

void MenuRig::Key(const std::string& key) {
  world().input.PressKey(key);
  driver_->Step();
}

bool MenuRig::Shown(const std::string& name) const {
  engine::GameObject* go = driver_->world().FindIncludingInactive(name);
  return go && go->activeInHierarchy();
}

std::vector<engine::GameObject*> MenuRig::ButtonsUnder(const std::string& content) const {
  std::vector<engine::GameObject*> out;
  engine::GameObject* parent = driver_->world().FindIncludingInactive(content);
  if (!parent) return out;
  for (engine::Transform* child : parent->transform.children())
    if (!child->gameObject()->destroyed()) out.push_back(child->gameObject());
  return out;
}

int MenuRig::SelectSounds() const {
  auto* device = dynamic_cast<engine::RecordingAudioDevice*>(&driver_->world().audio());
  // Without a recording device the count is 0, the same as silence.
  if (!device) return 0;
  const auto& h = device->history();
  return static_cast<int>(std::count_if(h.begin(), h.end(), [](const engine::RecordingAudioDevice::Event& e) {
    return e.what == "play" && e.clip == "Sounds/se_select";
  }));
}

void MenuRig::ClearSounds() {
  if (auto* device = dynamic_cast<engine::RecordingAudioDevice*>(&driver_->world().audio())) device->ClearHistory();
}

}  // namespace menus_test
