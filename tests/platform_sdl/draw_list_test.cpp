/*
 * Builds small worlds and compares the back-to-front order from CollectDrawList with the expected
 * object names. Sprite and CanvasObject set up the objects and Order turns the collected items
 * into names, so each test ends in a plain comparison of lists. An object that must not be drawn
 * is checked by its name being absent.
 */
#include "platform/sdl/draw_list.h"

#include <gtest/gtest.h>

namespace platform_sdl {
namespace {

using namespace engine;

// The names of the objects drawn, back to front.
std::vector<std::string> Order(const World& world) {
  std::vector<std::string> names;
  // The graphic is read only when the item has no sprite, so every item must carry one of the two.
  for (const DrawItem& item : CollectDrawList(world))
    names.push_back(item.sprite ? item.sprite->gameObject()->name : item.graphic->gameObject()->name);
  return names;
}

SpriteRenderer* Sprite(World& w, const std::string& name, int order, Transform* parent = nullptr) {
  auto* s = w.CreateObject(name, parent)->AddComponent<SpriteRenderer>("match", 0.18f, 1.8f);
  s->sortingOrder = order;
  return s;
}

GameObject* CanvasObject(World& w, const std::string& name, int order) {
  GameObject* go = w.CreateObject(name);
  go->AddComponent<Canvas>(order);
  return go;
}

TEST(DrawList, SpritesFollowTheirSortingOrderAndKeepSceneOrderOnTies) {
  World w;
  Sprite(w, "front", 5);
  Sprite(w, "back", -1);
  Sprite(w, "tieFirst", 0);
  Sprite(w, "tieSecond", 0);
  EXPECT_EQ(Order(w), (std::vector<std::string>{"back", "tieFirst", "tieSecond", "front"}));
}

TEST(DrawList, ChildrenFollowTheirParentsInChildOrder) {
  World w;
  GameObject* board = w.CreateObject("board");
  Sprite(w, "second", 0, &board->transform);
  SpriteRenderer* first = Sprite(w, "first", 0, &board->transform);
  // Created second but moved ahead of its sibling, so the result has to follow child order and not
  // creation order.
  first->transform().SetAsFirstSibling();
  Sprite(w, "later root", 0);
  EXPECT_EQ(Order(w), (std::vector<std::string>{"first", "second", "later root"}));
}

TEST(DrawList, EveryCanvasIsAboveTheSpritesAndCanvasesSortAmongThemselves) {
  World w;
  // Made before the header canvas, yet its order of 10 must put its children after those of the
  // canvas with order 0.
  GameObject* top = CanvasObject(w, "top canvas", 10);
  w.CreateObject("dialog", &top->transform)->AddComponent<Image>("rounded", 4, 3);
  w.CreateObject("label", &top->transform)->AddComponent<Text>("OK", 0.4f);
  GameObject* header = CanvasObject(w, "header canvas", 0);
  w.CreateObject("badge", &header->transform)->AddComponent<Image>("circle", 1, 1);
  // Even a sorting order of 1000 must not lift a sprite above a canvas of order 0.
  Sprite(w, "match", 1000);
  EXPECT_EQ(Order(w), (std::vector<std::string>{"match", "badge", "dialog", "label"}));
}

TEST(DrawList, LeavesOutWhatCannotBeSeen) {
  World w;
  Sprite(w, "shown", 0);
  Sprite(w, "inactive", 0)->gameObject()->SetActive(false);
  GameObject* hiddenParent = w.CreateObject("hidden parent");
  Sprite(w, "under an inactive parent", 0, &hiddenParent->transform);
  // Only the parent is switched off here. The child's own state is not touched, so the collector
  // has to take the parents into account.
  hiddenParent->SetActive(false);
  Sprite(w, "disabled", 0)->enabled = false;
  Sprite(w, "transparent", 0)->color.a = 0;
  // UI needs a canvas above it, as presses do.
  w.CreateObject("loose image")->AddComponent<Image>("rect", 1, 1);
  GameObject* canvas = CanvasObject(w, "canvas", 0);
  // A bare Graphic is expected to give no draw item even under a working canvas, unlike Image and
  // Text.
  w.CreateObject("plain graphic", &canvas->transform)->AddComponent<Graphic>();
  GameObject* off = CanvasObject(w, "switched off canvas", 0);
  off->GetComponent<Canvas>()->enabled = false;
  w.CreateObject("on a switched off canvas", &off->transform)->AddComponent<Image>("rect", 1, 1);
  EXPECT_EQ(Order(w), (std::vector<std::string>{"shown"}));
}

TEST(DrawList, DestroyedObjectsLeaveAtTheEndOfTheFrame) {
  World w;
  SpriteRenderer* s = Sprite(w, "doomed", 0);
  w.Destroy(s->gameObject());
  w.Step();
  EXPECT_TRUE(Order(w).empty());
}

}  // namespace
}  // namespace platform_sdl
