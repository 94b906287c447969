#include "game/play_session.h"

#include <cstdint>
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
  // From the clock's seconds, not a DateTime: a clock outside 1677-2262 still names its own date.
  const std::int64_t seconds = progress::ClockSeconds();
  const std::time_t now = static_cast<std::time_t>(seconds);
  std::tm local{};
  if (localtime_r(&now, &local) == nullptr) return seconds / 86400 - (seconds % 86400 < 0 ? 1 : 0);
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
