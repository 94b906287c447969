/*
 * Builds the ads shown inside the game window: a rewarded video, an interstitial and a banner.
 * Each opener has Build make the root object with its canvas and component, then hangs images and
 * texts under it. The video alone changes over time: Update counts remaining_ down, pays the
 * reward once at zero and has ShowCountdown redraw the text and bar from that state. The close
 * button and the back key both lead to Close, which reports to the caller. The service is held by
 * pointer and its texts are read again during the countdown, so it must outlive a playing video.
 */
#include "platform/services/ad_overlay.h"

#include <algorithm>
#include <cmath>

#include "engine/back_key.h"
#include "engine/world.h"
#include "platform/services/local_ad_service.h"
#include "progress/player_texts.h"

namespace services {
namespace {

using engine::Color;

constexpr Color kShade{0.02f, 0.02f, 0.03f, 0.94f};
constexpr Color kScreen{0.16f, 0.22f, 0.32f, 1};
constexpr Color kPanel{0.97f, 0.95f, 0.9f, 1};
constexpr Color kInk{0.2f, 0.16f, 0.12f, 1};
constexpr Color kLight{0.96f, 0.96f, 0.96f, 1};
constexpr Color kButton{0.16f, 0.45f, 0.3f, 1};
constexpr Color kBarTrack{0.3f, 0.34f, 0.4f, 1};
constexpr Color kBarFill{1.0f, 0.78f, 0.25f, 1};
constexpr Color kBanner{0.98f, 0.86f, 0.45f, 1};

constexpr float kWide = 5.0f;        // the overlay's content width (the camera is about 5.6 wide)
constexpr float kBarHeight = 0.16f;  // the video's progress bar
// 320 x 50 across the camera's width.
constexpr float kBannerWidth = 5.625f, kBannerHeight = kBannerWidth * 50 / 320;

engine::GameObject* Child(engine::GameObject* parent, const std::string& name, float x, float y) {
  engine::GameObject* go = parent->world().CreateObject(name, &parent->transform);
  go->transform.localPosition = {x, y, 0};
  return go;
}

// Images let touches through unless asked otherwise, so just the shades, button backgrounds and
// the banner strip take them.
engine::Image* AddImage(engine::GameObject* parent, const std::string& name, float x, float y, const char* sprite,
                        float w, float h, Color color, bool catchesTouches = false) {
  auto* image = Child(parent, name, x, y)->AddComponent<engine::Image>(sprite, w, h);
  image->color = color;
  image->raycastTarget = catchesTouches;
  return image;
}

engine::Text* AddText(engine::GameObject* parent, const std::string& name, float y, const std::string& text,
                      float size, Color color, bool bold = false, int lines = 1) {
  auto* label = Child(parent, name, 0, y)->AddComponent<engine::Text>(text, size);
  label->color = color;
  label->width = kWide - 0.4f;
  label->height = size * 1.4f * static_cast<float>(lines);
  label->bold = bold;
  return label;
}

// "{0}" of a text replaced by value.
std::string Format(const std::string& text, const std::string& value) {
  return progress::FillPlaceholders(text, {value});
}

}  // namespace

AdOverlay* AdOverlay::Build(const LocalAdService& service, Kind kind, const char* name) {
  engine::World& world = engine::World::Current();
  engine::GameObject* root = world.CreateObject(name);
  root->AddComponent<engine::Canvas>(kSortingOrder);
  // The ad plays over the app, not in a scene of it.
  world.DontDestroyOnLoad(root);
  auto* overlay = root->AddComponent<AdOverlay>();
  overlay->service_ = &service;
  overlay->kind_ = kind;
  return overlay;
}

AdOverlay* AdOverlay::OpenVideo(const LocalAdService& service, double seconds, std::function<void()> onReward,
                                std::function<void()> onClosed) {
  AdOverlay* overlay = Build(service, Kind::Video, kVideoName);
  // A negative length counts as zero; the reward then still waits for the first Update, not this
  // call.
  overlay->seconds_ = overlay->remaining_ = std::max(0.0, seconds);
  overlay->onReward_ = std::move(onReward);
  overlay->onClosed_ = std::move(onClosed);
  engine::GameObject* root = overlay->gameObject();

  // Wide enough for any window shape: presses never reach the game below.
  AddImage(root, "Shade", 0, 0, "", 40, 40, kShade, true);
  AddText(root, "AdTitle", 3.4f, service.Text("ad_video_title"), 0.42f, kLight, true);
  AddImage(root, "AdPicture", 0, 1.0f, "rounded", kWide, 3.2f, kScreen);
  AddText(root, "AdMessage", 1.0f, service.Text("ad_video_message"), 0.3f, kLight, false, 3);
  AddImage(root, "AdBar", 0, -1.0f, "rounded", kWide, kBarHeight, kBarTrack);
  // Starts with no width at the track's left end; ShowCountdown widens it.
  overlay->barFill_ = AddImage(root, "AdBarFill", -kWide / 2, -1.0f, "rounded", 0, kBarHeight, kBarFill);
  overlay->countdown_ = AddText(root, "AdCountdown", -1.7f, "", 0.36f, kLight, true, 2);

  engine::GameObject* close = Child(root, kCloseButtonName, 0, -3.4f);
  AddImage(close, "Background", 0, 0, "rounded", 2.6f, 0.8f, kButton, true);
  close->AddComponent<engine::Button>()->onClick.push_back([overlay] { overlay->Close(); });
  AddText(close, "Label", 0, service.Text("ad_close"), 0.34f, kLight, true);
  engine::BackKeyTaker::Add(root, engine::BackKeyLayer::Overlay, [overlay] { overlay->Close(); });

  // Fills in the empty countdown text before the first Update.
  overlay->ShowCountdown();
  return overlay;
}

// Leaves countdown_ and barFill_ null, which is fine because Update returns early for this kind.
AdOverlay* AdOverlay::OpenInterstitial(const LocalAdService& service, std::function<void()> onClosed) {
  AdOverlay* overlay = Build(service, Kind::Interstitial, kInterstitialName);
  overlay->onClosed_ = std::move(onClosed);
  engine::GameObject* root = overlay->gameObject();

  AddImage(root, "Shade", 0, 0, "", 40, 40, kShade, true);
  AddImage(root, "Panel", 0, 0, "rounded", kWide, 7.0f, kPanel);
  AddText(root, "AdTitle", 2.8f, service.Text("ad_interstitial_title"), 0.42f, kInk, true);
  AddText(root, "AdMessage", 0.6f, service.Text("ad_interstitial_message"), 0.3f, kInk, false, 3);

  engine::GameObject* close = Child(root, kCloseButtonName, 0, -2.6f);
  AddImage(close, "Background", 0, 0, "rounded", 2.6f, 0.8f, kButton, true);
  close->AddComponent<engine::Button>()->onClick.push_back([overlay] { overlay->Close(); });
  AddText(close, "Label", 0, service.Text("ad_close"), 0.34f, kLight, true);
  engine::BackKeyTaker::Add(root, engine::BackKeyLayer::Overlay, [overlay] { overlay->Close(); });
  return overlay;
}

AdOverlay* AdOverlay::OpenBanner(const LocalAdService& service) {
  AdOverlay* overlay = Build(service, Kind::Banner, kBannerName);
  engine::GameObject* root = overlay->gameObject();
  // Rests the strip's lower edge on y = -5: the height is about 0.88, so the centre lies near
  // -4.56.
  const float y = -5.0f + kBannerHeight / 2;
  AddImage(root, "Strip", 0, y, "rect", kBannerWidth, kBannerHeight, kBanner, true);
  AddText(root, "AdLabel", y, service.Text("ad_banner"), 0.28f, kInk, true);
  return overlay;
}

void AdOverlay::ShowCountdown() {
  if (!countdown_) return;
  if (rewarded_) {
    countdown_->text = service_->Text("ad_video_rewarded");
  } else {
    // Rounds up, so 4.2 seconds left reads 5 and 0 shows only at the end. The tiny subtraction
    // keeps a rounding error such as 3.0000000001 from reading 4.
    const int whole = static_cast<int>(std::ceil(remaining_ - 1e-9));
    countdown_->text = Format(service_->Text("ad_video_countdown"), std::to_string(std::max(whole, 0)));
  }
  // A video of no length counts as fully played, which also avoids dividing by zero.
  const float played = seconds_ > 0 ? static_cast<float>(1 - remaining_ / seconds_) : 1.0f;
  barFill_->width = kWide * std::clamp(played, 0.0f, 1.0f);
  // The position is the bar's centre, so it moves right by half the width to hold the left end
  // still: a quarter played gives width 1.25 and x = -1.875, with the left end at -2.5.
  barFill_->transform().localPosition.x = -kWide / 2 + barFill_->width / 2;
}

void AdOverlay::Update() {
  if (kind_ != Kind::Video || rewarded_ || closed_) return;
  world().activity.Animating();
  // The video plays on unscaled time: a paused game does not stop it.
  remaining_ = std::max(0.0, remaining_ - world().clock.unscaledDeltaTime());
  if (remaining_ <= 0) {
    // Set before the callback, so the reward cannot be paid twice; closing earlier stops the
    // countdown and forfeits it.
    rewarded_ = true;
    if (onReward_) onReward_();
  }
  // Also runs on the rewarding frame, the last chance to show the rewarded text and the full bar,
  // since later updates return at the top.
  ShowCountdown();
}

void AdOverlay::Close() {
  if (closed_) return;
  // Set before the callback runs, so a second press or a Close from inside onClosed_ does nothing.
  closed_ = true;
  world().Destroy(gameObject());
  // The callback is moved into a local first, so it no longer depends on this object while it
  // runs.
  if (auto done = std::move(onClosed_)) done();
}

}  // namespace services
