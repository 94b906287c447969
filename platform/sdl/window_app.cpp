#include "platform/sdl/window_app.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "build_settings.h"
#include "engine/application.h"
#include "engine/log.h"
#include "engine/paced_loop.h"
#include "engine/preferences.h"
#include "platform/sdl/audio_opening.h"
#include "platform/sdl/gpu_device.h"
#include "platform/sdl/icon_art.h"
#include "platform/sdl/key_names.h"
#include "platform/sdl/late_audio_device.h"
#include "platform/sdl/mixer_audio_device.h"
#include "platform/sdl/scene_renderer.h"
#include "platform/sdl/screenshot.h"
#include "platform/sdl/window_mapping.h"
#include "progress/player_texts.h"

namespace platform_sdl {
namespace {

// The picture is letterboxed to 9:16; at 400 pixels tall (a landscape
// 720 x 400 window) the smallest texts are still about 9 pixels high, and
// the width leaves room for the 225-pixel column.
constexpr int kMinimumWidth = 240, kMinimumHeight = 400;

constexpr int kMousePointer = 0;
constexpr int kTouchPointer = 1;
constexpr float kWheelStep = 0.5f;  // world units per wheel notch

// The window's side of the loop: SDL's clock and events, and drawing. The
// loop itself (when to step, draw or sleep) is the engine's.
class WindowApp : public engine::PacedLoop::Host {
 public:
  WindowApp(engine::World& world, SDL_Window* window, SDL_Renderer* renderer)
      : world_(world), window_(window), renderer_(renderer), scene_(renderer, SDL_GetWindowPixelFormat(window)) {}

  int Run();

  double Now() override;
  void WaitForEvents(double seconds) override;
  void Draw() override;

 private:
  void Handle(const SDL_Event& e);
  void HandleKey(const SDL_KeyboardEvent& key);
  void SetBackground(bool background);
  void ToggleFullscreen();
  void AttachAudioOnceOpen();
  WindowSize Size() const;

