// Every dialog of a screen goes through one stack: it is pushed when it opens and popped when it
// closes, and the back key goes to the dialog on top. A pop takes effect at the end of the step,
// so a dialog may close itself from its own button, and a second close of the same dialog in one
// step (a press and the back key together) does nothing.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/game_object.h"
#include "engine/ui.h"

namespace engine {
class BackKeyTaker;
}

namespace presentation {

// Every dialog's shade fades over this time, and the dialog drops in over the next.
inline constexpr float kDialogFadeTime = 0.5f;
inline constexpr float kDialogDropTime = 0.7f;
// The alpha a shade reaches behind a dialog.
inline constexpr float kDialogShadeAlpha = 0.9f;
// Where a dialog starts its drop-in: above the screen.
inline constexpr float kDialogStartY = 9;

// When a shade lets presses through again after its dialog closed.
enum class ShadeRelease {
  AtClose,    // at once: the screen under it answers while the shade still fades out
  WhenFaded,  // when its alpha is back at 0
};

// Set a shade's alpha, keeping its colour; a visible shade takes the presses meant for what is
// behind its dialog.
void SetShadeAlpha(engine::Image* shade, float alpha);

class DialogStack : public engine::Component {
 public:
  // How a pushed dialog treats its shade.
  enum class ShadeUse {
    FadeIn,  // fades the shade in on push and out on pop
    Borrow,  // the shade is dark already (the board dimmed it); the dialog leaves it as it is
  };

  // Take the back key for the dialog on top.
  void Awake() override;
  // Forget dialogs hidden by other means than a pop; the back key is taken only while one is open.
  void Update() override;

  // Use shade behind dialogs, letting presses through again as release says.
  void AddShade(engine::Image* shade, ShadeRelease release);
  // What the back key does while dialog is on top (nothing set, or empty: it swallows the key).
  void OnBack(engine::GameObject* dialog, std::function<void()> action);

  // How a pushed dialog comes on screen.
  enum class Entrance {
    DropIn,   // from y = kDialogStartY down to 0
    InPlace,  // where it stands
  };

  // Show dialog on top: its shade (none: nullptr) fades in from where it is to kDialogShadeAlpha
  // and catches presses, and the dialog comes in.
  void Push(engine::GameObject* dialog, engine::Image* shade, ShadeUse use = ShadeUse::FadeIn,
            Entrance entrance = Entrance::DropIn);
  // Close dialog at the end of this step: it hides, and its shade fades out unless another open
  // dialog stands on it. Return false (and change nothing) if dialog is not open or is closing.
  bool Pop(engine::GameObject* dialog);
  // Return the open dialog pushed last, or nullptr.
  engine::GameObject* Top() const;
  // Return true if dialog is shown and not closing.
  bool IsOpen(const engine::GameObject* dialog) const;

  // Tween shade's alpha from..to over kDialogFadeTime (a newer fade of it takes over).
  void FadeShade(engine::Image* shade, float from, float to);

 private:
  struct Entry {
    engine::GameObject* dialog = nullptr;
    engine::Image* shade = nullptr;
    ShadeUse use = ShadeUse::FadeIn;
    long id = 0;  // tells a dialog pushed again apart from its closing self
    bool closing = false;
  };
  struct Shade {
    ShadeRelease release = ShadeRelease::AtClose;
    long tween = 0;
  };

  void Close(long id);
  // Forget dialogs hidden by other means than a pop.
  void Prune();
  bool ShadeInUse(const engine::Image* shade) const;
  void ShowShade(engine::Image* shade, float alpha);
  void RefreshBackKey();

  std::vector<Entry> open_;
  std::map<const engine::Image*, Shade> shades_;
  std::map<const engine::GameObject*, std::function<void()>> backActions_;
  engine::BackKeyTaker* backKey_ = nullptr;
  long nextId_ = 1;
};

}  // namespace presentation
