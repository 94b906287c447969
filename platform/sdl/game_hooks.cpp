/*
 * Joins the front end to the game's start-up code at compile time: a hook is built in only when
 * its header is found and its build macro is defined. Without them the start-up and clock hooks do
 * nothing, while opening a stage throws, which StageLaunchAvailable tells beforehand.
 */
#include "platform/sdl/game_hooks.h"

#include <chrono>
#include <stdexcept>

#if __has_include("framework/app_initializer.h") && defined(MATCHSTICK_HAVE_FRAMEWORK)
#include "framework/app_initializer.h"
#define MATCHSTICK_STARTUP_HOOK 1
#endif
#if __has_include("game/launch.h") && defined(MATCHSTICK_HAVE_GAME)
#include "game/launch.h"
#define MATCHSTICK_STAGE_LAUNCH 1
#endif

// The game's classes may live in its own namespace or at the top level;
// looking in both lets either spelling be found.
namespace Quorvel {}
namespace game {}

namespace platform_sdl {

void RunStartupHook() {
#ifdef MATCHSTICK_STARTUP_HOOK
  using namespace ::Quorvel;
  AppInitializer::Initialize();
#endif
}

void FollowGameClockForDates([[maybe_unused]] engine::World& world) {
#ifdef MATCHSTICK_STARTUP_HOOK
  using namespace ::Quorvel;
  const auto start = std::chrono::system_clock::now();
  // The clock holds world by reference, so world must outlive every call of it; start is a copy,
  // which fixes the wall time that the game's seconds are added to.
  AppInitializer::UseClock([&world, start] {
    const std::chrono::duration<double> passed(world.clock.realtime());
    return start + std::chrono::duration_cast<std::chrono::system_clock::duration>(passed);
  });
#endif
}

bool StageLaunchAvailable() {
#ifdef MATCHSTICK_STAGE_LAUNCH
  return true;
#else
  return false;
#endif
}

void LaunchStageHook([[maybe_unused]] engine::World& world, [[maybe_unused]] int level, [[maybe_unused]] int stage) {
#ifdef MATCHSTICK_STAGE_LAUNCH
  using namespace ::game;
  LaunchStage(world, level, stage);
#else
  throw std::logic_error("this build cannot open a stage directly");
#endif
}

}  // namespace platform_sdl
