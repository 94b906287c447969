// A puzzle from a share code, proven and ready for the game screen: pasted or typed on the
// home screen, opened from a link or the command line, or played from the player's shelf.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "board/core/share_code.h"
#include "game/share_code_proof.h"

namespace engine {
class World;
}

namespace game {

// Where the browser build of the game is played (the build's MATCHSTICK_BROWSER_ADDRESS, or
// the page's own in the browser build); a link to a puzzle adds "#p=CODE".
const std::string& BrowserGameAddress();
void SetBrowserGameAddress(std::string address);

// Return the browser link that opens the puzzle of code.
std::string ShareLink(std::string_view code);

// How often a screen that waits for a code's proof on a worker thread looks for it, in real
// seconds (the loop would otherwise sleep: nothing moves meanwhile).
inline constexpr double kProofPollSeconds = 0.05;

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
