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

engine::Routine DragController::openClearDialog() {
  co_await engine::WaitForSeconds{0.3f};
  switch (stageInfo->form) {
    case kFormDigit: jumpRoutine_ = StartRoutine(JumpDigitsAndOpenClearDialog()); break;
    case kFormTriangle: jumpRoutine_ = StartRoutine(JumpTrianglesAndOpenClearDialog()); break;
    case kFormSquare: jumpRoutine_ = StartRoutine(JumpSquaresAndOpenClearDialog()); break;
    default: jumpRoutine_ = StartRoutine(JumpSimpleDigitsAndOpenClearDialog()); break;
  }
  co_await engine::WaitForSeconds{startBlockAnimeSpeed * 0.5f};
}

engine::Routine DragController::JumpSquaresAndOpenClearDialog() { return JumpShapes(true); }

engine::Routine DragController::JumpTrianglesAndOpenClearDialog() { return JumpShapes(false); }

engine::Routine DragController::JumpShapes(bool squares) {
  const auto reverse = BuildReverseMap();
  const Stage& stage = *stageInfo;
  const std::vector<ShapePlacement> candidates = squares ? ListSquareCandidates(stage) : ListTriangleCandidates(stage);
  for (const ShapePlacement& shape : candidates) {
    if (!ShapePresent(shape, curBits)) continue;
    SoundController::PlaySE(SEtype::Move);
    for (int r = 0; r < shape.row_count; ++r)
      for (int bit = 0; bit < 64; ++bit)
        if ((shape.rows[r] >> bit) & 1u) HopSlot(reverse, shape.top_row + r, bit);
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
        if (HasBit(curBits, {0, bit})) HopSlot(reverse, 0, bit);
    }
    co_await engine::WaitForSeconds{part < 2 ? time4lastinterval : 2 * time4lastinterval};
  }
  Ending();
}

engine::Routine DragController::JumpSimpleDigitsAndOpenClearDialog() {
  const auto reverse = BuildReverseMap();
  SoundController::PlaySE(SEtype::Move);
  for (int top : {63, 55, 47})
    for (int bit = top; bit > top - 7; --bit)
      if (HasBit(curBits, {0, bit})) HopSlot(reverse, 0, bit);
  co_await engine::WaitForSeconds{2 * time4lastinterval};
  Ending();
}

std::map<std::string, std::string> DragController::BuildReverseMap() const {
  std::map<std::string, std::string> reverse;
  for (const auto& [key, value] : PositionBitMap) reverse.emplace(value, key);
  return reverse;
}

void DragController::HopSlot(const std::map<std::string, std::string>& reverse, int row, int bit) {
  const auto it = reverse.find(FormatSlotValue(row, bit));
  if (it == reverse.end()) return;
  const auto point = CreatePosition(it->second);
  if (!point) return;
  if (engine::GameObject* hit = CreateRaycast(*point)) {
    hopStarts_.emplace(hit, hit->transform.localPosition);
    hopMatch(hit);
  }
}

void DragController::SkipCelebration() {
  if (!celebrating_) return;
  for (long id : {celebrationRoutine_, jumpRoutine_})
    if (id) StopRoutine(id);
  celebrationRoutine_ = jumpRoutine_ = 0;
  // Each hop ends as its own end would: back on its place.
  for (const auto& [go, start] : hopStarts_) {
    if (!world().IsAlive(go)) continue;
    world().tweens.Stop(go);
    engine::Params done;
    done.Set("go", go).Set("x", start.x).Set("y", start.y);
    OnCompleteNojump(done);
  }
  hopStarts_.clear();
  // The solving flight is over and no hop is left in the air.
  isTweenMoving = false;
  Ending();
}

void DragController::Ending() {
  celebrating_ = false;
  hopStarts_.clear();
  engine::TweenOptions fade;
  fade.time = kDialogFadeTime;
  fade.onUpdate = [this](float alpha) { SetAlpha(alpha); };
  world().tweens.Value(gameObject(), 0, kDialogShadeAlpha, fade);
  if (gameCont) gameCont->OpenClearDialog();
}

}  // namespace board
