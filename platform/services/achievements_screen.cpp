/*
 * Builds the achievements list on a ServicesScreen: a summary with the unlocked count, then one
 * row per catalog entry, in catalog order. The catalog gives the rows and their step totals, and
 * ProgressOf looks up the player's progress by id in the state. Progress is read while the screen
 * is built; nothing here updates the rows afterwards.
 */
#include "platform/services/achievements_screen.h"

#include <algorithm>

#include "platform/services/services_screen.h"

namespace services {
namespace {

constexpr engine::Color kUnlocked{0.16f, 0.6f, 0.3f, 1};
constexpr engine::Color kLocked{0.7f, 0.68f, 0.64f, 1};

AchievementProgress ProgressOf(const AchievementDefinition& achievement, const GameServicesState& state) {
  const auto found = state.achievements.find(achievement.id);
  // An id with no entry in the state counts as default progress, so the catalog may list
  // achievements the player has not touched.
  return found == state.achievements.end() ? AchievementProgress{} : found->second;
}

}  // namespace

std::string AchievementStateText(const AchievementDefinition& achievement, const GameServicesState& state,
                                 const ScreenTexts& texts) {
  const AchievementProgress progress = ProgressOf(achievement, state);
  // Unlocked wins over the step count; a stepped achievement with no steps yet falls through to
  // the locked text.
  if (progress.unlocked) return texts("services_unlocked");
  if (achievement.totalSteps > 0 && progress.steps > 0)
    return std::to_string(progress.steps) + " / " + std::to_string(achievement.totalSteps);
  return texts("services_locked");
}

void ShowAchievementsScreen(const GameServicesCatalog& catalog, const GameServicesState& state,
                            const ScreenTexts& texts) {
  ServicesScreen* screen =
      ServicesScreen::Open("AchievementsScreen", texts("services_achievements_title"), texts("services_close"));
  const auto& list = catalog.achievements;
  const int unlocked = static_cast<int>(std::count_if(list.begin(), list.end(), [&](const auto& achievement) {
    return ProgressOf(achievement, state).unlocked;
  }));
  const float half = ServicesScreen::kPanelWidth / 2;
  screen->AddText("Summary", texts("services_unlocked_count", {std::to_string(unlocked), std::to_string(list.size())}),
                  0, 3.45f, ServicesScreen::kPanelWidth - 0.6f, 0.26f);

  // Rows share the room between the summary and the close button.
  const float top = 2.95f, bottom = -3.05f;
  // The 6 units of height hold 13 rows at the full 0.47 step; 21 rows close up to 6 / 20 = 0.3. A
  // single row has no gap to divide by.
  const float step = list.size() > 1 ? std::min(0.47f, (top - bottom) / static_cast<float>(list.size() - 1)) : 0;
  // Text shrinks with the step so that rows stay apart: a step of 0.3 gives 0.18.
  const float fontSize = list.size() > 1 ? std::min(0.26f, step * 0.6f) : 0.26f;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const AchievementDefinition& achievement = list[i];
    const float y = top - step * static_cast<float>(i);
    const std::string suffix = "_" + std::to_string(i);
    const bool done = ProgressOf(achievement, state).unlocked;
    screen->AddImage("Mark" + suffix, done ? "check" : "circle", -half + 0.38f, y, fontSize * 1.1f,
                     done ? kUnlocked : kLocked);
    screen->AddText("Name" + suffix, ScreenTexts::NameOf(achievement), -0.35f, y, 2.9f, fontSize,
                    engine::TextAlign::Left);
    screen->AddText("State" + suffix, AchievementStateText(achievement, state, texts), half - 0.8f, y, 1.2f, fontSize,
                    engine::TextAlign::Right);
  }
}

}  // namespace services
