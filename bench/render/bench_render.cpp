// CPU per drawn frame with the software renderer on every screen a player
// meets, at phone sizes: the home screen, the level list, the stage grid,
// the biggest stage of each form, every dialog, the ad overlay and the
// puzzle of the day. Each screen is reached by a play script from a fresh
// data folder and a fixed seed, and left to settle, so a frame is what the
// player sees at rest (the home screen's falling matches go on; the puzzle
// of the day is the one of a fixed date). Each screen is drawn with cached
// art, with painted art, and with cached art stepped (the world steps before
// each frame, as the game draws it while the screen animates). Also the loop's
// per-pass decision (demand/):
//   build/default/bench/render/bench_render [--shots DIR [WIDTH HEIGHT]] [benchmark flags]
//   build/default/bench/render/bench_render --frames N SCREEN WIDTH HEIGHT [stepped] [digests|times]
// --shots DIR [WIDTH HEIGHT] writes each settled screen (at 540 x 960 unless
// told) as DIR/NAME.png, as
// the third frame drawn shows it (to compare the pictures before and after a
// change of the renderer).
// --frames draws one screen N times with cached art and no timing, for an
// instruction count under valgrind (the difference of two counts over the
// difference of their N is the cost of a frame); with "stepped" the world
// steps before each frame, as in the /stepped benchmarks; with "digests" each
// frame's number, a digest of its pixels and its CPU time are printed (to
// compare every frame of a moving screen before and after a change); with
// "times" only each frame's CPU time (the digest's reading of every pixel
// would slow the next frame).
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <cctype>
#include <cstdlib>
#include <ctime>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/log.h"
#include "engine/world.h"
#include "board/core/daily_puzzle.h"
#include "game/play_session.h"
#include "platform/sdl/game_session.h"
#include "platform/sdl/local_ads_setup.h"
#include "platform/sdl/scene_renderer.h"
#include "platform/sdl/script_runner.h"
#include "progress/save_controller.h"
#include "progress/save_data.h"

