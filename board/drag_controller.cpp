/*
 * Builds the board's objects for a stage and keeps the map from board points to slots, which ties
 * an object on the screen to a bit in the rules. LoadStage drops what the last stage left,
 * replaces the rules, then lets one method per form set the scale and hand over to PlaceLayout.
 * Outlines enter the map at once, but a match without an outline enters it only when its opening
 * flight ends in OnCompletePut, so the map is complete only after the opening. The other methods
 * look slots up, show the goal marks and find objects by point or tag.
 */
#include "board/drag_controller.h"

#include <stdexcept>

#include "board/core/slot_layout.h"
#include "board/tag_name.h"
#include "engine/physics.h"
#include "engine/world.h"

namespace board {

void DragController::Awake() {
  // Flights name their landing by string, so each name here must equal the one given to
  // OperationRef, as putMatchAnim does with OnCompletePut.
  DefineOperation("OnCompletePut", [this](const engine::Params& p) { OnCompletePut(p); });
  DefineOperation("OnCompleteDelete", [this](const engine::Params& p) { OnCompleteDelete(p); });
  DefineOperation("OnCompleteAdd", [this](const engine::Params& p) { OnCompleteAdd(p); });
  DefineOperation("OnCompleteNojump", [this](const engine::Params& p) { OnCompleteNojump(p); });
  DefineOperation("SetAlpha", [this](const engine::Params& p) { SetAlpha(p.Get<float>("alpha")); });
  DefineOperation("ResetStage", [this](const engine::Params&) {
    // Before the first LoadStage there is no stage, and the operation then does nothing.
    if (state_.stageInfo()) ResetStage(*state_.stageInfo());
  });
}

void DragController::LoadStage(std::shared_ptr<const Stage> stage) {
  SetButtonsInteractable(false);
  hintShowing = false;
  // The held match, the lit slot, the blinking matches and the hops are raw pointers to board
  // children, so they are let go before those children are destroyed below.
  held_.reset();
  litSlot_ = nullptr;
  StopBlinking();
  history_.clear();
  celebration_ = Celebration::None;
  celebrationRoutines_.clear();
  celebrationDone_ = nullptr;
  hops_.clear();
  headerText_ = title;  // the screen shows the stage's title as the stage loads

  for (engine::Transform* child : transform().children()) world().Destroy(child->gameObject());

  // A reset still waiting from the previous stage must not act on the new one; 0 means that none
  // is waiting.
  if (pendingReset_) StopRoutine(pendingReset_);
  pendingReset_ = 0;
  // The pointer is moved into the rules here, so the stage is read back through state_ from this
  // point on. The number of tray places comes from the scene's matchStock.
  state_ = BoardState(std::move(stage), TraySize());
  const Stage& s = *state_.stageInfo();
  ShowTray();

  // Any form other than the three named ones is laid out as simple digits.
  switch (s.form) {
    case kFormDigit: putDigitForm(s); break;
    case kFormTriangle: putTriangleForm(s); break;
    case kFormSquare: putSquareForm(s); break;
    default: putSimpleDigitForm(s); break;
  }

  CheckGoal();
  StartRoutine(StageLoadAnimtion());
}

void DragController::putSquareForm(const Stage& stage) {
  // Keys left from the previous stage would make AddPositionKey throw. The scale must be set
  // before PlaceLayout, which reads match_scale for every object it places.
  PositionBitMap.clear();
  match_scale = LayOutSquares(stage).match_scale;
  PlaceLayout(stage);
}

void DragController::putTriangleForm(const Stage& stage) {
  PositionBitMap.clear();
  match_scale = LayOutTriangles(stage).match_scale;
  PlaceLayout(stage);
}

void DragController::putDigitForm(const Stage& stage) {
  PositionBitMap.clear();
  match_scale = LayOutDigits(stage).match_scale;
  PlaceLayout(stage);
}

void DragController::putSimpleDigitForm(const Stage& stage) {
  PositionBitMap.clear();
  match_scale = LayOutSimpleDigits(stage).match_scale;
  PlaceLayout(stage);
}

// Turns each layout entry into one or two objects. A filled slot gets a flying match, with a dark
// outline under it if the entry asks for one; an empty slot gets only an outline.
void DragController::PlaceLayout(const Stage& stage) {
  const StageLayout layout = LayOutStage(stage);
  const bool addStage = stage.operation == kOperationAdd;
  for (const LayoutEntry& e : layout.entries) {
    if (e.kind != SlotKind::Slot) {
      // Operator and equals strokes are fixed and never registered; a touch passes through
      // the operator's strokes to the slot beside them.
      engine::GameObject* stroke = world().Instantiate("Matches/matchB");
      // The empty value tells OnCompletePut to leave this stroke out of the slot map.
      putMatchAnim(stroke, TagName::UnMovable, true, e.x, e.y, match_scale, e.rotation, "");
      if (e.kind == SlotKind::OperatorStroke) stroke->GetComponent<engine::BoxCollider2D>()->raycastTarget = false;
      continue;
    }
    const std::string value = FormatSlotValue(e.row, e.bit);
    const std::string key = GetPositionBitMapKey(e.x, e.y);
    if (e.has_match) {
      if (e.outline) {
        putMatch(world().Instantiate("Matches/matchD"), TagName::DarkShadow, true, e.x, e.y, match_scale, e.rotation);
        // With an outline the slot is known before its match lands, and the later registration in
        // OnCompletePut then finds the key present and changes nothing.
        AddPositionKey(key, value);
      }
      // On an add stage the matches of the figure itself stay put, so they get the other prefab
      // and the UnMovable tag.
      engine::GameObject* match = world().Instantiate(addStage ? "Matches/matchB" : "Matches/matchA");
      putMatchAnim(match, addStage ? TagName::UnMovable : TagName::Movable, true, e.x, e.y, match_scale, e.rotation,
                   value);
    } else {
      // A delete stage keeps the outlines of its empty slots inactive, yet they are registered
      // like the others.
      putMatch(world().Instantiate("Matches/matchC"), TagName::Shadow, stage.operation != kOperationDelete, e.x, e.y,
               match_scale, e.rotation);
      AddPositionKey(key, value);
    }
  }
}

// Two slots on one key would make a lookup by place ambiguous, so this throws and names the stage
// and both slots instead of keeping the first silently.
void DragController::AddPositionKey(const std::string& key, const std::string& value) {
  const auto [it, added] = PositionBitMap.emplace(key, value);
  if (added) return;
  std::string stageName = "a stage";
  if (const auto& stage = state_.stageInfo())
    stageName = "stage " + std::to_string(stage->level) + "-" + std::to_string(stage->stage);
  throw std::logic_error(stageName + ": slots " + it->second + " and " + value + " share the position key " + key);
}

void DragController::putMatch(engine::GameObject* go, const std::string& tag, bool activate, float x, float y,
                              float scale, int rotate) {
  go->tag = tag;
  go->SetActive(activate);
  // Rotate adds to the angle the object already has, so the result is right for a fresh instance,
  // not for one turned before.
  if (rotate != 0) go->transform.Rotate(static_cast<float>(rotate));
  go->transform.SetParent(&transform(), false);
  go->transform.localPosition = {x, y, 0};
  // Outlines go to the front of the child list so that matches are drawn over them.
  if (tag == TagName::Shadow || tag == TagName::DarkShadow) go->transform.SetAsFirstSibling();
  go->transform.localScale = {scale, scale, scale};
}

// The relative moves must add up to the slot. For x = 1 and y = 1 with the default yup of 1.7, the
// match starts at (1.2, -6), climbs by 8.7 to (1.1, 2.7), then falls by 1.7 to (1, 1). The
// defaults give a delay of 0.6 s, a rise of 0.75 s and a fall of 0.9 s. The match flies upright
// and takes its rotation on landing.
void DragController::putMatchAnim(engine::GameObject* go, const std::string& tag, bool activate, float x, float y,
                                  float scale, int rotate, const std::string& value) {
  const float a = x >= 0 ? 0.2f : -0.2f;
  const float delay = static_cast<float>(openingAnimDlay) / 10.0f;
  const float rise = 5 * timeUp;
  go->tag = tag;
  go->SetActive(activate);
  go->transform.SetParent(&transform(), false);
  go->transform.localPosition = {x + a, -6, 0};
  go->transform.localRotation = 0;
  go->transform.localScale = {scale, scale, scale};

  auto& tweens = world().tweens;
  tweens.MoveBy(go, {-a / 2, 0, 0}, {.time = rise, .delay = delay});
  tweens.MoveBy(go, {0, yup + y + 6, 0}, {.time = rise, .delay = delay, .ease = engine::Ease::EaseOutExpo});
  tweens.MoveBy(go, {-a / 2, 0, 0}, {.time = timeDown, .delay = delay + rise});
  engine::Params done;
  done.Set("go", go).Set("x", x).Set("y", y).Set("rotation", rotate).Set("value", value);
  tweens.MoveBy(go, {0, -yup, 0},
                {.time = timeDown,
                 .delay = delay + rise,
                 .ease = engine::Ease::EaseInExpo,
                 .onComplete = OperationRef("OnCompletePut"),
                 .onCompleteParams = done});
}

void DragController::OnCompletePut(const engine::Params& param) {
  auto* go = param.Get<engine::GameObject*>("go");
  // The match may have been destroyed by a stage load while it was in the air.
  if (!world().IsAlive(go)) return;
  go->transform.Rotate(static_cast<float>(param.Get<int>("rotation")));
  // Setting the exact point removes the rounding left by the summed moves, so that the key made
  // from the transform below equals the slot's key.
  go->transform.localPosition = {param.Get<float>("x"), param.Get<float>("y"), 0};
  const std::string& value = param.Get<std::string>("value");
  if (!value.empty()) PositionBitMap.emplace(GetPositionBitMapKey(go->transform), value);
}

std::string DragController::GetPositionBitMapKey(float x, float y) { return board::GetPositionBitMapKey(x, y); }

std::string DragController::GetPositionBitMapKey(const engine::Transform& t) {
  return board::GetPositionBitMapKey(t.localPosition.x, t.localPosition.y);
}

std::optional<SlotValue> DragController::GetPositionBitMapValue(const std::string& key) const {
  const auto it = PositionBitMap.find(key);
  if (it == PositionBitMap.end()) return std::nullopt;
  return ParseSlotValue(it->second);
}

std::optional<SlotValue> DragController::GetPositionBitMapValue(float x, float y) const {
  return GetPositionBitMapValue(GetPositionBitMapKey(x, y));
}

// Uses the local position, so it fits direct children of the board only.
std::optional<SlotValue> DragController::GetPositionBitMapValue(const engine::Transform& t) const {
  return GetPositionBitMapValue(GetPositionBitMapKey(t));
}

// Both ranges are tested before the access, because a shift by 64 or more is undefined and a
// negative row would index outside the vector. Row 0, bit 63 reads the top bit of the first word.
bool DragController::HasBit(const std::vector<std::uint64_t>& bits, const SlotValue& slot) {
  if (slot.row < 0 || static_cast<std::size_t>(slot.row) >= bits.size() || slot.bit < 0 || slot.bit > 63) return false;
  return (bits[slot.row] >> slot.bit) & 1u;
}

// Only reads the marks the rules already hold, so calling it again changes nothing in the game.
bool DragController::CheckGoal() {
  const GoalProgress& marks = state_.progress();
  SwitchProgress(2, marks[2]);
  SwitchProgress(0, marks[0]);
  SwitchProgress(1, marks[1]);
  return state_.Solved();
}

void DragController::SwitchProgress(int index, bool onoff) {
  // Each mark has three pairs of pictures, and a picture the scene leaves unset is skipped.
  for (auto* pair : {&star_on, &check_on, &check2_on})
    if (engine::GameObject* on = (*pair)[index]) on->SetActive(onoff);
  for (auto* pair : {&star_off, &check_off, &check2_off})
    if (engine::GameObject* off = (*pair)[index]) off->SetActive(!onoff);
}

void DragController::SetAlpha(float alpha) {
  if (shadow) shadow->color.a = alpha;
}

engine::GameObject* DragController::CreateRaycast(const BoardPoint& pos) const {
  // Layout points are in board units while the physics query works in world space.
  const engine::Vec3 point = transform().WorldMatrix().Apply({pos.x, pos.y, 0});
  engine::BoxCollider2D* hit = engine::Physics2D::Raycast(world(), point);
  return hit ? hit->gameObject() : nullptr;
}

void DragController::SetButtonsInteractable(bool on) {
  for (engine::Button* button : {replayButton, hintButton, pauseButton})
    if (button) button->interactable = on;
}

void DragController::ShowHeader(const std::string& text) {
  // The text is kept even without a screen, so HeaderText still answers.
  headerText_ = text;
  if (gameCont) gameCont->ShowStageTitle(text);
}

std::vector<engine::GameObject*> DragController::FindTagged(const char* tag) const {
  std::vector<engine::GameObject*> mine;
  for (engine::GameObject* go : world().FindGameObjectsWithTag(tag))
    if (go->transform.parent() == &transform()) mine.push_back(go);
  return mine;
}

}  // namespace board
