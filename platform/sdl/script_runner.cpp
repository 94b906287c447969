/*
 * Plays a script on a world and reports how it went. ReadScriptFile loads the text, PlayScriptText
 * parses it and hands its commands one by one to a ScriptPlayer, and RunScript adds the shutdown
 * and picks the exit status. The player moves the game on through Frame alone, so printing,
 * checking and drawing take no game time. A command that fails throws LineFailed, which
 * PlayScriptText catches, reports with the line number and turns into status 1.
 */
#include "platform/sdl/script_runner.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <cmath>
#include <iomanip>
#include <ostream>
#include <sstream>

#include "engine/application.h"
#include "engine/preferences.h"
#include "engine/small_file.h"
#include "platform/sdl/scene_renderer.h"
#include "platform/sdl/script_buttons.h"
#include "platform/sdl/script_commands.h"

namespace platform_sdl {
namespace {

using Verb = ScriptCommand::Verb;

// Counts the calling thread's CPU time, so sleeping and work on other threads are left out. Just
// the difference between two calls is of use.
double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// A failed line: why, for the report.
struct LineFailed {
  std::string why;
};

// Borrows the world and the output stream, which must outlive it. The surface and renderer are
// made at the first picture, so a script without one never needs them.
class ScriptPlayer {
 public:
  ScriptPlayer(engine::World& world, std::ostream& out) : world_(world), out_(out) {}
  ~ScriptPlayer() {
    // The order matters: the scene renderer was built on renderer_, and renderer_ draws into
    // surface_, so each goes before what it stands on.
    scene_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (startedFonts_) TTF_Quit();
  }

  // Run one frame of the game; false once the game asked to quit.
  bool Frame() {
    // Tested before the step, so a game that has quit is not stepped again, and once more after
    // it, so a wait stops at the frame that quit.
    if (engine::Application::QuitRequested()) return false;
    const double before = ThreadCpuSeconds();
    world_.Step();
    stepCpu_ += ThreadCpuSeconds() - before;
    ++frames_;
    return !engine::Application::QuitRequested();
  }

  void Run(const ScriptCommand& c) {
    switch (c.verb) {
      case Verb::Wait: {
        // Rounded to whole frames: with a step of 0.02, "wait 0.5" runs 25 frames and "wait 0.005"
        // runs none.
        const long frames = std::lround(c.seconds / world_.clock.step());
        for (long i = 0; i < frames && Frame(); ++i) {
        }
        return;
      }
      case Verb::Tap:
        Tap(LogicalToWorld(c.x, c.y));
        return;
      case Verb::Press:
        Press(c.name);
        return;
      case Verb::Key: {
        std::string key = c.name;
        // The lambda takes unsigned char because tolower is undefined for negative values.
        std::transform(key.begin(), key.end(), key.begin(), [](unsigned char ch) { return std::tolower(ch); });
        world_.input.PressKey(key == "back" ? "escape" : key);
        // Gives the game a step in which to see the key before the next line is played.
        Frame();
        return;
      }
      case Verb::Shot:
        Shot(c.name);
        return;
      case Verb::Buttons:
        // Positions are printed in logical pixels, the units "tap" takes.
        for (const ScreenButton& b : ButtonsOnScreen(world_))
          out_ << b.object->name << " " << std::lround(b.x) << " " << std::lround(b.y) << " \"" << b.caption << "\""
               << (b.covered ? " (covered)" : "") << "\n";
        out_.flush();
        return;
      case Verb::Scene:
        out_ << world_.activeScene() << "\n";
        out_.flush();
        return;
      case Verb::ExpectScene:
        if (world_.activeScene() != c.name)
          throw LineFailed{"expected the scene " + c.name + ", but the scene is " + world_.activeScene()};
        return;
      case Verb::Quit:
        return;
    }
  }

  // The timing line of the run.
  std::string Report() const {
    std::ostringstream s;
    // The mean step in milliseconds: 0.3 s over 150 frames gives 2.000. With no frames it prints 0
    // instead of dividing by zero.
    s << std::fixed << std::setprecision(3) << "script: " << frames_ << " frames, "
      << (frames_ ? stepCpu_ * 1000 / frames_ : 0.0) << " ms of CPU a frame (game step, main thread)";
    if (shots_) s << "; " << shots_ << " pictures, " << drawCpu_ * 1000 / shots_ << " ms of CPU each";
    return s.str();
  }

 private:
  // Press, hold for one frame, release, and let the release be seen.
  void Tap(engine::Vec3 at) {
    // Frame's result can be ignored here: after a quit the second call steps nothing, and
    // PlayScriptText looks for the quit before the next line.
    world_.input.PointerDown(0, at);
    Frame();
    world_.input.PointerUp(0, at);
    Frame();
  }

