#include "game/play_session.h"

#include <chrono>
#include <ctime>

#include "engine/world.h"
#include "progress/local_date_time.h"

namespace game {
namespace {

constexpr const char* kHolderName = "~PlaySession";

// The session's home: a hidden object that outlives every scene of its world.
struct PlaySessionHolder : engine::Component {
  PlaySession session;
};

}  // namespace

board::DayNumber PlaySession::Today() const {
  if (fixedToday) return *fixedToday;
  const std::time_t now = std::chrono::system_clock::to_time_t(progress::Now());
  std::tm local{};
  localtime_r(&now, &local);
  return board::DayOfDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

PlaySession& PlaySession::Of(engine::World& world) {
  engine::GameObject* holder = world.FindIncludingInactive(kHolderName);
  if (!holder) {
    holder = world.CreateObject(kHolderName);
    holder->AddComponent<PlaySessionHolder>();
    world.DontDestroyOnLoad(holder);
  }
  return holder->GetComponent<PlaySessionHolder>()->session;
}

}  // namespace game
