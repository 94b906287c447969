// The first screen: the title in the player's language and a match that hops.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/application.h"
#include "engine/headless_driver.h"
#include "engine/sprite.h"

namespace {

using engine::Application;
using engine::SystemLanguage;

class IndexScene : public testing::Test {
 protected:
  void TearDown() override { Application::SetLanguageOverride(std::nullopt); }
  // The highest and final height of the match over the next second.
  std::pair<float, float> Watch(engine::HeadlessDriver& d, engine::GameObject* match) {
    float highest = match->transform.position().y;
    for (int i = 0; i < 60; ++i) {
      d.Step();
      highest = std::max(highest, match->transform.position().y);
    }
    return {highest, match->transform.position().y};
  }
};

TEST_F(IndexScene, ShowsTheTitleInThePlayersLanguage) {
  const std::pair<SystemLanguage, const char*> cases[] = {
      {SystemLanguage::English, "Matchstick"}, {SystemLanguage::Japanese, "マッチ棒パズル"}, {SystemLanguage::French, "Matchstick"}};
  for (const auto& [language, title] : cases) {
    Application::SetLanguageOverride(language);
    engine::HeadlessDriver d;
    d.LoadScene("Index");
    EXPECT_EQ(d.TextOf("Title"), title);
    auto* match = d.Find("Match");
    ASSERT_NE(match, nullptr);
    EXPECT_EQ(match->GetComponent<engine::SpriteRenderer>()->sprite, "match");
  }
}

TEST_F(IndexScene, TheMatchHopsAndLandsWhereItWas) {
  engine::HeadlessDriver d;
  d.LoadScene("Index");
  engine::GameObject* match = d.Find("Match");
  const float rest = match->transform.position().y;
  d.TapObject(match);
  const auto [highest, final] = Watch(d, match);
  EXPECT_NEAR(highest, rest + 0.6f, 0.02f);
  EXPECT_NEAR(final, rest, 1e-4f);
}

TEST_F(IndexScene, PressesDuringAHopAreIgnored) {
  engine::HeadlessDriver d;
  d.LoadScene("Index");
  engine::GameObject* match = d.Find("Match");
  const float rest = match->transform.position().y;
  d.TapObject(match);
  d.Step(5);
  d.TapObject(match);
  d.Step(15);
  d.TapObject(match);
  const auto [highest, final] = Watch(d, match);
  EXPECT_LT(highest, rest + 0.62f) << "a second hop stacked on the first";
  EXPECT_NEAR(final, rest, 1e-4f);
  // Once landed it hops again.
  d.TapObject(match);
  EXPECT_GT(Watch(d, match).first, rest + 0.5f);
}

TEST_F(IndexScene, PressingBesideTheMatchLeavesItAlone) {
  engine::HeadlessDriver d;
  d.LoadScene("Index");
  engine::GameObject* match = d.Find("Match");
  const float rest = match->transform.position().y;
  d.TapWorld(1.5f, -3);
  EXPECT_NEAR(Watch(d, match).first, rest, 1e-6f);
}

}  // namespace
