// The screen fade: darkens the whole screen to a solid colour, runs actions
// at the dark point (a scene load, a rebuilt screen), and lightens it again.
// Each fade is a short-lived object of its own, above every other canvas,
// that takes every touch while it exists and survives the scene load it
// covers.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/ui.h"

namespace presentation {

class Fade : public engine::Component {
 public:
  enum class Mode { FadeIn = 0, FadeOut = 1, Sleep = 2, Wait = 3, End = 4 };
  using Action = std::function<void(Fade&)>;

  static constexpr int kSortingOrder = 100;
  static constexpr const char* kObjectName = "~Fade";
  static constexpr const char* kImageName = "~Fade_Image";

  engine::RawImage* rawImage = nullptr;  // the overlay
  std::string texture2D;                 // empty: the overlay is a plain white pixel tinted by its colour
  float fadeTime = 0.3f;                 // seconds of each half
  engine::Color color{0, 0, 0, 1};       // only r, g, b are used
  double startTime = 0;                  // real seconds; 0: the half starts at the next frame
  Mode mode = Mode::Wait;
  std::vector<Action> onFadeOutCompleteList;
  std::vector<Action> onFadeInCompleteList;

  // Number of fade objects alive.
  static inline int instanceCount = 0;

  // Create a fade that starts darkening at the next frame.
  static Fade* Out();
  // Out, then turn into a fade-in at the dark point.
  static Fade* OutIn();
  // OutIn, then load the scene sceneName at the dark point.
  static Fade* LoadScene(const std::string& sceneName);
  // Return true while any fade object is alive.
  static bool IsFading();

  // Append an action run when the screen is fully covered.
  Fade* AddOnFadeOutComplete(Action action);
  // Append an action run when the screen is clear again.
  Fade* AddOnFadeInComplete(Action action);
  Fade* SetFadeTime(float seconds);
  // Store the colour and show it with alpha 0.
  Fade* SetColor(engine::Color c);
  // Start lightening at the next frame.
  Fade* In();

  // Read real seconds from now (nullptr: the world's unscaled clock), so a
  // run stepped faster than real time fades as fast.
  static void UseRealtime(std::function<double()> now);

  void Update() override;
  void OnDestroy() override;

 private:
  static double Now();
  void SetAlpha(float alpha);
  // Run every action of list in order; an action that throws is logged and
  // ends the list.
  bool RunActions(const std::vector<Action>& list, const char* which);

  bool counted_ = false;
  static inline std::function<double()> realtime_;
};

}  // namespace presentation