namespace {

using platform_sdl::LaunchOptions;

// Stage 1-1 (8 + 0 = 9, add 1): the spare match in the tray, then the slot
// that makes 8 + 0 = 8; then the banner and the celebration.
constexpr const char* kSolveOneOne = "wait 3.5\ntap 100 790\nwait 1\ntap 288 640\nwait 8\n";

struct Screen {
  const char* name;
  int level = 0, stage = 0;  // 0: the game starts at home
  const char* script = "";   // what brings the player there
  int hints = 10;            // the record's, before the start
  int clearCount = 0;
};

// 6-43: five by five squares; 5-9: four rows of triangles; 5-50: a
// two-digit equation; 6-16: a three-digit number.
const Screen kScreens[] = {
    {"home", 0, 0, "wait 10"},
    {"level_list", 0, 0, "wait 2\npress PlayButton\nwait 3"},
    {"stage_grid", 0, 0, "wait 2\npress PlayButton\nwait 2\npress 1\nwait 3"},
    {"quit_dialog", 0, 0, "wait 2\nkey escape\nwait 3"},
    {"daily_puzzle", 0, 0, "wait 3\npress DailyPuzzleButton\nwait 8"},
    {"squares_6-43", 6, 43, "wait 10"},
    {"triangles_5-9", 5, 9, "wait 10"},
    {"equation_5-50", 5, 50, "wait 10"},
    {"number_6-16", 6, 16, "wait 10"},
    {"pause_dialog", 6, 43, "wait 5\nkey escape\nwait 3"},
    {"rules_dialog", 5, 50, "wait 5\npress RuleButton\nwait 3"},
    {"clear_dialog", 1, 1, kSolveOneOne},
    {"get_hints_dialog", 6, 43, "wait 5\npress HintButton\nwait 3", 0},
    {"lucky_dialog", 1, 1, kSolveOneOne, 10, 15},
    {"review_dialog", 1, 7, "wait 5\npress HintButton\nwait 10"},
    {"ad_overlay", 6, 43, "wait 5\npress HintButton\nwait 2\npress btnMovie\nwait 3", 0},
};

// A fresh data folder for each screen, so what one screen played (a clear,
// a spent hint) is not on the next.
std::string FreshDataFolder(const std::string& screen) {
  std::filesystem::path p = std::filesystem::temp_directory_path() /
                            ("bench_render_" + std::to_string(getpid())) / screen;
  std::filesystem::remove_all(p);
  std::filesystem::create_directories(p);
  return p.string();
}

// A world on the screen, settled (nullptr when it cannot be reached).
std::unique_ptr<engine::World> Settled(const Screen& screen, std::string& error) {
  LaunchOptions options;
  options.language = engine::SystemLanguage::English;
  options.dataDir = FreshDataFolder(screen.name);
  options.seed = 1;
  if (screen.level) options.stage = platform_sdl::StageChoice{screen.level, screen.stage};
  progress::SaveData::DiscardStore();
  if (!platform_sdl::ConfigureApplication(options, error)) return nullptr;
  platform_sdl::ConfigureLocalAds(options);
  progress::Player record;
  record.hints = screen.hints;
  record.clearCount = screen.clearCount;
  progress::SaveController::player = record;
  progress::SaveController::Save();

  auto world = std::make_unique<engine::World>();
  // The puzzle of the day of a fixed Wednesday, so every run draws the same one.
  game::PlaySession::Of(*world).fixedToday = board::DayOfDate(2026, 6, 3);
  if (!platform_sdl::StartGame(*world, options)) {
    error = "the game did not start";
    return nullptr;
  }
  std::ostringstream out, err;
  if (platform_sdl::PlayScriptText(*world, screen.script, screen.name, out, err) != 0) {
    error = err.str();
    return nullptr;
  }
  return world;
}

struct Picture {
  Picture(int w, int h)
      : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer(SDL_CreateSoftwareRenderer(surface)) {}
  ~Picture() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  SDL_Surface* surface;
  SDL_Renderer* renderer;
};

// stepped: the world takes a step before each frame (not timed), so what the
// screen animates at rest moves from frame to frame; otherwise every frame
// draws the same picture again.
void DrawScreen(benchmark::State& state, const Screen& screen, int width, int height, bool cached, bool stepped) {
  std::string error;
  auto world = Settled(screen, error);
  if (!world) {
    state.SkipWithError(error.c_str());
    return;
  }
  Picture picture(width, height);
  {
    platform_sdl::SceneRenderer draw(picture.renderer);
    draw.SetOutputSurface(picture.surface);
    draw.SetArtCached(cached);
    draw.Render(*world);  // the first frame paints the cache
    for (auto _ : state) {
      if (stepped) {
        state.PauseTiming();
        world->Step();
        state.ResumeTiming();
      }
      draw.Render(*world);
      SDL_RenderPresent(picture.renderer);
    }
    state.counters["textures"] = static_cast<double>(draw.art().size());
  }
  world.reset();
}

// The loop's question after every pass: anything to step or draw?
void DecideFrame(benchmark::State& state, const Screen& screen) {
  std::string error;
  auto world = Settled(screen, error);
  if (!world) {
    state.SkipWithError(error.c_str());
    return;
  }
  state.counters["objects"] = static_cast<double>(world->objectCount());
  for (auto _ : state) benchmark::DoNotOptimize(world->Demand());
  world.reset();
}

// Every settled screen at width x height, as folder/NAME.png; false on a failure.
bool WriteShots(const std::string& folder, int width, int height) {
  std::filesystem::create_directories(folder);
  bool ok = true;
  for (const Screen& screen : kScreens) {
    std::string error;
    auto world = Settled(screen, error);
    if (!world) {
      std::cerr << screen.name << ": " << error << "\n";
      ok = false;
      continue;
    }
    Picture picture(width, height);
    platform_sdl::SceneRenderer draw(picture.renderer);
    draw.SetOutputSurface(picture.surface);
    // The third frame: what the renderer keeps between frames is in use by then.
    for (int frame = 0; frame < 3; ++frame) draw.Render(*world);
    SDL_RenderPresent(picture.renderer);
    const std::string path = folder + "/" + screen.name + ".png";
    if (IMG_SavePNG(picture.surface, path.c_str()) != 0) {
      std::cerr << path << ": " << IMG_GetError() << "\n";
      ok = false;
    }
  }
  return ok;
}

// The screen named, drawn frames times at width x height; false when there is none.
// A digest of every pixel of a picture.
unsigned long long PictureDigest(const SDL_Surface* s) {
  unsigned long long d = 1469598103934665603ull;
  for (int y = 0; y < s->h; ++y) {
    const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < s->w * 4; ++x) d = (d ^ row[x]) * 1099511628211ull;
  }
  return d;
}

