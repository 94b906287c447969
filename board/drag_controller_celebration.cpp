/*
 * Plays the clear celebration as routines that make the solved figure hop, then hands over to
 * whatever WhenCelebrated stored. StartCelebration starts openClearDialog, which picks the dance
 * for the stage's form; each dance finds its matches through the reversed slot map and HopSlot.
 * Every dance finishes in Ending, and so does SkipCelebration, which first stops the routines and
 * puts the matches back. The shared celebration_ state makes the handover happen once, whichever
 * path gets there first.
 */
#include <algorithm>
#include <utility>

#include "board/core/shape_search.h"
#include "board/dialog_timing.h"
#include "board/drag_controller.h"
#include "engine/world.h"
#include "presentation/sound_controller.h"

namespace board {
namespace {

using presentation::SEtype;
using presentation::SoundController;

}  // namespace

void DragController::StartCelebration() {
  // The id is kept so that SkipCelebration can stop this routine before it starts a dance.
  celebrationRoutines_.push_back(StartRoutine(openClearDialog()));
}

engine::Routine DragController::openClearDialog() {
  // A clear the player skipped has already handed over to the clear dialog.
  if (celebration_ == Celebration::Over) co_return;
  // Set before the short wait, so a skip during the pause counts as under way.
  celebration_ = Celebration::Dancing;
  co_await engine::WaitForSeconds{0.3f};
  long dance = 0;
  switch (state_.stageInfo()->form) {
    case kFormDigit: dance = StartRoutine(JumpDigitsAndOpenClearDialog()); break;
    case kFormTriangle: dance = StartRoutine(JumpTrianglesAndOpenClearDialog()); break;
    case kFormSquare: dance = StartRoutine(JumpSquaresAndOpenClearDialog()); break;
    default: dance = StartRoutine(JumpSimpleDigitsAndOpenClearDialog()); break;
  }
  celebrationRoutines_.push_back(dance);
  co_await engine::WaitForSeconds{startBlockAnimeSpeed * 0.5f};
}

// Routines stop first so that no new hop begins while matches are being put back, and Ending comes
// last, when the board is at rest. Returns false before a clear and after the handover.
bool DragController::SkipCelebration() {
  if (!CelebrationUnderWay()) return false;
  for (long routine : celebrationRoutines_) StopRoutine(routine);
  celebrationRoutines_.clear();
  for (const auto& [go, slot] : hops_) {
    if (!world().IsAlive(go)) continue;
    world().tweens.Stop(go);
    go->transform.localPosition = slot;
  }
  hops_.clear();
  // The hops' ends would have released the lock; the next stage starts unlocked.
  isTweenMoving = false;
  Ending();
  return true;
}

engine::Routine DragController::JumpSquaresAndOpenClearDialog() { return JumpShapes(true); }

engine::Routine DragController::JumpTrianglesAndOpenClearDialog() { return JumpShapes(false); }

engine::Routine DragController::JumpShapes(bool squares) {
  const auto reverse = BuildReverseMap();
  const Stage& stage = *state_.stageInfo();
  const std::vector<ShapePlacement> candidates = squares ? ListSquareCandidates(stage) : ListTriangleCandidates(stage);
  // Candidates are the places where a shape could lie; only those whose matches are all on the
  // board hop, one shape per interval.
  for (const ShapePlacement& shape : candidates) {
    if (!ShapePresent(shape, state_.curBits())) continue;
    SoundController::PlaySE(SEtype::Move);
    for (int r = 0; r < shape.row_count; ++r)
      for (int bit = 0; bit < 64; ++bit)
        if ((shape.rows[r] >> bit) & 1u) HopSlot(reverse, shape.top_row + r, bit);
    // With the defaults a hop takes 0.4 s, twice time4lastjump, and the interval is 0.5 s, so a
    // match shared by two shapes is back on its slot before the next raycast looks for it there.
    co_await engine::WaitForSeconds{time4lastinterval};
  }
  co_await engine::WaitForSeconds{time4lastinterval};
  Ending();
}

engine::Routine DragController::JumpDigitsAndOpenClearDialog() {
  const auto reverse = BuildReverseMap();
  // The two operands and the result hop in turn; the operator and the equals sign stay.
  const int firstBits[3] = {63, 47, 31};
  for (int part = 0; part < 3; ++part) {
    SoundController::PlaySE(SEtype::Move);
    for (int byte = 0; byte < 2; ++byte) {
      const int top = firstBits[part] - 8 * byte;
      for (int bit = top; bit > top - 7; --bit)
        if (HasBit(state_.curBits(), {0, bit})) HopSlot(reverse, 0, bit);
    }
    // The last part waits twice as long so its hops finish well before the board darkens.
    co_await engine::WaitForSeconds{part < 2 ? time4lastinterval : 2 * time4lastinterval};
  }
  Ending();
}

engine::Routine DragController::JumpSimpleDigitsAndOpenClearDialog() {
  const auto reverse = BuildReverseMap();
  SoundController::PlaySE(SEtype::Move);
  // All three digits hop together, from bits 63 to 57, 55 to 49 and 47 to 41.
  for (int top : {63, 55, 47})
    for (int bit = top; bit > top - 7; --bit)
      if (HasBit(state_.curBits(), {0, bit})) HopSlot(reverse, 0, bit);
  co_await engine::WaitForSeconds{2 * time4lastinterval};
  Ending();
}

std::map<std::string, std::string> DragController::BuildReverseMap() const {
  std::map<std::string, std::string> reverse;
  // The first key wins if several carry the same slot, since emplace never overwrites.
  for (const auto& [key, value] : PositionBitMap) reverse.emplace(value, key);
  return reverse;
}

// Goes from slot to key, to board point, to the object lying there. A slot without a key, a key
// that gives no point, or a point with nothing to hit is passed over without a hop.
void DragController::HopSlot(const std::map<std::string, std::string>& reverse, int row, int bit) {
  const auto it = reverse.find(FormatSlotValue(row, bit));
  if (it == reverse.end()) return;
  const auto point = CreatePosition(it->second);
  if (!point) return;
  if (engine::GameObject* hit = CreateRaycast(*point)) {
    // A match hopping in several shapes keeps the slot it had before its first hop.
    const bool known = std::any_of(hops_.begin(), hops_.end(), [hit](const auto& hop) { return hop.first == hit; });
    if (!known) hops_.push_back({hit, hit->transform.localPosition});
    hopMatch(hit);
  }
}

void DragController::Ending() {
  if (celebration_ == Celebration::Over) return;
  // Set before the callback runs, so a skip or a second Ending made from inside it does nothing.
  celebration_ = Celebration::Over;
  engine::TweenOptions fade;
  fade.time = kDialogFadeTime;
  fade.onUpdate = [this](float alpha) { SetAlpha(alpha); };
  world().tweens.Value(gameObject(), 0, kDialogShadeAlpha, fade);
  // The callback is moved out before it is called, so it runs once and may itself load a stage,
  // which clears celebrationDone_, without destroying the function being run.
  if (auto done = std::exchange(celebrationDone_, nullptr)) done();
}

}  // namespace board
