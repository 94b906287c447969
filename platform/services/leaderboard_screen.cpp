/*
 * Lays the catalog's leaderboards out from top to bottom in a ServicesScreen, taking the scores
 * from the saved state and the wording from texts. ScoreLine supplies the score text, and a bar is
 * added when there is a score to measure.
 */
#include "platform/services/leaderboard_screen.h"

#include <string>

#include "platform/services/services_screen.h"

namespace services {

// A saved score of 0 still counts as a score and reads "0 / 300"; just a missing entry gives the
// no-score sentence.
std::string ScoreLine(const LeaderboardDefinition& leaderboard, const GameServicesState& state,
                      const ScreenTexts& texts) {
  const auto best = state.bestScores.find(leaderboard.id);
  if (best == state.bestScores.end()) return texts("services_no_score");
  return std::to_string(best->second) + " / " + std::to_string(leaderboard.maxScore);
}

void ShowLeaderboardScreen(const GameServicesCatalog& catalog, const GameServicesState& state,
                           const ScreenTexts& texts) {
  ServicesScreen* screen =
      ServicesScreen::Open("LeaderboardScreen", texts("services_leaderboard_title"), texts("services_close"));
  const float width = ServicesScreen::kPanelWidth - 0.6f;
  float y = 2.6f;
  for (std::size_t i = 0; i < catalog.leaderboards.size(); ++i) {
    const LeaderboardDefinition& board = catalog.leaderboards[i];
    // The index keeps the element names of different boards apart.
    const std::string suffix = "_" + std::to_string(i);
    screen->AddText("BoardName" + suffix, ScreenTexts::NameOf(board), 0, y, width, 0.36f);
    screen->AddText("PlayerLabel" + suffix, texts("services_your_best"), 0, y - 0.7f, width, 0.26f);
    const auto best = state.bestScores.find(board.id);
    // A score stands large; the sentence in its place (ten wide characters
    // in Japanese) at a size that keeps it on one line.
    const float scoreSize = best != state.bestScores.end() ? 0.6f : 0.42f;
    screen->AddText("Score" + suffix, ScoreLine(board, state, texts), 0, y - 1.4f, width, scoreSize,
                    engine::TextAlign::Center, true);
    // The maximum is checked first because it divides the score: 42 of 300 fills 0.14 of the bar.
    if (best != state.bestScores.end() && board.maxScore > 0)
      screen->AddBar("Bar" + suffix, y - 2.2f, width - 0.4f,
                     static_cast<float>(best->second) / static_cast<float>(board.maxScore));
    // The first board's name stands at 2.6 and the second's at -0.4.
    y -= 3.0f;
  }
  if (catalog.leaderboards.empty()) screen->AddText("Empty", texts("services_no_leaderboards"), 0, 0, width, 0.3f);
}

}  // namespace services
