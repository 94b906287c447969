/*
 * Turns pasted or typed text into a playable puzzle. ShareCodeInText cuts the code out of a link
 * or scheme address, then ReadShareCode decodes it and encodes the stage again. The result holds
 * either a puzzle or a null pointer with the problem and its detail.
 */
#include "game/share_code_proof.h"

#include <cctype>
#include <utility>

namespace game {
namespace {

constexpr std::string_view kSchemePrefix = "matchstick:";

// The casts matter: isspace is undefined for a negative char, which UTF-8 text can contain.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

// prefix must be lower case, since only text is lowered.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

}  // namespace

std::string_view ShareCodeInText(std::string_view text) {
  text = Trimmed(text);
  // The last mark wins, so whatever stands before it, even an earlier link, is dropped.
  if (const std::size_t mark = text.rfind(kShareLinkMark); mark != std::string_view::npos) {
    text = text.substr(mark + kShareLinkMark.size());
  } else if (StartsWithNoCase(text, kSchemePrefix)) {
    text.remove_prefix(kSchemePrefix.size());
    while (text.starts_with('/')) text.remove_prefix(1);  // matchstick://CODE from some launchers
  }
  return Trimmed(text);
}

ReadCode ReadShareCode(std::string_view text) {
  board::DecodedShareCode decoded = board::DecodeShareCode(ShareCodeInText(text));
  if (!decoded.stage) return {nullptr, decoded.problem, decoded.detail};
  // The puzzle keeps this fresh encoding instead of the typed text, so the shelf compares codes
  // the encoder wrote. It must run before the stage is moved out below.
  board::EncodedShareCode again = board::EncodeShareCode(*decoded.stage);
  if (!again.code) return {nullptr, board::ShareCodeProblem::kOverLimits, again.error};
  auto puzzle = std::make_shared<ReceivedPuzzle>();
  puzzle->stage = std::move(*decoded.stage);
  puzzle->code = std::move(*again.code);
  puzzle->solutions = decoded.solutions;
  return {std::move(puzzle), board::ShareCodeProblem::kNone, ""};
}

}  // namespace game
