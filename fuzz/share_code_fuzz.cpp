// Any bytes as a pasted share code: read as a stage or refused with a reason and a line saying
// why, never a crash or a hang (the proof runs within a small work limit to keep each input
// fast). A stage that comes back meets the stage limits, and its own code reads as the same stage.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "board/core/share_code.h"
#include "board/core/stage.h"

namespace {
constexpr std::uint64_t kWorkLimit = 20'000;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const board::DecodedShareCode decoded = board::DecodeShareCode(text, kWorkLimit);
  if (!decoded.stage) {
    if (decoded.problem == board::ShareCodeProblem::kNone || decoded.detail.empty()) __builtin_trap();
    if (board::ShareCodeProblemKey(decoded.problem).empty()) __builtin_trap();
    return 0;
  }
  if (decoded.problem != board::ShareCodeProblem::kNone || board::CheckStageLimits(*decoded.stage)) __builtin_trap();
  const board::EncodedShareCode again = board::EncodeShareCode(*decoded.stage);
  if (!again.code) __builtin_trap();
  const board::DecodedShareCode back = board::DecodeShareCode(*again.code, kWorkLimit);
  if (!back.stage || !(*back.stage == *decoded.stage)) __builtin_trap();
  return 0;
}
