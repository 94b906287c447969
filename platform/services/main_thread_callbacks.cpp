#include "platform/services/main_thread_callbacks.h"

#include <vector>

#include "engine/world.h"

namespace services {
namespace {

std::vector<std::function<void()>>& Queue() {
  static std::vector<std::function<void()>> queue;
  return queue;
}

// Runs the waiting actions once a frame. Actions posted while they run wait
// for the next frame.
class CallbackHost : public engine::Component {
 public:
  static inline CallbackHost* live = nullptr;

  void Update() override {
    std::vector<std::function<void()>> due;
    due.swap(Queue());
    for (auto& action : due) action();
  }
  // The world is going away: what it did not deliver is dropped with it.
  void OnDestroy() override {
    if (live == this) {
      live = nullptr;
      Queue().clear();
    }
  }
};

void EnsureHost() {
  engine::World& world = engine::World::Current();
  if (CallbackHost::live && world.IsAlive(CallbackHost::live)) return;
  engine::GameObject* host = world.CreateObject("~GameServices");
  world.DontDestroyOnLoad(host);
  CallbackHost::live = host->AddComponent<CallbackHost>();
}

}  // namespace

void MainThreadCallbacks::Post(std::function<void()> action) {
  EnsureHost();
  Queue().push_back(std::move(action));
  // The loop may be asleep with nothing else to do: run the action next step.
  engine::Activity::WakeFromAnyThread();
}

int MainThreadCallbacks::Pending() { return static_cast<int>(Queue().size()); }

}  // namespace services
