// Runs the game without a window, for tests: steps frames with a fixed time
// step, taps at screen or world points, finds objects and reads their texts.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/world.h"

namespace engine {

class HeadlessDriver {
 public:
  static constexpr int kScreenW = 1080, kScreenH = 1920;

  explicit HeadlessDriver(double step = Clock::kDefaultStep);
  World& world() { return *world_; }

  // Run n frames.
  void Step(int frames = 1);
  // Run frames until at least seconds of game time have passed.
  void StepSeconds(double seconds);
  // Load a scene and run the frame that builds it.
  void LoadScene(const std::string& name);

  // Press and release at a world point, or at a pixel of a 1080 x 1920 screen.
  void TapWorld(float x, float y);
  void TapScreen(float px, float py);
  void TapObject(const GameObject* go);

  GameObject* Find(const std::string& name) const;
  std::vector<GameObject*> FindWithTag(const std::string& tag) const;
  // The content of the Text on the named object; throws when there is none.
  std::string TextOf(const std::string& name) const;

 private:
  std::unique_ptr<World> world_;
};

}  // namespace engine