  // Several objects may share a name. The first one in drawing order that is not covered gets the
  // tap, and a covered one is remembered just for the error message.
  void Press(const std::string& name) {
    const std::vector<ScreenButton> buttons = ButtonsOnScreen(world_);
    const ScreenButton* covered = nullptr;
    for (const ScreenButton& b : buttons) {
      if (b.object->name != name) continue;
      if (!b.covered) {
        Tap(LogicalToWorld(b.x, b.y));
        // Leaves at once, as the frames run by the tap may have changed the screen the list was
        // taken from.
        return;
      }
      covered = &b;
    }
    if (covered) {
      // Repeats the hit test at the button's centre to name the object in the way.
      engine::GameObject* hit = world_.input.HitTest(LogicalToWorld(covered->x, covered->y));
      throw LineFailed{"the button " + name + " is covered by " + (hit ? hit->name : std::string("nothing"))};
    }
    std::string open, hidden;
    for (const ScreenButton& b : buttons) {
      // Sorts the names into two lists, so the message can read "on screen: A, B; covered: C".
      std::string& list = b.covered ? hidden : open;
      list += (list.empty() ? "" : ", ") + b.object->name;
    }
    throw LineFailed{"no interactable button named " + name + " on screen; on screen: " +
                     (open.empty() ? std::string("none") : open) + (hidden.empty() ? "" : "; covered: " + hidden)};
  }

  void Shot(const std::string& path) {
    // Done before the clock is read, so the cost of setting up is not counted as drawing.
    if (!renderer_) OpenRenderer();
    const double before = ThreadCpuSeconds();
    scene_->Render(world_);
    // SDL may queue drawing calls; presenting carries them out, so the surface holds the finished
    // picture before it is saved.
    SDL_RenderPresent(renderer_);
    drawCpu_ += ThreadCpuSeconds() - before;
    ++shots_;
    if (IMG_SavePNG(surface_, path.c_str()) != 0) throw LineFailed{"cannot write " + path + ": " + IMG_GetError()};
  }

  void OpenRenderer() {
    // Remembers whether the font library was started here, so the destructor does not stop one
    // that was already running.
    startedFonts_ = !TTF_WasInit();
    if (startedFonts_ && TTF_Init() != 0) {
      // A failed start must not be matched by TTF_Quit in the destructor.
      startedFonts_ = false;
      throw LineFailed{std::string("cannot start the font library: ") + TTF_GetError()};
    }
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kLogicalWidth, kLogicalHeight, 32, SDL_PIXELFORMAT_RGBA32);
    // A missing surface leaves renderer_ null too, so one test below covers both failures.
    renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (!renderer_) throw LineFailed{std::string("cannot make the software renderer: ") + SDL_GetError()};
    scene_ = std::make_unique<SceneRenderer>(renderer_, SDL_PIXELFORMAT_RGBA32);
  }

  engine::World& world_;
  std::ostream& out_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SceneRenderer> scene_;
  bool startedFonts_ = false;
  long frames_ = 0;
  int shots_ = 0;
  double stepCpu_ = 0, drawCpu_ = 0;
};

}  // namespace

int PlayScriptText(engine::World& world, const std::string& text, const std::string& name, std::ostream& out,
                   std::ostream& err) {
  // Parsed before the player exists, so a script with an error leaves the world unstepped.
  const ParsedScript script = ParseScript(text);
  if (!script.ok()) {
    err << "matchstick: " << name << ": " << script.error << "\n";
    return 1;
  }
  int status = 0;
  ScriptPlayer player(world, out);
  player.Frame();  // builds the first screen
  for (const ScriptCommand& c : script.commands) {
    // A quit with commands still to come is a failure, even if the next one is "quit". A quit
    // during the last command is not.
    if (engine::Application::QuitRequested()) {
      err << "matchstick: " << name << ": line " << c.line << ": the game quit before '" << c.text << "'\n";
      status = 1;
      break;
    }
    try {
      player.Run(c);
    } catch (const LineFailed& failed) {
      err << "matchstick: " << name << ": line " << c.line << ": " << c.text << ": " << failed.why << "\n";
      status = 1;
      break;
    }
    if (c.verb == Verb::Quit) break;
  }
  // Goes to err, which keeps out for what the commands print. It is written after a failed line as
  // well.
  err << player.Report() << "\n";
  return status;
}

ScriptFile ReadScriptFile(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return {"", "cannot read the script " + path + ": " + std::strerror(errno), 1};
  // Checked before opening: a pipe nobody writes to would wait for ever, a device never ends.
  if (!S_ISREG(info.st_mode)) return {"", "the script " + path + " is not a regular file", 2};
  const std::string tooBig = "the script " + path + " is larger than " + std::to_string(kMaxScriptBytes) + " bytes";
  // A file of exactly kMaxScriptBytes passes this test.
  if (static_cast<std::size_t>(info.st_size) > kMaxScriptBytes) return {"", tooBig, 2};
  try {
    return {engine::ReadSmallFile(path, kMaxScriptBytes), "", 0};
  } catch (const engine::FileReadError& error) {
    return {"", "cannot read the script " + path + ": " + error.what(), 1};
  }
}

int RunScript(engine::World& world, const std::string& path, const std::string& text, std::ostream& out,
              std::ostream& err) {
  const int status = PlayScriptText(world, text, path, out, err);
  world.Quit();
  // Saved after the world has quit, so preferences set during its shutdown are included.
  engine::PlayerPrefs::Save();
  // The game's own non-zero code outranks the script's status: 3 from the game and 1 from a failed
  // line give 3. A code of zero does not hide the failed line, which still gives 1.
  if (engine::Application::QuitRequested() && engine::Application::ExitCode() != 0) return engine::Application::ExitCode();
  return status;
}

}  // namespace platform_sdl
