// What the local ad service shows in the game window, built of the
// engine's user-interface objects on a canvas above everything: a rewarded
// video with its countdown and close button, an interstitial, a banner.
#pragma once

#include <functional>
#include <string>

#include "engine/game_object.h"
#include "engine/ui.h"

namespace services {

class LocalAdService;

class AdOverlay : public engine::Component {
 public:
  enum class Kind { Video, Interstitial, Banner };

  static constexpr int kSortingOrder = 31000;  // above the game-services screens
  static constexpr const char* kVideoName = "AdVideo";
  static constexpr const char* kInterstitialName = "AdInterstitial";
  static constexpr const char* kBannerName = "AdBanner";
  static constexpr const char* kCloseButtonName = "AdCloseButton";

  // Play a video of seconds: onReward runs once when the countdown ends,
  // onClosed when the player closes it (the close button or the back key).
  static AdOverlay* OpenVideo(const LocalAdService& service, double seconds, std::function<void()> onReward,
                              std::function<void()> onClosed);
  // Show a full-window ad until the player closes it.
  static AdOverlay* OpenInterstitial(const LocalAdService& service, std::function<void()> onClosed);
  // Show a banner strip at the bottom of the window; it takes only the
  // presses on itself.
  static AdOverlay* OpenBanner(const LocalAdService& service);

  Kind kind() const { return kind_; }
  // Seconds of the video still to play (0 once its reward is earned).
  double remaining() const { return remaining_; }
  bool rewarded() const { return rewarded_; }

  // Take the overlay away at the end of this frame; onClosed runs now, once.
  void Close();

  void Update() override;

 private:
  static AdOverlay* Build(const LocalAdService& service, Kind kind, const char* name);
  void ShowCountdown();

  const LocalAdService* service_ = nullptr;
  Kind kind_ = Kind::Video;
  double seconds_ = 0, remaining_ = 0;
  bool rewarded_ = false, closed_ = false;
  std::function<void()> onReward_, onClosed_;
  engine::Text* countdown_ = nullptr;
  engine::Image* barFill_ = nullptr;
};

}  // namespace services
