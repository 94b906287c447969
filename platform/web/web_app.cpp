#include "platform/web/web_app.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <sstream>

#include "engine/application.h"
#include "engine/log.h"
#include "engine/preferences.h"
#include "platform/sdl/script_buttons.h"
#include "platform/sdl/script_commands.h"
#include "platform/sdl/window_mapping.h"
#include "platform/web/browser_storage.h"
#include "platform/web/gl_canvas.h"
#include "platform/web/web_audio.h"
#include "platform/web/web_key_names.h"
#include "platform/web/web_renderer.h"

namespace platform_web {
namespace {

constexpr int kMousePointer = 0;
constexpr int kTouchPointer = 1;
constexpr float kWheelStep = 0.5f;  // world units per wheel notch
constexpr double kWheelNotchPixels = 100;
constexpr const char* kCanvas = "#game";

class WebApp;
WebApp* g_app = nullptr;  // the page's one game

// clang-format off
// The page's hidden text box (shell.js) takes the focus, and a phone shows its keyboard.
EM_JS(void, JsShowKeyboard, (int shown), { if (Module.showKeyboard) Module.showKeyboard(!!shown); });
// clang-format on

class WebApp {
 public:
  explicit WebApp(engine::World& world) : world_(world) {}

  void Start();
  // Ask the browser for a frame (at most one outstanding).
  void RequestFrame();
  std::string RunLine(const std::string& line);
  void PressKey(const std::string& name) {
    world_.input.PressKey(name);
    RequestFrame();
  }
  void TypeText(const std::string& text) {
    world_.input.TypeText(text);
    RequestFrame();
  }

 private:
  static EM_BOOL OnAnimationFrame(double ms, void* self);
  static void OnTimer(void* self);
  // Step what is due; draw too when drawing (a frame of the browser's).
  void Frame(double nowSeconds, bool drawing);
  void Pass(double nowSeconds, bool drawing);
  void Draw();
  void SetHidden(bool hidden);
  void StepForGesture();
  // Keyboard up while a field of the game is being edited, down once none is.
  void FollowTextEntry();
  engine::Vec3 CanvasPointToWorld(float x, float y) const;
  void Settle();
  // One step of the game outside the page's frames (play scripts).
  void ScriptStep();

  static EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* self);
  static EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* self);
  static EM_BOOL OnWheel(int type, const EmscriptenWheelEvent* e, void* self);
  static EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* e, void* self);
  static EM_BOOL OnVisibility(int type, const EmscriptenVisibilityChangeEvent* e, void* self);
  static EM_BOOL OnResize(int type, const EmscriptenUiEvent* e, void* self);

  engine::World& world_;
  WebRenderer renderer_;
  WebAudioDevice audio_;
  BrowserStorage storage_;
  CanvasSize size_;
  bool framePending_ = false;
  bool asleep_ = true;
  bool hidden_ = false;
  bool mouseDown_ = false;
  bool keyboardShown_ = false;
  int stepsAhead_ = 0;  // run early for a tap, taken from the next frames' due
  long timer_ = 0;
  long draws_ = 0;
  double frameMs_ = 0, longestMs_ = 0;
  double last_ = 0;
  std::optional<long> finger_;
};

double NowSeconds() { return emscripten_performance_now() / 1000.0; }

void WebApp::Start() {
  if (!gl::Open()) engine::Log::Error("this browser has no WebGL: nothing can be drawn");
  size_ = gl::Fit();
  world_.SetAudioDevice(&audio_);
  engine::Activity::SetWaker([] {
    if (g_app) g_app->RequestFrame();
  });
  emscripten_set_touchstart_callback(kCanvas, this, true, OnTouch);
  emscripten_set_touchmove_callback(kCanvas, this, true, OnTouch);
  emscripten_set_touchend_callback(kCanvas, this, true, OnTouch);
  emscripten_set_touchcancel_callback(kCanvas, this, true, OnTouch);
  emscripten_set_mousedown_callback(kCanvas, this, true, OnMouse);
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, OnMouse);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, OnMouse);
  emscripten_set_wheel_callback(kCanvas, this, true, OnWheel);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, OnKey);
  emscripten_set_visibilitychange_callback(this, true, OnVisibility);
  emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, OnResize);
  last_ = NowSeconds();
  RequestFrame();
}

void WebApp::RequestFrame() {
  if (framePending_ || hidden_) return;
  framePending_ = true;
  emscripten_request_animation_frame(OnAnimationFrame, this);
}

