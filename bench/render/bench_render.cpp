// CPU per drawn frame with the software renderer, on the biggest scene of
// each form of stage and on the title, at phone sizes. The scene is left to
// settle first (its opening played), so a frame is what the player sees at
// rest or while one match moves. Also the loop's per-pass decision (demand/):
//   build/default/bench/render/bench_render
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/application.h"
#include "engine/world.h"
#include "platform/sdl/game_session.h"
#include "platform/sdl/scene_renderer.h"

namespace {

using platform_sdl::LaunchOptions;

struct Scene {
  const char* name;
  int level, stage;  // 0: the title
};

// 6-43: five by five squares; 5-9: four rows of triangles; 5-50: a
// two-digit equation; 6-16: a three-digit number.
constexpr Scene kScenes[] = {{"title", 0, 0}, {"squares_6-43", 6, 43}, {"triangles_5-9", 5, 9},
                             {"equation_5-50", 5, 50}, {"number_6-16", 6, 16}};

std::string DataFolder() {
  static const std::string folder = [] {
    std::filesystem::path p = std::filesystem::temp_directory_path() / ("bench_render_" + std::to_string(getpid()));
    std::filesystem::create_directories(p);
    return p.string();
  }();
  return folder;
}

// A world on the scene, its opening played out (nullptr when it cannot start).
std::unique_ptr<engine::World> Settled(benchmark::State& state, const Scene& scene) {
  LaunchOptions options;
  options.language = engine::SystemLanguage::English;
  options.dataDir = DataFolder();
  options.seed = 1;
  if (scene.level) options.stage = platform_sdl::StageChoice{scene.level, scene.stage};
  std::string error;
  if (!platform_sdl::ConfigureApplication(options, error)) {
    state.SkipWithError(error.c_str());
    return nullptr;
  }
  auto world = std::make_unique<engine::World>();
  platform_sdl::StartGame(*world, options);
  for (int i = 0; i < 600; ++i) world->Step();
  return world;
}

void DrawScene(benchmark::State& state, const Scene& scene, int width, int height, bool cached) {
  auto world = Settled(state, scene);
  if (!world) return;

  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  {
    platform_sdl::SceneRenderer draw(renderer);
    draw.SetArtCached(cached);
    draw.Render(*world);  // the first frame paints the cache
    for (auto _ : state) {
      draw.Render(*world);
      SDL_RenderPresent(renderer);
    }
    state.counters["textures"] = static_cast<double>(draw.art().size());
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  world.reset();
}

// The loop's question after every pass: anything to step or draw?
void DecideFrame(benchmark::State& state, const Scene& scene) {
  auto world = Settled(state, scene);
  if (!world) return;
  state.counters["objects"] = static_cast<double>(world->objectCount());
  for (auto _ : state) benchmark::DoNotOptimize(world->Demand());
  world.reset();
}

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  TTF_Init();
  for (const Scene& scene : kScenes)
    for (auto [w, h] : {std::pair{540, 960}, std::pair{1080, 1920}})
      for (bool cached : {true, false}) {
        const std::string name = std::string(scene.name) + "/" + std::to_string(w) + "x" + std::to_string(h) +
                                 (cached ? "/cached" : "/painted");
        benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& s) { DrawScene(s, scene, w, h, cached); })
            ->Unit(benchmark::kMillisecond)
            ->MeasureProcessCPUTime();
      }
  for (const Scene& scene : kScenes)
    benchmark::RegisterBenchmark((std::string("demand/") + scene.name).c_str(),
                                 [=](benchmark::State& s) { DecideFrame(s, scene); })
        ->Unit(benchmark::kMicrosecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  TTF_Quit();
  return 0;
}
