#include "board/stray_picture.h"

#include <cmath>
#include <string>
#include <vector>

#include "board/core/stage.h"
#include "board/match_colours.h"
#include "board/match_templates.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace board {
namespace {

// One match of the picture: its centre in match lengths and its turn from upright, in degrees.
struct Stroke {
  float x, y;
  float rotation;
};

// The shape's matches and the stray one, laid out in match lengths and centred on the whole:
// the stray continues the shape's top (squares) or base (triangles) to the right, as it would
// lie on the board.
struct Figure {
  std::vector<Stroke> shape;
  Stroke stray;
};

Figure SquareFigure() {
  return {{{-1.0f, 0.5f, 90}, {-1.0f, -0.5f, 90}, {-1.5f, 0, 0}, {-0.5f, 0, 0}}, {0.0f, 0.5f, 90}};
}

Figure TriangleFigure() {
  const float h = std::sqrt(3.0f) / 2;
  return {{{-1.0f, -h / 2, 90}, {-1.25f, 0, -30}, {-0.75f, 0, 30}}, {0.0f, -h / 2, 90}};
}

engine::Image* AddMatch(engine::World& world, engine::Transform* parent, const std::string& name, const Stroke& s,
                        float match, engine::Color colour) {
  engine::GameObject* go = world.CreateObject(name, parent);
  go->transform.localPosition = {(s.x + 0.5f) * match, s.y * match, 0};
  go->transform.localRotation = s.rotation;
  auto* picture = go->AddComponent<engine::Image>("match", match * (kMatchThickness / kMatchLength), match);
  picture->color = colour;
  picture->raycastTarget = false;
  return picture;
}

engine::Image* AddDisc(engine::World& world, engine::Transform* parent, const std::string& name, engine::Vec3 at,
                       float size, engine::Color colour) {
  engine::GameObject* go = world.CreateObject(name, parent);
  go->transform.localPosition = at;
  auto* picture = go->AddComponent<engine::Image>("circle", size, size);
  picture->color = colour;
  picture->raycastTarget = false;
  return picture;
}

}  // namespace

engine::GameObject* BuildStrayPicture(engine::World& world, engine::Transform* parent, int form,
                                      const StrayPictureLayout& layout) {
  const Figure figure = form == kFormTriangle ? TriangleFigure() : SquareFigure();
  engine::GameObject* root = world.CreateObject("StrayPicture", parent);
  // The ring first, so the shape's corner it reaches stays drawn over it: a disc in the tint
  // with a hole of the panel's colour, round the stray's middle.
  const engine::Vec3 centre{(figure.stray.x + 0.5f) * layout.match, figure.stray.y * layout.match, 0};
  engine::Image* ring = AddDisc(world, &root->transform, "Ring", centre, 1.2f * layout.match, kProblemTint);
  AddDisc(world, &ring->gameObject()->transform, "Hole", {0, 0, 0}, 1.05f * layout.match, layout.background);
  for (std::size_t i = 0; i < figure.shape.size(); ++i)
    AddMatch(world, &root->transform, "Match" + std::to_string(i), figure.shape[i], layout.match, kChartWood);
  AddMatch(world, &root->transform, "Stray", figure.stray, layout.match, kProblemTint);
  return root;
}

}  // namespace board