EM_BOOL WebApp::OnAnimationFrame(double ms, void* self) {
  auto* app = static_cast<WebApp*>(self);
  app->framePending_ = false;
  app->Frame(ms / 1000.0, true);
  return EM_FALSE;
}

// A timed thing is due: it gets its step now, and a frame only when the
// picture changed or something started to move.
void WebApp::OnTimer(void* self) {
  auto* app = static_cast<WebApp*>(self);
  app->timer_ = 0;
  if (!app->framePending_) app->Frame(NowSeconds(), false);
}

// As the desktop loop: step what is due, draw when the picture changed, and
// when nothing moves ask for no frame at all until input or the next timed
// thing.
void WebApp::Frame(double now, bool drawing) {
  if (hidden_ || engine::Application::QuitRequested()) return;
  const double start = emscripten_get_now();
  Pass(now, drawing);
  const double took = emscripten_get_now() - start;
  frameMs_ += took;
  longestMs_ = std::max(longestMs_, took);
  // For the figures: when the first picture was drawn, how many since, and
  // the game's time in its frames (stepping, and handing the pictures to
  // WebGL; not the browser's rasterising).
  EM_ASM({ Module.framesDrawn = $0; Module.frameMs = $1; Module.longestFrameMs = $2;
           if ($0 && !Module.firstFrameMs) Module.firstFrameMs = performance.now(); },
         draws_, frameMs_, longestMs_);
}

void WebApp::Pass(double now, bool drawing) {
  if (timer_) {
    emscripten_clear_timeout(timer_);
    timer_ = 0;
  }
  if (asleep_) {
    // Waking: the input or the timed thing gets its step at once.
    world_.SkipIdle(now - last_);
    world_.clock.DropPending();
    asleep_ = false;
    stepsAhead_ = 0;
    world_.Step();
  } else {
    int steps = world_.clock.Accumulate(now - last_);
    const int early = std::min(steps, stepsAhead_);
    steps -= early;
    stepsAhead_ -= early;
    for (int i = 0; i < steps && !engine::Application::QuitRequested(); ++i) world_.Step();
  }
  last_ = now;
  FollowTextEntry();
  const engine::FrameDemand demand = world_.Demand();
  if (demand.draw && drawing) Draw();
  storage_.KeepUp();
  if (demand.step || (demand.draw && !drawing)) {
    RequestFrame();
    return;
  }
  asleep_ = true;
  Settle();
  if (std::isfinite(demand.waitSeconds))
    timer_ = emscripten_set_timeout(OnTimer, std::max(0.0, demand.waitSeconds) * 1000, this);
}

void WebApp::Draw() {
  size_ = gl::Fit();
  renderer_.Render(world_, size_);
  world_.activity.Drawn();
  ++draws_;
}

// At rest the preferences are written too, so a reload keeps them.
void WebApp::Settle() {
  engine::PlayerPrefs::Save();
  storage_.KeepUp();
}

void WebApp::SetHidden(bool hidden) {
  if (hidden == hidden_) return;
  hidden_ = hidden;
  world_.Pause(hidden);
  audio_.SetAllPaused(hidden);
  if (hidden) {
    Settle();
    return;
  }
  // Time spent away is not played catch-up on return.
  last_ = NowSeconds();
  world_.clock.DropPending();
  world_.activity.MarkDirty();
  RequestFrame();
}

// The step a tap is due runs at once, inside the touch handler: a field the tap opened asks for
// the keyboard while the browser still counts this as the player's gesture (a phone's browser
// shows its keyboard only for a focus given then). Awake, the step is taken from the next
// frame's due, so the game's time keeps to the clock's.
void WebApp::StepForGesture() {
  if (asleep_) {
    Pass(NowSeconds(), false);  // the waking step, as the next frame would run it
    return;
  }
  world_.Step();
  ++stepsAhead_;
  FollowTextEntry();
}

void WebApp::FollowTextEntry() {
  const bool wanted = world_.input.TextEntryWanted();
  if (wanted == keyboardShown_) return;
  keyboardShown_ = wanted;
  JsShowKeyboard(wanted);
}

