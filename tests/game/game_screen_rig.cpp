/*
 * Implements the fixture that the game screen tests share. Construction puts the static state back
 * to a fresh start and plugs in recorded game services, and destruction takes them out again. In
 * between, the helpers turn slot numbers and object names into taps and keys on the headless
 * driver, and read back what is shown.
 */
#include "game_screen_rig.h"

#include "board/core/position_key.h"
#include "engine/application.h"
#include "game/launch.h"
#include "platform/services/local_services.h"
#include "progress/ranking_utility.h"
#include "progress/save_controller.h"

namespace game_test {

GameScreenTest::GameScreenTest() {
  // These values are static and survive from one test to the next, so each test has to begin by
  // resetting them.
  progress::SaveController::player = progress::Player{};
  game::GameController::tutorialOn = false;
  game::GameController::levelCompleted = false;
  game::GameController::dialogDepth = 0;
  game::GameController::allClear = 0;
  // Start-up's choice on the desktop (store page, ads, push), with recorded game services.
  services::UseLocalServices();
  // Signed in before the ranking code receives the services. The fixture keeps its own shared
  // pointer, so tests can go on using the same object.
  services->signedIn = true;
  progress::RankingUtility::UsePlatform(services);
}

GameScreenTest::~GameScreenTest() {
  // The ranking code holds its platform statically. Handing it null keeps this test's services
  // from being used by the next one.
  progress::RankingUtility::UsePlatform(nullptr);
  engine::Application::ResetQuit();
}

void GameScreenTest::Launch(int level, int stage) {
  game::LaunchStage(driver.world(), level, stage);
  driver.Step(2);  // the frame that builds the scene, then the one that loads the stage
  board = driver.world().FindObjectOfType<board::DragController>();
  controller = driver.world().FindObjectOfType<game::GameController>();
  // A failed assertion returns from this helper, not from the test that called it.
  ASSERT_NE(controller, nullptr);
}

void GameScreenTest::TapSlot(int row, int bit) {
  const std::string value = board::FormatSlotValue(row, bit);
  for (const auto& [key, slot] : board->PositionBitMap) {
    if (slot != value) continue;
    const auto point = board::CreatePosition(key);
    const engine::Vec3 at = board->transform().WorldMatrix().Apply({point->x, point->y, 0});
    driver.TapWorld(at.x, at.y);
    return;
  }
  FAIL() << "no slot " << value;
}

void GameScreenTest::SolveSquaresMove() {
  // Lifts the match at bit 59, then places it at 57. The waits let each flight end before the next
  // step.
  TapSlot(0, 59);
  driver.StepSeconds(0.3);
  TapSlot(0, 57);
  driver.StepSeconds(0.3);
}

void GameScreenTest::Press(const std::string& buttonName) {
  engine::GameObject* button = driver.Find(buttonName);
  ASSERT_NE(button, nullptr) << buttonName << " is not on screen";
  driver.TapObject(button);
  driver.Step();
}

void GameScreenTest::PressKey(const std::string& key) {
  driver.world().input.PressKey(key);
  driver.Step();
}

bool GameScreenTest::Shown(const std::string& name) {
  engine::GameObject* go = driver.world().FindIncludingInactive(name);
  // A missing object, a hidden one and one under a hidden parent all give false.
  return go && go->activeInHierarchy();
}

}  // namespace game_test

namespace game_test {

std::string GameScreenTest::DialogText(const std::string& dialog, const std::string& child) {
  engine::GameObject* panel = driver.world().FindIncludingInactive(dialog);
  // Missing pieces come back as readable text instead of a null, so a failed comparison names what
  // was not found.
  if (!panel) return "<no dialog " + dialog + ">";
  for (engine::Transform* t : panel->transform.children()) {
    if (t->gameObject()->name != child) continue;
    engine::Text* text = t->gameObject()->GetComponentInChildren<engine::Text>(true);
    return text ? Plain(text->text) : "<no text>";
  }
  return "<no child " + child + ">";
}

}  // namespace game_test

namespace game_test {

std::string GameScreenTest::Plain(std::string text) {
  for (std::size_t at; (at = text.find("\xC2\xA0")) != std::string::npos;) text.replace(at, 2, " ");
  return text;
}

}  // namespace game_test
