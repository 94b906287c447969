// The home scene as built: its texts in the player's language, and a layout
// that fits a phone held upright with buttons big enough for a finger.
#include <gtest/gtest.h>

#include <cmath>

#include "built_scene_test.h"
#include "engine/application.h"
#include "engine/focus.h"
#include "engine/keyboard_focus.h"
#include "engine/headless_driver.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/ui.h"
#include "progress/save_data.h"

namespace {

using engine::Application;
using engine::SystemLanguage;

class IndexScene : public BuiltSceneTest {
 protected:
  IndexScene() : BuiltSceneTest("index_scene") {}
  // The caption of a button, or a text, found by the object's name.
  static std::string Caption(engine::HeadlessDriver& d, const std::string& button) {
    for (engine::Transform* c : d.world().FindIncludingInactive(button)->transform.children())
      if (auto* text = c->gameObject()->GetComponent<engine::Text>()) return text->text;
    return "";
  }
};

TEST_F(IndexScene, TextsAreInThePlayersLanguage) {
  struct Case {
    SystemLanguage language;
    const char *title, *play, *quit;
  };
  const Case cases[] = {{SystemLanguage::English, "Matchstick Puzzle", "Play", "Quit the game?"},
                        {SystemLanguage::Japanese, "マッチ棒パズル", "スタート", "ゲームを終了しますか？"},
                        {SystemLanguage::French, "Matchstick Puzzle", "Play", "Quit the game?"}};
  for (const Case& c : cases) {
    Application::SetLanguageOverride(c.language);
    progress::SaveData::DiscardStore();
    engine::HeadlessDriver d;
    d.LoadScene("Index");
    EXPECT_EQ(d.TextOf("Title"), c.title);
    EXPECT_EQ(Caption(d, "PlayButton"), c.play);
    EXPECT_EQ(Caption(d, "quitDialog"), c.quit);
  }
}

TEST_F(IndexScene, EveryButtonFitsTheScreenAndIsAtLeastFortyFourPixelsTall) {
  engine::HeadlessDriver d;
  d.LoadScene("Index");
  // Open every panel so their buttons are built.
  d.TapObject(d.Find("PlayButton"));
  d.Step(3);
  int buttons = 0;
  for (engine::GameObject* go : d.world().DrawOrder()) {
    auto* button = go->GetComponent<engine::Button>();
    auto* area = go->GetComponent<engine::Graphic>();
    if (!button || !area || go->name.starts_with("Btn") || go->name.starts_with("Ad")) continue;
    ++buttons;
    const engine::Rect r = area->WorldRect();
    // 44 pixels of a 640-pixel-tall screen, which is 10 units.
    EXPECT_GE(r.h, 44.0f / 64.0f) << go->name;
    EXPECT_LE(std::fabs(r.cx) + r.w / 2, 2.81f) << go->name << " reaches past the side of a 9:16 screen";
  }
  EXPECT_GE(buttons, 6 + 8 + 2);
}

// The maker's faint slots take the keyboard's ring (they share one group with the maker's
// buttons, so the arrows go to the nearest that way, into the board and out of it); Enter on
// a slot lays a match there and a second Enter takes it away, as a tap does.
TEST_F(IndexScene, TheMakersSlotsAreReachedByTheArrowsAndToggledByEnter) {
  engine::HeadlessDriver d;
  d.LoadScene("Index");
  d.Step(3);
  d.TapObject(d.Find("MakeButton"));
  d.Step(2);
  d.TapObject(d.Find("MakerForm1"));  // squares, 3 x 3
  d.Step(2);
  auto* ring = d.world().FindIncludingInactive("KeyboardFocus")->GetComponent<engine::KeyboardFocus>();
  ASSERT_NE(ring, nullptr);
  auto key = [&](const char* name) {
    d.world().input.PressKey(name);
    d.Step();
  };
  int slots = 0;
  for (const engine::FocusCandidate& c : engine::FocusCandidates(d.world())) slots += c.object->name.starts_with("MakerSlot");
  EXPECT_EQ(slots, 24);
  key("right");  // the ring shows, on the first thing in reading order
  for (int i = 0; i < 12 && !(ring->focused() && ring->focused()->name.starts_with("MakerSlot")); ++i) key("down");
  engine::GameObject* slot = ring->focused();
  ASSERT_TRUE(slot && slot->name.starts_with("MakerSlot")) << (slot ? slot->name : "nothing");
  auto match = [slot] {
    for (engine::Transform* c : slot->transform.children())
      if (c->gameObject()->name == "Match") return c->gameObject()->activeSelf();
    return false;
  };
  EXPECT_FALSE(match());
  key("return");
  d.Step(2);
  EXPECT_TRUE(match()) << slot->name;
  key("return");
  d.Step(2);
  EXPECT_FALSE(match());
  key("right");
  EXPECT_NE(ring->focused(), slot) << "the arrows move over the slots";
}

}  // namespace