engine::Vec3 WebApp::CanvasPointToWorld(float x, float y) const {
  platform_sdl::WindowSize s;
  s.windowW = std::max(1, static_cast<int>(std::lround(size_.cssW)));
  s.windowH = std::max(1, static_cast<int>(std::lround(size_.cssH)));
  s.drawableW = size_.w;
  s.drawableH = size_.h;
  return platform_sdl::WindowPointToWorld(x * s.windowW / size_.cssW, y * s.windowH / size_.cssH, s);
}

// Several fingers: the first one down plays, the others are ignored.
EM_BOOL WebApp::OnTouch(int type, const EmscriptenTouchEvent* e, void* self) {
  auto* app = static_cast<WebApp*>(self);
  for (int i = 0; i < e->numTouches; ++i) {
    const EmscriptenTouchPoint& t = e->touches[i];
    if (!t.isChanged) continue;
    const engine::Vec3 at = app->CanvasPointToWorld(static_cast<float>(t.targetX), static_cast<float>(t.targetY));
    if (type == EMSCRIPTEN_EVENT_TOUCHSTART && !app->finger_) {
      app->finger_ = t.identifier;
      app->world_.input.PointerDown(kTouchPointer, at);
    } else if (app->finger_ == t.identifier) {
      if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
        app->world_.input.PointerMove(kTouchPointer, at);
      } else {
        app->finger_.reset();
        app->world_.input.PointerUp(kTouchPointer, at);
        app->StepForGesture();
        // A tap while a field is open brings back a keyboard the player put away.
        if (app->keyboardShown_) JsShowKeyboard(1);
      }
    }
  }
  app->RequestFrame();
  return EM_TRUE;  // no mouse copies of the touch, no scrolling, no zoom
}

EM_BOOL WebApp::OnMouse(int type, const EmscriptenMouseEvent* e, void* self) {
  auto* app = static_cast<WebApp*>(self);
  if (e->button != 0 && type != EMSCRIPTEN_EVENT_MOUSEMOVE) return EM_FALSE;
  const engine::Vec3 at = app->CanvasPointToWorld(static_cast<float>(e->targetX), static_cast<float>(e->targetY));
  if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) {
    app->mouseDown_ = true;
    app->world_.input.PointerDown(kMousePointer, at);
  } else if (!app->mouseDown_) {
    return EM_FALSE;
  } else if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
    app->world_.input.PointerMove(kMousePointer, at);
  } else {
    app->mouseDown_ = false;
    app->world_.input.PointerUp(kMousePointer, at);
  }
  app->RequestFrame();
  return EM_TRUE;
}

EM_BOOL WebApp::OnWheel(int, const EmscriptenWheelEvent* e, void* self) {
  auto* app = static_cast<WebApp*>(self);
  const double notches = e->deltaMode == DOM_DELTA_PIXEL ? e->deltaY / kWheelNotchPixels
                         : e->deltaMode == DOM_DELTA_LINE ? e->deltaY / 3
                                                          : e->deltaY;
  const engine::Vec3 at =
      app->CanvasPointToWorld(static_cast<float>(e->mouse.targetX), static_cast<float>(e->mouse.targetY));
  app->world_.input.Wheel(at, static_cast<float>(notches) * kWheelStep);
  app->RequestFrame();
  return EM_TRUE;
}

EM_BOOL WebApp::OnKey(int, const EmscriptenKeyboardEvent* e, void* self) {
  auto* app = static_cast<WebApp*>(self);
  if (e->repeat) return EM_FALSE;
  const bool command = e->ctrlKey || e->metaKey;
  // A key that writes a character types it too, as the desktop's text input does.
  if (!command && IsTypedCharacter(e->key)) app->world_.input.TypeText(e->key);
  const std::string name = GameKeyName(e->key, command, e->shiftKey);
  if (name.empty()) return EM_FALSE;
  app->world_.input.PressKey(name);
  app->RequestFrame();
  return EM_TRUE;
}

EM_BOOL WebApp::OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* self) {
  static_cast<WebApp*>(self)->SetHidden(e->hidden);
  return EM_FALSE;
}

EM_BOOL WebApp::OnResize(int, const EmscriptenUiEvent*, void* self) {
  auto* app = static_cast<WebApp*>(self);
  app->world_.activity.MarkDirty();
  app->RequestFrame();
  return EM_FALSE;
}

void WebApp::ScriptStep() {
  world_.Step();
  storage_.KeepUp();
}