bool DrawFrames(int frames, const std::string& name, int width, int height, bool stepped, bool digests,
                bool times) {
  for (const Screen& screen : kScreens) {
    if (name != screen.name) continue;
    std::string error;
    auto world = Settled(screen, error);
    if (!world) {
      std::cerr << screen.name << ": " << error << "\n";
      return false;
    }
    Picture picture(width, height);
    platform_sdl::SceneRenderer draw(picture.renderer);
    draw.SetOutputSurface(picture.surface);
    for (int frame = 0; frame < frames; ++frame) {
      if (stepped && frame > 0) world->Step();
      const std::clock_t start = std::clock();
      draw.Render(*world);
      const double ms = 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
      SDL_RenderPresent(picture.renderer);
      if (digests) std::cout << frame << " " << PictureDigest(picture.surface) << " " << ms << " ms\n";
      if (times) std::cout << frame << " " << ms << " ms\n";
    }
    return true;
  }
  std::cerr << "no screen named " << name << "\n";
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  TTF_Init();
  engine::Log::SetQuiet(true);
  std::vector<char*> args(argv, argv + argc);
  for (std::size_t i = 1; i + 1 < args.size(); ++i)
    if (std::strcmp(args[i], "--shots") == 0) {
      const bool sized = i + 3 < args.size() && std::isdigit(static_cast<unsigned char>(args[i + 2][0]));
      const bool ok = WriteShots(args[i + 1], sized ? std::atoi(args[i + 2]) : 540, sized ? std::atoi(args[i + 3]) : 960);
      TTF_Quit();
      return ok ? 0 : 1;
    }
  if (args.size() >= 6 && std::strcmp(args[1], "--frames") == 0) {
    bool stepped = false, digests = false, times = false;
    for (std::size_t i = 6; i < args.size(); ++i) {
      stepped = stepped || std::strcmp(args[i], "stepped") == 0;
      digests = digests || std::strcmp(args[i], "digests") == 0;
      times = times || std::strcmp(args[i], "times") == 0;
    }
    const bool ok =
        DrawFrames(std::atoi(args[2]), args[3], std::atoi(args[4]), std::atoi(args[5]), stepped, digests,
                   times);
    TTF_Quit();
    return ok ? 0 : 1;
  }
  for (const Screen& screen : kScreens)
    for (auto [w, h] : {std::pair{540, 960}, std::pair{1080, 1920}})
      for (auto [cached, stepped] : {std::pair{true, false}, std::pair{false, false}, std::pair{true, true}}) {
        const std::string name = std::string(screen.name) + "/" + std::to_string(w) + "x" + std::to_string(h) +
                                 (stepped ? "/stepped" : cached ? "/cached" : "/painted");
        benchmark::RegisterBenchmark(name.c_str(),
                                     [=](benchmark::State& s) { DrawScreen(s, screen, w, h, cached, stepped); })
            ->Unit(benchmark::kMillisecond)
            ->MeasureProcessCPUTime();
      }
  for (const Screen& screen : kScreens)
    benchmark::RegisterBenchmark((std::string("demand/") + screen.name).c_str(),
                                 [=](benchmark::State& s) { DecideFrame(s, screen); })
        ->Unit(benchmark::kMicrosecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  TTF_Quit();
  return 0;
}
