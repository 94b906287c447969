/*
 * Handles a press in two steps. Pointer events move the button's contents and note whether the
 * finger left or a drag was running; a release inside then schedules ReleaseButton, which drops
 * scrolls and calls the panel's operation on the root. FollowList keeps isDrag fed by the list
 * around the button, and runs again at Start and at each press because the button may have changed
 * parents.
 */
#include "presentation/button_content_down.h"

#include "engine/world.h"
#include "presentation/scroll_rect_ex.h"
#include "presentation/sound_controller.h"

namespace presentation {
namespace {

// Looks exactly two levels up, so a list at any other depth is not found.
engine::ScrollList* ListOfGrandparent(const engine::GameObject* go) {
  const engine::Transform* parent = go->transform.parent();
  const engine::Transform* grandparent = parent ? parent->parent() : nullptr;
  return grandparent ? grandparent->gameObject()->GetComponent<engine::ScrollList>() : nullptr;
}

engine::Image* FirstChildImage(const engine::GameObject* go) {
  for (engine::Transform* child : go->transform.children())
    if (auto* image = child->gameObject()->GetComponent<engine::Image>()) return image;
  return nullptr;
}

}  // namespace

void ButtonContentDown::Awake() {
  DefineOperation("ReleaseButton", [this](const engine::Params&) { ReleaseButton(); });
  myButton = gameObject()->GetComponent<engine::Button>();
  myImage = FirstChildImage(gameObject());
  // The picture's own colour replaces the default and is what Update restores when the button can
  // be pressed again.
  if (myImage) normalColor = myImage->color;
  FollowList();
  if (myButton) {
    myButton->onPointerDown.push_back([this](engine::PointerEvent& e) { PointerDown(e); });
    myButton->onPointerUp.push_back([this](engine::PointerEvent& e) { PointerUp(e); });
    myButton->onPointerExit.push_back([this](engine::PointerEvent& e) { PointerExit(e); });
  }
}

void ButtonContentDown::Start() { FollowList(); }

void ButtonContentDown::FollowList() {
  engine::ScrollList* list = ListOfGrandparent(gameObject());
  if (list == list_) return;
  if (auto* old = dynamic_cast<ScrollRectEx*>(list_); old && world().IsAlive(old)) old->RemoveDragListener(this);
  list_ = list;
  isInScroll = list_ != nullptr;
  // Only a ScrollRectEx reports its drags here; in a plain ScrollList, isInScroll is set but
  // isDrag is not updated.
  if (auto* ex = dynamic_cast<ScrollRectEx*>(list_))
    ex->AddDragListener(this, [this](bool dragging) { isDrag = dragging; });
}

void ButtonContentDown::OnDestroy() {
  if (auto* ex = dynamic_cast<ScrollRectEx*>(list_); ex && world().IsAlive(ex)) ex->RemoveDragListener(this);
}

void ButtonContentDown::Update() {
  if (!myButton || !myImage) return;
  const engine::Color wanted = myButton->interactable ? normalColor : offCollor;
  const engine::Color now = myImage->color;
  if (now.r != wanted.r || now.g != wanted.g || now.b != wanted.b || now.a != wanted.a) myImage->color = wanted;
}

void ButtonContentDown::PointerDown(engine::PointerEvent&) {
  FollowList();
  exited_ = false;
  releaseEndsDrag_ = false;
  if (myButton && myButton->interactable) UpDown(true);
}

void ButtonContentDown::PointerUp(engine::PointerEvent& e) {
  // Comes before the checks, so the contents rise even if the button was disabled while held.
  UpDown(false);
  // A finger that slid off the button before lifting did not press it.
  if (!myButton || !myButton->interactable || exited_) return;
  releaseEndsDrag_ = isDrag || e.dragging;
  if (!isLevelSelectButton && !isStageSelectButton) SoundController::PlaySE(SEtype::Select);
  Invoke("ReleaseButton", world().clock.deltaTime());
}

void ButtonContentDown::PointerExit(engine::PointerEvent&) {
  exited_ = true;
  if (myButton && myButton->interactable) UpDown(false);
}

void ButtonContentDown::ReleaseButton() {
  if (isInScroll && (isDrag || releaseEndsDrag_)) return;
  if (isLevelSelectButton) {
    SoundController::PlaySE(SEtype::Select);
    if (auto* target = Target("PushLevelSelectBtn")) target->CallOperation("PushLevelSelectBtn", {{"obj", gameObject()}});
  } else if (isStageSelectButton) {
    SoundController::PlaySE(SEtype::Select);
    if (auto* target = Target("PushStageSelectBtn")) target->CallOperation("PushStageSelectBtn", {{"obj", gameObject()}});
  }
}

engine::Component* ButtonContentDown::Target(const char* operation) {
  // The level flag wins when both are set, here and in ReleaseButton, so the cached panel matches
  // the operation asked for.
  engine::Component*& cached = isLevelSelectButton ? levelCont_ : stageCont_;
  if (cached && world().IsAlive(cached)) return cached;
  cached = nullptr;
  const engine::Transform* root = &transform();
  while (root->parent()) root = root->parent();
  for (auto& c : root->gameObject()->components())
    if (c->HasOperation(operation)) return cached = c.get();
  return nullptr;
}

void ButtonContentDown::UpDown(bool flag) {
  if (!isDown) return;
  if (flag == isPush) return;
  const float dy = flag ? -moveDistance : moveDistance;
  // Only the children move, not the button itself. The isPush check keeps them from drifting: a
  // press gives -0.06, sliding off gives +0.06, and the later release changes nothing.
  for (engine::Transform* child : transform().children()) child->localPosition.y += dy;
  isPush = flag;
}

}  // namespace presentation
