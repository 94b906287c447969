#include "platform/services/main_thread_callbacks.h"

#include "engine/main_thread_mailbox.h"
#include "engine/world.h"

namespace services {
namespace {

engine::MainThreadMailbox& Queue() {
  static engine::MainThreadMailbox queue;
  return queue;
}

// Runs the waiting actions once a frame. Actions posted while they run wait
// for the next frame.
class CallbackHost : public engine::Component {
 public:
  static inline CallbackHost* live = nullptr;

  void Update() override {
    for (auto& action : Queue().TakeAll()) action();
  }
  // The world is going away: what it did not deliver is dropped with it.
  void OnDestroy() override {
    if (live == this) {
      live = nullptr;
      Queue().TakeAll();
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
  Queue().Post(std::move(action));
  // The loop may be asleep with nothing else to do: run the action next step.
  engine::Activity::WakeFromAnyThread();
}

int MainThreadCallbacks::Pending() { return Queue().size(); }

}  // namespace services
