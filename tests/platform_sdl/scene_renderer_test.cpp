#include "platform/sdl/scene_renderer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/sprite.h"
#include "engine/ui.h"
#include "picture.h"
#include "platform/sdl/mesh_drawing.h"

namespace platform_sdl {
namespace {

using namespace engine;

constexpr SDL_Color kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255}, kWhite{255, 255, 255, 255};

// The sprite is returned so that a caller can still change its colour, sorting order, enabled flag
// or owning object before rendering.
SpriteRenderer* Box(World& w, const std::string& name, Vec3 at, float width, float height, Color color) {
  GameObject* go = w.CreateObject(name);
  go->transform.localPosition = at;
  auto* s = go->AddComponent<SpriteRenderer>("rect", width, height);
  s->color = color;
  return s;
}

TEST(SceneRenderer, LetterboxesTheFeltTableInAWideWindow) {
  World w;
  Box(w, "far right", {4, 0}, 2, 2, {1, 0, 0, 1});  // beyond the picture's edge at x = 2.8
  // 200 * 9 / 16 gives the 112 pixels, so the picture runs from about x = 144 to x = 256 and the
  // rest of the 400 columns are bars.
  Picture pic(400, 200);  // the 9:16 picture is 112 pixels wide in the middle
  pic.Render(w);
  const SDL_Color bars{ColorByte(SceneRenderer::kBars.r), ColorByte(SceneRenderer::kBars.g),
                       ColorByte(SceneRenderer::kBars.b), 255};
  EXPECT_TRUE(Near(pic.At(5, 100), bars)) << Show(pic.At(5, 100));
  EXPECT_TRUE(Near(pic.At(395, 100), bars)) << "nothing spills into the bars: " << Show(pic.At(395, 100));
  // The middle of the picture has no object over it, so this pixel is the table drawn by the
  // renderer itself. Only the lead of green is checked, not an exact shade.
  const SDL_Color felt = pic.At(200, 100);
  EXPECT_GT(felt.g, felt.r);
  EXPECT_GT(felt.g, felt.b);
}

// A scene's own opaque table over the whole picture is kept from frame to
// frame; it must follow its colour, fill the picture to its edges, and leave
// the bars of a wide window alone.
TEST(SceneRenderer, AWholePictureTableShowsItsColourOfTheFrame) {
  // 90 x 160 is exactly 9:16 and leaves no bars, while 400 x 200 has a bar on either side.
  for (auto [width, height] : {std::pair{90, 160}, std::pair{400, 200}}) {
    World w;
    // A box of 20 units reaches 10 units each way from the centre, well past the picture's edges
    // at about 2.8 and 5.
    SpriteRenderer* table = Box(w, "table", {0, 0}, 20, 20, {1, 0, 0, 1});
    Picture pic(width, height);
    pic.Render(w);
    EXPECT_TRUE(Near(pic.At(width / 2, height / 2), kRed)) << width << "x" << height;
    // The same Picture renders a second time with only the colour changed, so a table kept from
    // the first frame without checking its colour would still show red here.
    table->color = {0, 0, 1, 1};
    pic.Render(w);
    const Viewport v = Camera::Letterbox(width, height);
    // The centre and two opposite corners are read. The viewport's far edge is exclusive, so its
    // last column is v.x + v.w - 1 and its last row v.y + v.h - 1.
    for (auto [x, y] : {std::pair{v.x + v.w / 2, v.y + v.h / 2}, {v.x, v.y}, {v.x + v.w - 1, v.y + v.h - 1}}) {
      EXPECT_TRUE(Near(pic.At(x, y), kBlue)) << width << "x" << height << " at " << x << "," << y << ": "
                                             << Show(pic.At(x, y));
    }
    // Only the wide window has a column to the left of the viewport. It is the nearest place where
    // a table drawn one pixel too wide would show.
    if (v.x > 0) {
      EXPECT_FALSE(Near(pic.At(v.x - 1, height / 2), kBlue)) << "the bars stay";
    }
  }
}

TEST(SceneRenderer, DrawsAPictureWhereItsObjectIs) {
  World w;
  Box(w, "red", {1, 2}, 1, 1, {1, 0, 0, 1});
  Picture pic(90, 160);
  pic.Render(w);
  // The box covers x from 0.5 to 1.5 and y from 1.5 to 2.5, so 1.4, 2.4 lies just inside and x =
  // 1.7 just outside. The two mirrored points would turn red if an axis were flipped.
  EXPECT_TRUE(Near(pic.AtWorld(1, 2), kRed));
  EXPECT_TRUE(Near(pic.AtWorld(1.4f, 2.4f), kRed));
  EXPECT_FALSE(Near(pic.AtWorld(1.7f, 2), kRed));
  EXPECT_FALSE(Near(pic.AtWorld(-1, 2), kRed));
  EXPECT_FALSE(Near(pic.AtWorld(1, -2), kRed)) << "world y points up";
}

TEST(SceneRenderer, FollowsRotationAndScaleDownTheHierarchy) {
  World w;
  GameObject* parent = w.CreateObject("parent");
  parent->transform.localPosition = {-1, 0};
  parent->transform.localRotation = 90;
  parent->transform.localScale = {2, 2, 1};
  GameObject* bar = w.CreateObject("bar", &parent->transform);
  bar->transform.localPosition = {0.5f, 0};  // 1 unit above the parent once turned and scaled
  // The parent's scale makes the bar 2 units long and 0.2 thick. Turned by 90 degrees about its
  // middle at (-1, 1), it covers y from 0 to 2, so 0.2 and 1.8 hit it and 2.2 misses. Without the
  // turn it would lie along y = 1 and cover (-0.2, 1), which must stay clear.
  bar->AddComponent<SpriteRenderer>("rect", 1, 0.1f)->color = {0, 0, 1, 1};
  Picture pic(180, 320);
  pic.Render(w);
  EXPECT_TRUE(Near(pic.AtWorld(-1, 1.8f), kBlue)) << "the bar now stands upright";
  EXPECT_TRUE(Near(pic.AtWorld(-1, 0.2f), kBlue));
  EXPECT_FALSE(Near(pic.AtWorld(-0.2f, 1), kBlue));
  EXPECT_FALSE(Near(pic.AtWorld(-1, 2.2f), kBlue));
}

TEST(SceneRenderer, SortingOrderDecidesWhatIsOnTop) {
  struct Case {
    int firstOrder, secondOrder;
    SDL_Color seen;
  };
  // The higher order wins whichever box was made first, and with equal orders the one made later
  // lies on top.
  for (const Case& c : {Case{1, 0, kRed}, Case{0, 1, kBlue}, Case{0, 0, kBlue}}) {
    World w;
    Box(w, "first", {0, 0}, 1, 1, {1, 0, 0, 1})->sortingOrder = c.firstOrder;
    Box(w, "second", {0, 0}, 1, 1, {0, 0, 1, 1})->sortingOrder = c.secondOrder;
    Picture pic(90, 160);
    pic.Render(w);
    EXPECT_TRUE(Near(pic.AtWorld(0, 0), c.seen)) << c.firstOrder << " vs " << c.secondOrder;
  }
}

TEST(SceneRenderer, CanvasesCoverTheWorldAndEachOtherByTheirOrder) {
  World w;
  // An order of 1000 is far above both canvas orders, which shows that sprite orders and canvas
  // orders are not compared with each other: a canvas covers the sprites regardless.
  Box(w, "match", {0, 0}, 3, 3, {1, 0, 0, 1})->sortingOrder = 1000;
  GameObject* above = w.CreateObject("above");
  above->AddComponent<Canvas>(2);
  // No colour is set here, and the checks below rely on an Image being white by default.
  w.CreateObject("white", &above->transform)->AddComponent<Image>("rect", 1, 1);
  GameObject* below = w.CreateObject("below");
  below->AddComponent<Canvas>(1);
  GameObject* blue = w.CreateObject("blue", &below->transform);
  blue->transform.localPosition = {0.5f, 0};
  blue->AddComponent<Image>("rect", 1, 1)->color = {0, 0, 1, 1};
  Picture pic(90, 160);
  pic.Render(w);
  // White covers x from -0.5 to 0.5, blue from 0 to 1 and red from -1.5 to 1.5. So -0.2 has white
  // over red, 0.8 blue over red, 1.3 red alone, and 0.3 is where the two canvases overlap.
  EXPECT_TRUE(Near(pic.AtWorld(-0.2f, 0), kWhite)) << Show(pic.AtWorld(-0.2f, 0));
  EXPECT_TRUE(Near(pic.AtWorld(0.8f, 0), kBlue));
  EXPECT_TRUE(Near(pic.AtWorld(1.3f, 0), kRed));
  EXPECT_TRUE(Near(pic.AtWorld(0.3f, 0), kWhite)) << "the higher canvas wins although it was made first";
}

// A change made to a world before a frame.
struct Change {
  const char* what;
  std::function<void()> apply;
};

// Each change in turn, then a frame by one renderer that keeps what it can
// between frames, against the same frame by reference (in a picture of the
// same size): to the level.
template <std::size_t N>
void ExpectEachFrameAs(World& w, const Change (&changes)[N], int width, int height, bool outputHolds,
                       const char* how, const std::function<const Picture&()>& reference) {
  Picture kept(width, height);
  kept.scene().SetOutputHolds(outputHolds);
  for (const Change& c : changes) {
    c.apply();
    kept.Render(w);
    const Picture& other = reference();
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        ASSERT_TRUE(Near(kept.At(x, y), other.At(x, y), 0))
            << (outputHolds ? "kept in the output, " : "kept in a texture, ") << c.what << ": at " << x << "," << y << " " << Show(kept.At(x, y)) << " " << how << " "
            << Show(other.At(x, y));
  }
}

// ... against the same frame drawn by a new renderer.
template <std::size_t N>
void ExpectEachFrameAsDrawnAfresh(World& w, const Change (&changes)[N], bool outputHolds) {
  std::unique_ptr<Picture> fresh;
  ExpectEachFrameAs(w, changes, 90, 160, outputHolds, "drawn afresh", [&]() -> const Picture& {
    fresh = std::make_unique<Picture>(90, 160);
    fresh->Render(w);
    return *fresh;
  });
}

// Behind a dialog, the picture under a full shade is kept from one frame to
// the next while it stays as it is; whatever changes under it, or the shade
// itself, shows in the next frame all the same, exactly as drawn afresh.
TEST(SceneRenderer, WhatLiesUnderAFullShadeShowsEachChangeOfIt) {
  // Kept in the output (a software renderer's) and in a texture (a GPU's).
  for (bool outputHolds : {true, false}) {
    World w;
    SpriteRenderer* red = Box(w, "red", {-1, 0}, 1, 1, {1, 0, 0, 1});
    // A match is copied from a cached picture, blended: the way that depends on the output's format.
    GameObject* match = w.CreateObject("match");
    match->AddComponent<SpriteRenderer>("match", 0.2f, 1.8f)->sortingOrder = 1;
    match->transform.localRotation = 30;
    GameObject* shades = w.CreateObject("shades");
    shades->AddComponent<Canvas>(1);
    auto* shade = w.CreateObject("shade", &shades->transform)->AddComponent<Image>("rect", 12, 12);
    shade->color = {0, 0, 0, 0.5f};
    GameObject* dialogs = w.CreateObject("dialogs");
    dialogs->AddComponent<Canvas>(2);
    GameObject* panel = w.CreateObject("panel", &dialogs->transform);
    panel->AddComponent<Image>("rect", 1, 1)->color = {0, 0, 1, 1};
    panel->transform.localPosition = {1, 0};

    const Change changes[] = {
        {"nothing (the kept picture is copied)", [] {}},
        {"nothing again", [] {}},
        {"the picture under the shade moved", [&] { red->transform().localPosition = {-1, 2}; }},
        {"the same for a second frame", [] {}},
        {"the shade darkened", [&] { shade->color.a = 0.9f; }},
        {"the dialog moved over it", [&] { panel->transform.localPosition = {1, -2}; }},
        {"the picture under it changed colour", [&] { red->color = {0, 1, 0, 1}; }},
        {"the shade went away", [&] { shade->color.a = 0; }},
    };
    ExpectEachFrameAsDrawnAfresh(w, changes, outputHolds);
  }
}

// With no shade at all, what has held still from the back up is kept between
// frames; a change anywhere in it, above it, or in how many pictures there
// are shows in the next frame, exactly as drawn afresh.
TEST(SceneRenderer, WhatHeldStillIsKeptAndEachChangeShows) {
  // Kept in the output (a software renderer's) and in a texture (a GPU's).
  for (bool outputHolds : {true, false}) {
    World w;
    SpriteRenderer* back = Box(w, "back", {0, 1}, 2, 2, {1, 0, 0, 1});
    SpriteRenderer* middle = Box(w, "middle", {0.5f, 0}, 1, 1, {0, 1, 0, 0.5f});
    middle->sortingOrder = 1;
    GameObject* match = w.CreateObject("match");
    auto* stick = match->AddComponent<SpriteRenderer>("match", 0.2f, 1.8f);
    stick->sortingOrder = 2;
    match->transform.localRotation = 30;
    GameObject* canvas = w.CreateObject("canvas");
    canvas->AddComponent<Canvas>(1);
    GameObject* top = w.CreateObject("top", &canvas->transform);
    top->AddComponent<Image>("rect", 1, 1)->color = {0, 0, 1, 0.7f};

    const Change changes[] = {
        {"nothing (kept on the second frame)", [] {}},
        {"nothing again (copied)", [] {}},
        {"the top picture moved", [&] { top->transform.localPosition = {-1, -1}; }},
        {"it moved again", [&] { top->transform.localPosition = {-1, 1}; }},
        {"the match under it moved", [&] { match->transform.localPosition = {0.3f, -0.5f}; }},
        {"the same for a second frame", [] {}},
        {"the back picture changed colour", [&] { back->color = {1, 1, 0, 1}; }},
        {"the middle picture went away", [&] { middle->enabled = false; }},
        {"the same for a second frame", [] {}},
        {"it came back", [&] { middle->enabled = true; }},
        {"the top picture went away", [&] { top->SetActive(false); }},
        {"the same for a second frame", [] {}},
        {"only the back picture is left", [&] { stick->enabled = false; middle->enabled = false; }},
    };
    ExpectEachFrameAsDrawnAfresh(w, changes, outputHolds);
  }
}

// ... against the same frame by one renderer that draws every frame whole
// (the same frames before it, so a picture that turned is copied turned by
// both), at a size where a match's soft edge and shadow are some pixels wide.
template <std::size_t N>
void ExpectEachFrameAsDrawnWhole(World& w, const Change (&changes)[N], bool outputHolds) {
  Picture whole(270, 480);
  whole.scene().SetPictureKept(false);
  ExpectEachFrameAs(w, changes, 270, 480, outputHolds, "drawn whole", [&]() -> const Picture& {
    whole.Render(w);
    return whole;
  });
}

// Matches that move, turn, come and go under a still title are drawn again
// only where they were and are; every frame is the one drawn whole, their
// shadows and the title's turns and texts included.
TEST(SceneRenderer, WhatMovesUnderTheRestShowsExactlyWhereverItGoes) {
  // Kept in the output (a software renderer's) and in a texture (a GPU's).
  for (bool outputHolds : {true, false}) {
    World w;
    auto match = [&](const char* name, Vec3 at, float turn, int order) {
      GameObject* go = w.CreateObject(name);
      go->AddComponent<SpriteRenderer>("match", 0.18f, 1.8f)->sortingOrder = order;
      go->transform.localPosition = at;
      go->transform.localRotation = turn;
      go->transform.localScale = {0.5f, 0.5f, 1};
      return go;
    };
    GameObject* falling = match("falling", {-0.6f, 2.5f}, 20, 1);
    GameObject* near = match("near", {0.7f, 1.8f}, -40, 2);
    GameObject* title = w.CreateObject("title");
    title->AddComponent<Canvas>(1);
    title->transform.localPosition = {0, 2};
    title->AddComponent<Image>("rounded", 3, 1)->color = {0.9f, 0.6f, 0.2f, 1};
    GameObject* label = w.CreateObject("label", &title->transform);
    Text* text = label->AddComponent<Text>("Matches", 0.5f);
    text->width = 2.5f;
    GameObject* button = w.CreateObject("button");
    button->AddComponent<Canvas>(2);
    button->transform.localPosition = {0, -2};
    button->AddComponent<Image>("rounded", 2, 0.8f)->color = {0.2f, 0.5f, 0.9f, 1};
    GameObject* late = nullptr;

    const Change changes[] = {
        {"the first frame (kept whole: what moves lies at the back)", [] {}},
        {"nothing", [] {}},
        {"a match fell a little under the title", [&] { falling->transform.localPosition.y -= 0.05f; }},
        {"it fell and turned", [&] {
           falling->transform.localPosition.y -= 0.05f;
           falling->transform.localRotation += 3;
         }},
        {"it turned again (a turned copy)", [&] { falling->transform.localRotation += 3; }},
        {"it stopped: painted at its turn, though nothing moved", [] {}},
        {"nothing again", [] {}},
        {"the other one fell out from under the title", [&] { near->transform.localPosition.y -= 0.8f; }},
        {"a new match came", [&] { late = match("late", {1.2f, -1.9f}, 75, 3); }},
        {"it moved across the picture", [&] { late->transform.localPosition = {-1.5f, 4}; }},
        {"the title's text changed", [&] { text->text = "Sticks"; }},
        {"the title turned a little", [&] { title->transform.localRotation = 8; }},
        {"and again", [&] { title->transform.localRotation = -5; }},
        {"the button came over the title", [&] { button->transform.localPosition = {0, 1.8f}; }},
        {"the button's canvas went under the title's: only their places changed, where they overlap",
         [&] { button->GetComponent<Canvas>()->sortingOrder = 0; }},
        {"a match went away", [&] { falling->SetActive(false); }},
        {"a whole-picture table came", [&] { Box(w, "table", {0, 0}, 20, 20, {0.3f, 0.2f, 0.1f, 1})->sortingOrder = 0; }},
        {"a match fell on it", [&] { near->transform.localPosition.y -= 0.3f; }},
        {"the title grew, most of the picture", [&] { title->transform.localScale = {1.9f, 6, 1}; }},
        {"a match fell under it", [&] { near->transform.localPosition.y -= 0.3f; }},
    };
    ExpectEachFrameAsDrawnWhole(w, changes, outputHolds);
  }
}

// An opaque panel background over the whole picture hides what lies under
// it; what is drawn over it still shows.
TEST(SceneRenderer, AWholePicturePanelHidesWhatItCovers) {
  World w;
  Box(w, "under", {0, 0}, 1, 1, {1, 0, 0, 1});
  GameObject* panel = w.CreateObject("panel");
  panel->AddComponent<Canvas>(1);
  w.CreateObject("background", &panel->transform)->AddComponent<Image>("rect", 12, 12)->color = {0, 0, 1, 1};
  GameObject* tile = w.CreateObject("tile", &panel->transform);
  tile->transform.localPosition = {1, 1};
  tile->AddComponent<Image>("rect", 0.5f, 0.5f);
  Picture pic(90, 160);
  pic.Render(w);
  EXPECT_TRUE(Near(pic.AtWorld(0, 0), kBlue)) << Show(pic.AtWorld(0, 0));
  EXPECT_TRUE(Near(pic.AtWorld(1, 1), kWhite)) << Show(pic.AtWorld(1, 1));
}

TEST(SceneRenderer, BlendsByTheColoursAlpha) {
  World w;
  Box(w, "black", {0, 0}, 3, 3, {0, 0, 0, 1});
  Box(w, "half white", {0, 0}, 1, 1, {1, 1, 1, 0.5f});
  Picture pic(90, 160);
  pic.Render(w);
  // Half of white over black is 255 * 0.5 = 127.5, hence 128 in each channel.
  EXPECT_TRUE(Near(pic.AtWorld(0, 0), {128, 128, 128, 255}, 4)) << Show(pic.AtWorld(0, 0));
}

// A translucent match must fade as one piece: its dark rim, drawn under the
// stick, may not show through the stick.
TEST(SceneRenderer, ATranslucentMatchFadesEvenly) {
  // Renders one match over black and returns the colour of a point on its stick. Over black,
  // blending only scales the colour by alpha, which makes the faded result easy to predict from
  // the solid one.
  auto stickColour = [](float alpha, float rotation) {
    World w;
    Box(w, "black", {0, 0}, 4, 4, {0, 0, 0, 1});
    GameObject* m = w.CreateObject("match");
    m->transform.localScale = {3, 3, 1};
    m->transform.localRotation = rotation;
    m->AddComponent<SpriteRenderer>("match", 0.18f, 1.8f)->color = {1, 1, 1, alpha};
    Picture pic(360, 640);
    pic.Render(w);
    // Down the stick, half way between its middle and its end.
    const float r = rotation * kDegToRad;
    // This is the local downward direction turned by the rotation: (0, -1.3) at 0 degrees and
    // (1.3, 0) at 90. The scaled match is 1.8 * 3 = 5.4 long, so its end lies 2.7 from the middle,
    // and the black box reaches 2, which keeps the point on black.
    return pic.AtWorld(std::sin(r) * 1.3f, -std::cos(r) * 1.3f);
  };
  for (float rotation : {0.0f, 90.0f, 200.0f}) {
    const SDL_Color solid = stickColour(1, rotation);
    const SDL_Color faded = stickColour(0.5f, rotation);
    // Makes sure the sample really hit the wood. If it had missed, black compared with half of
    // black would pass and prove nothing.
    EXPECT_GT(solid.r, 150) << "wood at " << rotation << ": " << Show(solid);
    const SDL_Color half{static_cast<Uint8>(solid.r / 2), static_cast<Uint8>(solid.g / 2), static_cast<Uint8>(solid.b / 2),
                         255};
    EXPECT_TRUE(Near(faded, half, 6)) << rotation << ": " << Show(faded) << " vs " << Show(half);
  }
}

TEST(SceneRenderer, AMatchHasItsRedHeadAtItsTopEndWhicheverWayItTurns) {
  for (float alpha : {1.0f, 0.6f})
    for (float rotation : {0.0f, 90.0f, -90.0f, 180.0f}) {
      World w;
      Box(w, "black", {0, 0}, 4, 4, {0, 0, 0, 1});
      GameObject* m = w.CreateObject("match");
      m->transform.localScale = {2, 2, 1};
      m->transform.localRotation = rotation;
      m->AddComponent<SpriteRenderer>("match", 0.18f, 1.8f)->color = {1, 1, 1, alpha};
      Picture pic(360, 640);
      pic.Render(w);
      const float r = rotation * kDegToRad;
      // Local +y after turning counter-clockwise by rotation.
      const float ux = -std::sin(r), uy = std::cos(r);
      // Scaled by 2 the match reaches 1.8 from its middle, so 1.6 falls in the head and 1.4 the
      // other way falls on the stick. At 90 degrees the head is read at (-1.6, 0) and the foot at
      // (1.4, 0).
      const SDL_Color head = pic.AtWorld(ux * 1.6f, uy * 1.6f);
      const SDL_Color foot = pic.AtWorld(-ux * 1.4f, -uy * 1.4f);
      EXPECT_GT(head.r, head.g + 40) << "head is red-brown at " << rotation << ": " << Show(head);
      EXPECT_GT(foot.g, foot.b + 20) << "the other end is wood at " << rotation << ": " << Show(foot);
      EXPECT_GT(foot.r, 100) << Show(foot);
    }
}

TEST(SceneRenderer, EveryNamedPictureCoversItsMiddle) {
  for (const char* name : {"rect", "", "rounded", "circle", "star", "check", "hand", "arrow", "undo", "match",
                           "match_outline", "speaker", "speaker_off"}) {
    World w;
    GameObject* go = w.CreateObject(name);
    const bool matchLike = std::string(name).rfind("match", 0) == 0;
    auto* s = go->AddComponent<SpriteRenderer>(name, matchLike ? 0.18f : 1.0f, matchLike ? 1.8f : 1.0f);
    s->color = {1, 0, 1, 1};
    go->transform.localScale = {2, 2, 1};
    Picture pic(180, 320);
    pic.Render(w);
    int painted = 0;
    for (int y = 110; y < 210; ++y)
      for (int x = 40; x < 140; ++x) {
        const SDL_Color c = pic.At(x, y);
        painted += c.g < 80 && c.r > 100;
      }
    EXPECT_GT(painted, 60) << "'" << name << "' drew almost nothing";
  }
}

TEST(SceneRenderer, TheSoundButtonsSpeakersDifferByShape) {
  // On: arcs of sound beside the speaker; off: a cross where the arcs would be.
  struct Probe {
    float x, y;  // in the picture's own box of 1 x 1
    bool inkOn, inkOff;
  };
  const Probe probes[] = {{-0.33f, 0, true, true}, {0.245f, 0.206f, true, false}, {0.39f, 0.13f, false, true}};
  for (const bool on : {true, false}) {
    World w;
    auto* s = w.CreateObject("sound")->AddComponent<SpriteRenderer>(on ? "speaker" : "speaker_off", 1.0f, 1.0f);
    s->color = {1, 0, 1, 1};
    s->transform().localScale = {2, 2, 1};
    Picture pic(180, 320);
    pic.Render(w);
    for (const Probe& p : probes) {
      const SDL_Color c = pic.AtWorld(2 * p.x, 2 * p.y);
      EXPECT_EQ(c.r > 100 && c.g < 80, on ? p.inkOn : p.inkOff) << (on ? "on" : "off") << " at " << p.x << ", " << p.y;
    }
  }
}

TEST(SceneRenderer, InactiveAndHiddenThingsAreNotDrawn) {
  World w;
  // One box is hidden through its object and the other through its component. Either one being
  // drawn would put red in the middle, where the felt's green must lead.
  Box(w, "off", {0, 0}, 1, 1, {1, 0, 0, 1})->gameObject()->SetActive(false);
  Box(w, "disabled", {0, 0}, 1, 1, {1, 0, 0, 1})->enabled = false;
  Picture pic(90, 160);
  pic.Render(w);
  const SDL_Color c = pic.AtWorld(0, 0);
  EXPECT_GT(c.g, c.r) << Show(c);
}

// A picture kept whole in the output holds only while it shows every item:
// one that comes on top of a still picture is drawn, and a frame drawn whole
// over it (the change too large to draw again in parts) is not taken for the
// kept picture when the world goes back to what that showed.
TEST(SceneRenderer, AWholePictureKeptInTheOutputTakesNewItemsAndLargeChanges) {
  for (bool outputHolds : {true, false}) {
    World w;
    GameObject* low = w.CreateObject("low match");
    low->AddComponent<SpriteRenderer>("match", 0.18f, 1.8f);
    low->transform.localPosition = {-0.5f, 1};
    low->transform.localScale = {0.5f, 0.5f, 1};
    GameObject* title = w.CreateObject("title");
    title->AddComponent<Canvas>(1);
    title->AddComponent<Image>("rounded", 3, 1)->color = {0.9f, 0.6f, 0.2f, 1};
    const Change changes[] = {
        {"the first frame", [] {}},
        {"nothing", [] {}},
        {"a badge came over everything, and nothing else changed", [&] {
           GameObject* badge = w.CreateObject("badge");
           badge->AddComponent<Canvas>(5);
           badge->AddComponent<Image>("rounded", 0.6f, 0.6f)->color = {0.9f, 0.1f, 0.1f, 1};
         }},
        {"nothing again", [] {}},
        {"the lowest match grew over most of the picture", [&] { low->transform.localScale = {30, 6, 1}; }},
        {"and went back as it was", [&] { low->transform.localScale = {0.5f, 0.5f, 1}; }},
    };
    ExpectEachFrameAsDrawnWhole(w, changes, outputHolds);
  }
}

}  // namespace
}  // namespace platform_sdl