  engine::World& world_;
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  SceneRenderer scene_;
  engine::PacedLoop* loop_ = nullptr;
  // The game plays on late_ until the output has opened (or failed to) on
  // opening_'s thread; audio_ is the output, once there.
  LateAudioDevice late_;
  std::unique_ptr<AudioOpening> opening_;
  std::unique_ptr<MixerAudioDevice> audio_;
  bool closed_ = false;
  bool background_ = false;
  bool mouseDown_ = false;
  std::optional<SDL_FingerID> finger_;
};

// The event other threads push to end the loop's sleep (SDL_PushEvent is
// safe from any thread); the event itself does nothing.
Uint32& WakeEventType() {
  static Uint32 type = static_cast<Uint32>(-1);
  return type;
}
void PushWakeEvent() {
  SDL_Event wake{};
  wake.type = WakeEventType();
  SDL_PushEvent(&wake);
}

double WindowApp::Now() {
  return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

void WindowApp::WaitForEvents(double seconds) {
  SDL_Event e;
  const int ms = seconds > 0 ? static_cast<int>(std::ceil(std::min(seconds, 3600.0) * 1000)) : 0;
  if (ms > 0 && SDL_WaitEventTimeout(&e, ms)) Handle(e);
  while (!closed_ && SDL_PollEvent(&e)) Handle(e);
}

void WindowApp::Draw() {
  // A software renderer, whose output holds, draws into the window's surface
  // (made again at a new size).
  if (scene_.outputHolds()) scene_.SetOutputSurface(SDL_GetWindowSurface(window_));
  scene_.Render(world_);
  SDL_RenderPresent(renderer_);
}

WindowSize WindowApp::Size() const {
  WindowSize s;
  SDL_GetWindowSize(window_, &s.windowW, &s.windowH);
  SDL_GetRendererOutputSize(renderer_, &s.drawableW, &s.drawableH);
  return s;
}

void WindowApp::SetBackground(bool background) {
  if (background == background_) return;
  background_ = background;
  world_.Pause(background);
  if (audio_) audio_->SetAllPaused(background);
  // Time spent away is not played catch-up on return.
  if (loop_) loop_->Resync();
  world_.activity.MarkDirty();
}

void WindowApp::ToggleFullscreen() {
  const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void WindowApp::HandleKey(const SDL_KeyboardEvent& key) {
  if (key.repeat) return;
  const SDL_Keycode code = key.keysym.sym;
  if (code == SDLK_F11 || ((code == SDLK_RETURN || code == SDLK_KP_ENTER) && (key.keysym.mod & KMOD_ALT))) {
    ToggleFullscreen();
    return;
  }
  const std::string name = GameKeyName(code, key.keysym.mod);
  if (!name.empty()) world_.input.PressKey(name);
}

void WindowApp::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      closed_ = true;
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      SetBackground(true);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      SetBackground(false);
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) SetBackground(true);
      if (e.window.event == SDL_WINDOWEVENT_RESTORED) SetBackground(false);
      // The picture must be drawn again at its new size, or shown again.
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_EXPOSED ||
          e.window.event == SDL_WINDOWEVENT_SHOWN)
        world_.activity.MarkDirty();
      // A new size is a new window surface, whatever its pixels.
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) scene_.ForgetOutput();
      break;
    case SDL_KEYDOWN:
      HandleKey(e.key);
      break;
    case SDL_TEXTINPUT:
      world_.input.TypeText(e.text.text);
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      scene_.ForgetTargets();
      world_.activity.MarkDirty();
      break;
    case SDL_MOUSEBUTTONDOWN:
      // Touches arrive as touches; SDL's mouse copies of them are skipped.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      mouseDown_ = true;
      world_.input.PointerDown(kMousePointer, WindowPointToWorld(e.button.x, e.button.y, Size()));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
      world_.input.PointerMove(kMousePointer, WindowPointToWorld(e.motion.x, e.motion.y, Size()));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
      mouseDown_ = false;
      world_.input.PointerUp(kMousePointer, WindowPointToWorld(e.button.x, e.button.y, Size()));
      break;
    case SDL_MOUSEWHEEL: {
      // One notch scrolls a list by about half a row; wheel up shows what is above.
      int x = 0, y = 0;
      SDL_GetMouseState(&x, &y);
      const float notches = e.wheel.preciseY * (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f);
      world_.input.Wheel(WindowPointToWorld(static_cast<float>(x), static_cast<float>(y), Size()), -notches * kWheelStep);
      break;
    }
    case SDL_FINGERDOWN:
      if (finger_) break;
      finger_ = e.tfinger.fingerId;
      world_.input.PointerDown(kTouchPointer, TouchPointToWorld(e.tfinger.x, e.tfinger.y, Size()));
      break;
    case SDL_FINGERMOTION:
      if (finger_ != e.tfinger.fingerId) break;
      world_.input.PointerMove(kTouchPointer, TouchPointToWorld(e.tfinger.x, e.tfinger.y, Size()));
      break;
    case SDL_FINGERUP:
      if (finger_ != e.tfinger.fingerId) break;
      finger_.reset();
      world_.input.PointerUp(kTouchPointer, TouchPointToWorld(e.tfinger.x, e.tfinger.y, Size()));
      break;
    default:
      break;
  }
}

void WindowApp::AttachAudioOnceOpen() {
  if (!opening_ || !opening_->done()) return;
  audio_ = opening_->Take();
  opening_.reset();
  if (audio_ && background_) audio_->SetAllPaused(true);
  late_.Attach(audio_.get());
}

int WindowApp::Run() {
  WakeEventType() = SDL_RegisterEvents(1);
  const bool canWake = WakeEventType() != static_cast<Uint32>(-1);
  if (canWake) engine::Activity::SetWaker(PushWakeEvent);
  world_.SetAudioDevice(&late_);
  // Without a wake event the loop still looks at every pass.
  opening_ = std::make_unique<AudioOpening>(canWake ? PushWakeEvent : std::function<void()>());

  engine::PacedLoop loop(world_, *this);
  loop_ = &loop;
  while (!closed_ && !engine::Application::QuitRequested()) {
    AttachAudioOnceOpen();
    if (background_) {
      WaitForEvents(0.25);
      continue;
    }
    loop.Pass();
  }
  loop_ = nullptr;
  engine::Activity::SetWaker(nullptr);
  world_.Quit();
  engine::PlayerPrefs::Save();
  world_.SetAudioDevice(nullptr);
  opening_.reset();
  audio_.reset();
  return closed_ ? 0 : engine::Application::ExitCode();
}

