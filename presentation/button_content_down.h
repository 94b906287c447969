#pragma once

#include "engine/game_object.h"
#include "engine/ui.h"

namespace presentation {

// Feedback of a menu button: its picture is tinted while it cannot be
// pressed, a release plays the Select sound, and a level or stage button
// forwards its release to the panel on its root object (operation
// "PushLevelSelectBtn" or "PushStageSelectBtn" with the button as "obj"),
// unless the touch was a scroll of the list that holds it.
class ButtonContentDown : public engine::Component {
 public:
  static constexpr float moveDistance = 0.06f;

  bool isDown = true;
  bool isLevelSelectButton = false;
  bool isStageSelectButton = false;
  engine::Color offCollor{1, 1, 1, 0.5f};
  engine::Color normalColor{1, 1, 1, 1};
  bool isPush = false;
  bool isInScroll = false;
  bool isDrag = false;
  engine::Button* myButton = nullptr;
  engine::Image* myImage = nullptr;

  // Find the button and its picture, and follow the enclosing list's drags.
  void Awake() override;
  // Copies of a template are put into their list after they are made: look again.
  void Start() override;
  // Keep the picture's tint in step with whether the button can be pressed.
  void Update() override;
  void OnDestroy() override;

  // Forward the release (unless it ended a scroll) to the panel on the root.
  void ReleaseButton();
  // Move the button's contents down (true) or back up (false), once each.
  void UpDown(bool flag);

 private:
  void PointerDown(engine::PointerEvent& e);
  void PointerUp(engine::PointerEvent& e);
  void PointerExit(engine::PointerEvent& e);
  engine::Component* Target(const char* operation);
  // Follow the drags of the list that now holds the button, if any.
  void FollowList();

  engine::ScrollList* list_ = nullptr;
  bool exited_ = false;
  // A drag of the list was under way when the finger lifted: the release
  // that follows a frame later belongs to that scroll, even though the
  // list's drag has ended by then.
  bool releaseEndsDrag_ = false;
  engine::Component* levelCont_ = nullptr;
  engine::Component* stageCont_ = nullptr;
};

}  // namespace presentation