// The commands of matchstick --script, on the game in the page. A wait runs
// the game's steps at once, as fast as the machine allows; afterwards the
// page's loop carries on from now.
std::string WebApp::RunLine(const std::string& line) {
  using Verb = platform_sdl::ScriptCommand::Verb;
  const platform_sdl::ParsedScript parsed = platform_sdl::ParseScript(line);
  if (!parsed.ok()) return "error: " + parsed.error;
  std::ostringstream out;
  bool played = false;  // only lines that play move the game on; looking changes nothing
  for (const platform_sdl::ScriptCommand& c : parsed.commands) {
    played = played || c.verb == Verb::Wait || c.verb == Verb::Tap || c.verb == Verb::Press || c.verb == Verb::Key;
    if (engine::Application::QuitRequested()) return "error: the game quit before '" + c.text + "'";
    switch (c.verb) {
      case Verb::Wait: {
        const long frames = std::lround(c.seconds / world_.clock.step());
        for (long i = 0; i < frames && !engine::Application::QuitRequested(); ++i) ScriptStep();
        break;
      }
      case Verb::Tap: {
        const engine::Vec3 at = platform_sdl::LogicalToWorld(c.x, c.y);
        world_.input.PointerDown(0, at);
        ScriptStep();
        world_.input.PointerUp(0, at);
        ScriptStep();
        break;
      }
      case Verb::Press: {
        bool pressed = false;
        for (const platform_sdl::ScreenButton& b : platform_sdl::ButtonsOnScreen(world_)) {
          if (b.object->name != c.name || b.covered) continue;
          const engine::Vec3 at = platform_sdl::LogicalToWorld(b.x, b.y);
          world_.input.PointerDown(0, at);
          ScriptStep();
          world_.input.PointerUp(0, at);
          ScriptStep();
          pressed = true;
          break;
        }
        if (!pressed) return "error: no interactable button named " + c.name + " on screen";
        break;
      }
      case Verb::Key: {
        std::string key = c.name;
        std::transform(key.begin(), key.end(), key.begin(), [](unsigned char ch) { return std::tolower(ch); });
        world_.input.PressKey(key == "back" ? "escape" : key);
        ScriptStep();
        break;
      }
      case Verb::Type:
        world_.input.TypeText(c.name);
        ScriptStep();
        break;
      case Verb::Await: {
        // A line runs within one task of the page's, so what another task brings (a worker's
        // answer) cannot come during it: the page's caller waits between lines instead.
        const std::vector<platform_sdl::ScreenButton> shown = platform_sdl::ButtonsOnScreen(world_);
        if (std::none_of(shown.begin(), shown.end(), [&](const auto& b) { return b.object->name == c.name && !b.covered; }))
          return "error: the button " + c.name + " cannot be pressed yet (in the page, ask again later)";
        break;
      }
      case Verb::Shot:
        return "error: the page takes no pictures itself (use the browser's screenshot)";
      case Verb::Buttons:
        for (const platform_sdl::ScreenButton& b : platform_sdl::ButtonsOnScreen(world_))
          out << b.object->name << " " << std::lround(b.x) << " " << std::lround(b.y) << " \"" << b.caption << "\""
              << (b.covered ? " (covered)" : "") << "\n";
        break;
      case Verb::Scene:
        out << world_.activeScene() << "\n";
        break;
      case Verb::ExpectScene:
        if (world_.activeScene() != c.name)
          return "error: expected the scene " + c.name + ", but the scene is " + world_.activeScene();
        break;
      case Verb::Quit:
        break;
    }
  }
  if (played) {
    last_ = NowSeconds();
    world_.clock.DropPending();
    world_.activity.MarkDirty();
    RequestFrame();
  }
  return out.str();
}

}  // namespace

void RunInPage(engine::World& world) {
  static WebApp app(world);
  g_app = &app;
  app.Start();
}

std::string RunScriptLine(const std::string& line) {
  if (!g_app) return "error: the game has not started";
  return g_app->RunLine(line);
}

}  // namespace platform_web

// A key from the page itself (the browser's back gesture is the back key).
extern "C" EMSCRIPTEN_KEEPALIVE void matchstick_key(const char* name) {
  if (!platform_web::g_app || !name) return;
  platform_web::g_app->PressKey(name);
}

// Text typed into the page's hidden text box (a phone's keyboard, a composition, a paste).
extern "C" EMSCRIPTEN_KEEPALIVE void matchstick_type(const char* text) {
  if (!platform_web::g_app || !text) return;
  platform_web::g_app->TypeText(text);
}
