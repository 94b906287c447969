/*
 * Drops spinning matches down the home view and animates the start caption, the present button and
 * its countdown. A routine makes each match and hands it to a tween that moves it to the bottom,
 * where the tween's completion operation destroys it. Update compares the shades with held_,
 * freezes or releases the matches when that changes, then runs three timers and asks the loop to
 * wake for the next one. isShown is static, so clearMatch can end the spawning without an
 * instance, while held_ pauses it for one instance.
 */
#include "presentation/title_animation.h"

#include <algorithm>
#include <cstdio>

#include "engine/random.h"
#include "engine/resources.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "progress/present_wait.h"

namespace presentation {
namespace {

constexpr float kMatchLength = 1.8f, kMatchWidth = 0.18f;
constexpr float kSpinDegreesPerSecond = 40;

// The falling match's own motion: it turns slowly as it falls.
class RollingSpin : public engine::Component {
 public:
  float degreesPerSecond = kSpinDegreesPerSecond;
  float fallSpeed = 0;  // world units a second, set when it starts to fall
  bool held = false;    // hidden under a shade: still
  void Update() override {
    // A held match returns before the Animating call too, so it reports no motion while it is
    // hidden.
    if (held) return;
    transform().Rotate(degreesPerSecond * world().clock.deltaTime());
    world().activity.Animating();
  }
};

// Move the match down to the bottom at its speed, and remove it there.
void Fall(engine::World& world, engine::GameObject* match, float speed, engine::Component::Operation onComplete) {
  const engine::Vec3 at = match->transform.localPosition;
  engine::TweenOptions fall;
  // The time comes from the distance still to go, so a match released halfway keeps its speed:
  // from y 5 at 0.25 it is 11 / 0.25 = 44 s, from y -0.5 at 0.5 it is 5.5 / 0.5 = 11 s.
  fall.time = (at.y - TitleAnimation::kEndY) / speed;
  fall.onComplete = std::move(onComplete);
  // The key must stay "go": the OnCompleteFall operation looks the match up by it.
  fall.onCompleteParams = {{"go", match}};
  world.tweens.MoveTo(match, {at.x, TitleAnimation::kEndY, 0}, fall, engine::kAxisY);
}

void StartFalling(engine::World& world, engine::GameObject* match, float speed, engine::Component::Operation onComplete) {
  // The speed is kept on the match because HoldMatches needs it to start a new tween after a
  // pause.
  if (auto* spin = match->GetComponent<RollingSpin>()) spin->fallSpeed = speed;
  Fall(world, match, speed, std::move(onComplete));
}

}  // namespace

void TitleAnimation::RegisterTemplates() {
  if (engine::Resources::HasTemplate(kMatchTemplate)) return;
  engine::Resources::RegisterTemplate(kMatchTemplate, [](engine::World& world) {
    engine::GameObject* match = world.CreateObject("RollingMatchP");
    match->AddComponent<engine::SpriteRenderer>("match", kMatchWidth, kMatchLength);
    match->AddComponentWith<RollingSpin>([](RollingSpin& spin) {
      spin.degreesPerSecond = engine::Random::Shared().Range(-1.0f, 1.0f) * kSpinDegreesPerSecond;
    });
    match->transform.localRotation = engine::Random::Shared().Range(0.0f, 360.0f);
    return match;
  });
}

void TitleAnimation::Awake() {
  // The template and both operations are set up before StartMatch, whose routine instantiates the
  // one and refers to OnCompleteFall by name.
  RegisterTemplates();
  DefineOperation("StartMatch", [this](const engine::Params&) { StartMatch(); });
  DefineOperation("OnCompleteFall", [this](const engine::Params& p) { OnCompleteFall(p.Get<engine::GameObject*>("go")); });
  StartMatch();
}

void TitleAnimation::StartMatch() {
  isShown = true;
  StartRoutine(IndexAnimation());
}

void TitleAnimation::clearMatch() {
  isShown = false;
  engine::World* world = engine::World::CurrentOrNull();
  if (!world) return;
  for (engine::GameObject* match : world->FindGameObjectsWithTag(kMatchTag)) world->Destroy(match);
}

void TitleAnimation::OnCompleteFall(engine::GameObject* match) {
  if (match && world().IsAlive(match)) world().Destroy(match);
}

bool TitleAnimation::Covered() const {
  // A shade still fading in does not count: with a rest alpha of 1, an alpha of 0.6 leaves the
  // view uncovered.
  for (const engine::Image* shade : shades)
    if (shade && shade->gameObject()->activeInHierarchy() && shade->color.a >= shadeRestAlpha) return true;
  return false;
}

void TitleAnimation::HoldMatches(bool hold) {
  held_ = hold;
  for (engine::GameObject* match : world().FindGameObjectsWithTag(kMatchTag)) {
    auto* spin = match->GetComponent<RollingSpin>();
    // Matches already in the wanted state are skipped, so a falling one never gets a second tween.
    if (!spin || spin->held == hold) continue;
    spin->held = hold;
    if (hold)
      world().tweens.Stop(match);
    else
      Fall(world(), match, spin->fallSpeed, OperationRef("OnCompleteFall"));
  }
}

engine::Routine TitleAnimation::IndexAnimation() {
  engine::Random& random = engine::Random::Shared();
  while (isShown) {
    // While held the routine keeps waiting instead of ending, so spawning resumes by itself within
    // one interval of the release.
    if (held_) {
      co_await engine::WaitForSeconds{kSpawnInterval};
      continue;
    }
    engine::GameObject* match = world().Instantiate(kMatchTemplate);
    match->tag = kMatchTag;
    const float x = kStartX[random.Range(0, static_cast<int>(kStartX.size()))];
    match->transform.localPosition = {x, kStartY, 0};
    match->SetActive(true);
    // One index picks order, scale and speed together, so larger matches lie in front and fall
    // faster: 2 gives order 3, scale 0.5 and speed 0.75.
    const int d = random.Range(0, 3);
    if (auto* picture = match->GetComponent<engine::SpriteRenderer>()) picture->sortingOrder = kSortingOrder[d];
    match->transform.localScale = {kScale[d], kScale[d], 1};
    StartFalling(world(), match, kFallSpeed[d], OperationRef("OnCompleteFall"));
    co_await engine::WaitForSeconds{kSpawnInterval};
  }
}

void TitleAnimation::Update() {
  const float dt = world().clock.deltaTime();
  deltaSec1 += dt;
  deltaSec3 += dt;
  deltaSec5 += dt;

  // While the level list or a dialog's shade covers the home view its
  // motion would only keep the loop awake: it waits for the view to show again.
  if (Covered() != held_) HoldMatches(!held_);
  // Read after the hold check above, so a view covered in this very step starts no wobble or
  // pulse.
  const bool seen = isShown && !held_;
  if (deltaSec3 >= 3) {
    if (txtStartButton && seen) {
      world().tweens.RotateTo(txtStartButton, -15, {.time = 0.2f});
      world().tweens.RotateTo(txtStartButton, 15, {.time = 0.2f, .delay = 0.2f});
      world().tweens.RotateTo(txtStartButton, 0, {.time = 1.3f, .delay = 0.4f, .ease = engine::Ease::EaseOutElastic});
    }
    // The timer restarts even when the view is hidden, so a missed wobble is dropped, not saved
    // up.
    deltaSec3 = 0;
  }

  if (deltaSec5 >= 5) {
    if (btnDailyPsesent && btnDailyPsesent->interactable && seen) {
      engine::GameObject* button = btnDailyPsesent->gameObject();
      world().tweens.ScaleTo(button, {1.3f, 1.3f, 1}, {.time = 0.1f}, engine::kAxisX | engine::kAxisY);
      world().tweens.ScaleTo(button, {1, 1, 1}, {.time = 1.3f, .delay = 0.1f, .ease = engine::Ease::EaseOutElastic},
                             engine::kAxisX | engine::kAxisY);
    }
    deltaSec5 = 0;
  }

  if (deltaSec1 >= 1) {
    if (btnDailyPsesent && !btnDailyPsesent->interactable) {
      // The wait is counted by the clock, so time spent off this screen counts too.
      const std::int64_t left = progress::PresentWait::SecondsLeft();
      if (txtDailyPresent) txtDailyPresent->text = FormatCountdown(static_cast<int>(left));
      if (left <= 0) {
        btnDailyPsesent->interactable = true;
        if (txtDailyPresent) txtDailyPresent->text.clear();
      }
    }
    deltaSec1 = 0;
  }

  // The next wobble, pulse and tick come at known times: have the loop step then.
  const bool counting = btnDailyPsesent && !btnDailyPsesent->interactable;
  double next = counting ? 1.0f - deltaSec1 : 5.0;
  // With deltaSec3 at 1.2 and deltaSec5 at 4.5 and no countdown, the least of 5, 1.8 and 0.5 makes
  // the loop wake in 0.5 s.
  if (seen) next = std::min({next, 3.0 - deltaSec3, 5.0 - deltaSec5});
  world().activity.WakeIn(std::max(0.0, next));
}

std::string TitleAnimation::FormatCountdown(int seconds) {
  // 3725 seconds give 1, 2 and 5, shown as "01:02:05".
  const int hours = seconds / 3600, minutes = seconds % 3600 / 60, rest = seconds % 60;
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", hours, minutes, rest);
  return text;
}

}  // namespace presentation
