#include "platform/services/leaderboard_screen.h"

#include <string>

#include "platform/services/services_screen.h"

namespace services {

std::string ScoreLine(const LeaderboardDefinition& leaderboard, const GameServicesState& state) {
  const auto best = state.bestScores.find(leaderboard.id);
  if (best == state.bestScores.end()) return "No score yet";
  return std::to_string(best->second) + " / " + std::to_string(leaderboard.maxScore);
}

void ShowLeaderboardScreen(const GameServicesCatalog& catalog, const GameServicesState& state) {
  ServicesScreen* screen = ServicesScreen::Open("LeaderboardScreen", "Leaderboard");
  const float width = ServicesScreen::kPanelWidth - 0.6f;
  float y = 2.6f;
  for (std::size_t i = 0; i < catalog.leaderboards.size(); ++i) {
    const LeaderboardDefinition& board = catalog.leaderboards[i];
    const std::string suffix = "_" + std::to_string(i);
    screen->AddText("BoardName" + suffix, board.name, 0, y, width, 0.36f);
    screen->AddText("PlayerLabel" + suffix, "Your best", 0, y - 0.7f, width, 0.26f);
    screen->AddText("Score" + suffix, ScoreLine(board, state), 0, y - 1.4f, width, 0.6f, engine::TextAlign::Center,
                    true);
    const auto best = state.bestScores.find(board.id);
    if (best != state.bestScores.end() && board.maxScore > 0)
      screen->AddBar("Bar" + suffix, y - 2.2f, width - 0.4f,
                     static_cast<float>(best->second) / static_cast<float>(board.maxScore));
    y -= 3.0f;
  }
  if (catalog.leaderboards.empty()) screen->AddText("Empty", "No leaderboards", 0, 0, width, 0.3f);
}

}  // namespace services
