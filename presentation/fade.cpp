#include "presentation/fade.h"

#include <algorithm>
#include <exception>

#include "engine/back_key.h"
#include "engine/log.h"
#include "engine/world.h"

namespace presentation {
namespace {

// Wide and tall enough for any window shape around the 10-unit-tall camera.
constexpr float kCoverSize = 40.0f;

}  // namespace

Fade* Fade::Out() {
  engine::World& world = engine::World::Current();
  engine::GameObject* go = world.CreateObject(kObjectName);
  go->AddComponent<engine::Canvas>(kSortingOrder);
  // The back key means nothing while the screen changes under the fade.
  engine::BackKeyTaker::Add(go, engine::BackKeyLayer::Overlay, nullptr);

  engine::GameObject* image = world.CreateObject(kImageName, &go->transform);
  auto* raw = image->AddComponent<engine::RawImage>();
  raw->width = raw->height = kCoverSize;
  raw->raycastTarget = true;  // takes every touch, even while still transparent

  auto* fade = go->AddComponent<Fade>();
  fade->rawImage = raw;
  fade->SetAlpha(0);
  fade->mode = Mode::FadeOut;
  fade->startTime = 0;
  world.DontDestroyOnLoad(go);
  fade->counted_ = true;
  ++instanceCount;
  return fade;
}

Fade* Fade::OutIn() {
  return Out()->AddOnFadeOutComplete([](Fade& f) { f.In(); });
}

Fade* Fade::LoadScene(const std::string& sceneName) {
  return OutIn()->AddOnFadeOutComplete([sceneName](Fade& f) { f.world().LoadScene(sceneName); });
}

bool Fade::IsFading() { return instanceCount > 0; }

Fade* Fade::AddOnFadeOutComplete(Action action) {
  onFadeOutCompleteList.push_back(std::move(action));
  return this;
}

Fade* Fade::AddOnFadeInComplete(Action action) {
  onFadeInCompleteList.push_back(std::move(action));
  return this;
}

Fade* Fade::SetFadeTime(float seconds) {
  fadeTime = seconds;
  return this;
}

Fade* Fade::SetColor(engine::Color c) {
  color = c;
  SetAlpha(0);
  return this;
}

Fade* Fade::In() {
  startTime = 0;
  mode = Mode::FadeIn;
  return this;
}

void Fade::UseRealtime(std::function<double()> now) { realtime_ = std::move(now); }

double Fade::Now() {
  if (realtime_) return realtime_();
  return engine::World::Current().clock.realtime();
}

void Fade::SetAlpha(float alpha) {
  if (rawImage) rawImage->color = {color.r, color.g, color.b, std::clamp(alpha, 0.0f, 1.0f)};
}

bool Fade::RunActions(const std::vector<Action>& list, const char* which) {
  // An action may add to the list it runs from: walk it by index.
  for (size_t i = 0; i < list.size(); ++i) {
    try {
      Action action = list[i];
      if (action) action(*this);
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("fade: a ") + which + " action failed: " + e.what());
      return false;
    } catch (...) {
      engine::Log::Error(std::string("fade: a ") + which + " action failed");
      return false;
    }
  }
  return true;
}

void Fade::Update() {
  // The fade reads the clock in its own update: keep the frames coming
  // while it runs (asleep covered or waiting, it shows nothing new).
  if (mode != Mode::Sleep && mode != Mode::Wait) world().activity.Animating();
  if (startTime == 0) {
    // A clock still at 0 would keep the half waiting for ever.
    startTime = std::max(Now(), 1e-9);
    return;
  }
  const double t = fadeTime > 0 ? (Now() - startTime) / fadeTime : 1.0;
  switch (mode) {
    case Mode::End:
      world().Destroy(gameObject());
      if (counted_) {
        counted_ = false;
        --instanceCount;
      }
      return;
    case Mode::FadeOut:
      if (t >= 1) {
        SetAlpha(1);
        mode = Mode::Sleep;
        // A failed action must not leave the screen black for good: the
        // player would face a dead screen. Fade back in.
        if (!RunActions(onFadeOutCompleteList, "fade-out") && mode == Mode::Sleep) In();
        return;
      }
      SetAlpha(static_cast<float>(t));
      return;
    case Mode::FadeIn:
      if (t >= 1) {
        SetAlpha(0);
        mode = Mode::End;
        RunActions(onFadeInCompleteList, "fade-in");
        return;
      }
      SetAlpha(static_cast<float>(1 - t));
      return;
    case Mode::Sleep:
    case Mode::Wait:
      return;
  }
}

void Fade::OnDestroy() {
  if (counted_) {
    counted_ = false;
    --instanceCount;
  }
}

}  // namespace presentation
