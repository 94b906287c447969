// A puzzle from a share code, proven and ready for the game screen: pasted or typed on the
// home screen, opened from a link or the command line, or played from the player's shelf.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "board/core/share_code.h"
#include "board/core/stage.h"

namespace engine {
class World;
}

namespace game {

struct ReceivedPuzzle {
  board::Stage stage;  // proven: the solver reaches its stored answer
  std::string code;    // as the shelf keeps it, written again from the stage
  std::size_t solutions = 0;
};

// A code read for play: the puzzle, or why there is none.
struct ReadCode {
  std::shared_ptr<const ReceivedPuzzle> puzzle;
  board::ShareCodeProblem problem = board::ShareCodeProblem::kNone;
  std::string detail;  // why, in English, for the log
};

// Return the code inside text: a bare code, a "matchstick:CODE" link or a browser link ending in
// "#p=CODE" (spaces round it dropped).
std::string_view ShareCodeInText(std::string_view text);

// Where the browser build of the game is played (the build's MATCHSTICK_BROWSER_ADDRESS, or
// the page's own in the browser build); a link to a puzzle adds "#p=CODE".
const std::string& BrowserGameAddress();
void SetBrowserGameAddress(std::string address);

// Return the browser link that opens the puzzle of code.
std::string ShareLink(std::string_view code);

// How often a screen that waits for a code's proof on a worker thread looks for it, in real
// seconds (the loop would otherwise sleep: nothing moves meanwhile).
inline constexpr double kProofPollSeconds = 0.05;

// Read and prove the code inside text (see ShareCodeInText). Runs the solver: up to a third of a
// second at worst; touches nothing else, so a worker thread may call it.
ReadCode ReadShareCode(std::string_view text);

// Return the player's text telling why a code cannot be played, in the game's language (also
// before any scene has made the text table: at start-up).
std::string ShareCodeProblemText(board::ShareCodeProblem problem);

// Put the puzzle on the player's shelf (as received, unless it is there already) and save.
void KeepOnShelf(const ReceivedPuzzle& puzzle);

// Mark the shelf's puzzle with this code solved and save; false when the shelf has none.
bool MarkSolvedOnShelf(const std::string& code);

// Return true when the player's shelf holds the puzzle of this code (a full shelf may not).
bool ShelfHolds(const std::string& code);

// The title a received puzzle shows where a stage has its title resource ("title,goal line"): a
// number's names the number its answer shows, as a shipped number stage's does; the other
// forms have none (the header says their form and task).
std::optional<std::string> ReceivedPuzzleTitle(const ReceivedPuzzle& puzzle, bool japanese);

// Make the puzzle the one played and load the "Game" scene at the end of this frame.
void LaunchReceivedPuzzle(engine::World& world, std::shared_ptr<const ReceivedPuzzle> puzzle);

}  // namespace game
