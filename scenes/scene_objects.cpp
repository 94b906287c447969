/*
 * Creates named objects at a point relative to their parent, and images on top of that, so that
 * scene code can place a part in one call.
 */
#include "scenes/scene_objects.h"

namespace scenes {

engine::GameObject* Make(engine::World& world, const std::string& name, engine::Transform* parent, engine::Vec3 at) {
  engine::GameObject* go = world.CreateObject(name, parent);
  go->transform.localPosition = at;
  return go;
}

engine::Image* AddImage(engine::World& world, const std::string& name, engine::Transform* parent, engine::Vec3 at,
                        const std::string& sprite, float w, float h, engine::Color color, bool catchesTouches) {
  auto* image = Make(world, name, parent, at)->AddComponent<engine::Image>(sprite, w, h);
  image->color = color;
  // Set in both cases, so the engine's default never decides.
  image->raycastTarget = catchesTouches;
  return image;
}

}  // namespace scenes