// The phone-shaped window, made smaller (keeping 9:16) where the display
// is too short to show it whole.
std::pair<int, int> FirstWindowSize() {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) return {kDefaultWidth, kDefaultHeight};
  const int height = std::clamp(usable.h * 9 / 10, kMinimumHeight, kDefaultHeight);
  return {std::max(kMinimumWidth, height * kDefaultWidth / kDefaultHeight), height};
}

// Return true when the renderer's OpenGL is Mesa's or another software
// rasteriser: with no graphics chip to hand the work to, SDL's own software
// renderer draws the game's cached pictures for a tenth of the CPU.
bool OpenGlInSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return false;
  const std::string name = info.name;
  if (name != "opengl" && name != "opengles2") return false;
  using GetString = const unsigned char* (*)(unsigned int);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned int kGlRenderer = 0x1F01;
  const unsigned char* text = getString ? getString(kGlRenderer) : nullptr;
  if (!text) return false;
  const std::string gl = reinterpret_cast<const char*>(text);
  engine::Log::Info("OpenGL renderer: " + gl);
  for (const char* software : {"llvmpipe", "softpipe", "Software Rasterizer", "SwiftShader"})
    if (gl.find(software) != std::string::npos) return true;
  return false;
}

}  // namespace

int RunWindow(engine::World& world, const LaunchOptions& options, const std::function<std::optional<int>()>& start) {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    engine::Log::Error(std::string("cannot start the video system: ") + SDL_GetError());
    return 1;
  }
  if (TTF_Init() != 0) {
    engine::Log::Error(std::string("cannot start the font library: ") + TTF_GetError());
    SDL_Quit();
    return 1;
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  const auto [width, height] = FirstWindowSize();
  const std::string title = progress::PlayerText("menu_title");
  SDL_Window* window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!window) {
    engine::Log::Error(std::string("cannot open the window: ") + SDL_GetError());
    TTF_Quit();
    SDL_Quit();
    return 1;
  }
  SDL_SetWindowMinimumSize(window, kMinimumWidth, kMinimumHeight);
  if (SDL_Surface* icon = RenderIcon(64)) {
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
  }
  // A renderer chosen by hand (SDL_RENDER_DRIVER) is kept as it is. With no
  // graphics device, OpenGL could only rasterise in software: SDL's software
  // renderer is chosen without building one first.
  const bool byHand = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
  SDL_Renderer* renderer = nullptr;
  if (byHand || HasGpuDevice()) {
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer && !byHand && OpenGlInSoftware(renderer)) {
      SDL_DestroyRenderer(renderer);
      renderer = nullptr;
    }
  }
  if (!renderer) {
    // The software renderer's window surface must not be an OpenGL texture either.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer) {
    engine::Log::Error(std::string("cannot make a renderer: ") + SDL_GetError());
    SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_Quit();
    return 1;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  engine::Log::Info(std::string("renderer: ") + info.name);

  engine::Application::SetMessagePresenter([window](const std::string& title, const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), window);
  });
  engine::Application::SetUrlOpener([](const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) engine::Log::Warn("cannot open " + url + ": " + SDL_GetError());
  });

  int status = 0;
  if (const std::optional<int> ended = start()) {
    status = *ended;
  } else {
    WindowApp app(world, window, renderer);
    status = app.Run();
  }
  engine::Application::SetMessagePresenter(nullptr);
  engine::Application::SetUrlOpener(nullptr);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  TTF_Quit();
  SDL_Quit();
  return status;
}

}  // namespace platform_sdl
