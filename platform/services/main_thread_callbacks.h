#pragma once

#include <functional>

namespace services {

// Results of service requests reach the game on a later frame, from a
// hidden scene-surviving object of the running world.
class MainThreadCallbacks {
 public:
  // Run action at the next frame of the current world (in posting order).
  static void Post(std::function<void()> action);
  // Return how many actions wait for their frame.
  static int Pending();
};

}  // namespace services
