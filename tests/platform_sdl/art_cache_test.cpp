// The cached art against painting every picture each frame, on a settled
// screen of each form, and the cache across a change of the output's size.
#include "platform/sdl/art_cache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "engine/application.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "picture.h"
#include "platform/sdl/game_session.h"
#include "platform/sdl/mesh_drawing.h"
#include "platform/sdl/sprite_art.h"
#include "../support/temp_folder.h"

namespace platform_sdl {
namespace {

// How far two pictures of one size are apart: the mean difference of a
// colour channel (0-255), and the shares of pixels with no pixel of the other
// picture within one pixel of them closer than a quarter of the range (a
// missing or misplaced picture, a wrong colour) or than 12 levels (a missing
// shadow). An edge half a pixel off is not counted.
struct Difference {
  double mean = 0;
  double farShare = 0;
  double offShare = 0;
};

const Uint8* PixelAt(const SDL_Surface* s, int x, int y) {
  return static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
}

int Distance(const Uint8* p, const Uint8* q) {
  return std::max({std::abs(p[0] - q[0]), std::abs(p[1] - q[1]), std::abs(p[2] - q[2])});
}

// Pixels of a with nothing within tolerance near the same place in b.
long Unmatched(const SDL_Surface* a, const SDL_Surface* b, int tolerance) {
  long far = 0;
  for (int y = 0; y < a->h; ++y)
    for (int x = 0; x < a->w; ++x) {
      // Most pixels match in place; only the others need their neighbours looked at.
      if (Distance(PixelAt(a, x, y), PixelAt(b, x, y)) <= tolerance) continue;
      int best = 255;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const int qx = std::clamp(x + dx, 0, b->w - 1), qy = std::clamp(y + dy, 0, b->h - 1);
          best = std::min(best, Distance(PixelAt(a, x, y), PixelAt(b, qx, qy)));
        }
      if (best > tolerance) ++far;
    }
  return far;
}

Difference Compare(const SDL_Surface* a, const SDL_Surface* b) {
  double sum = 0;
  for (int y = 0; y < a->h; ++y)
    for (int x = 0; x < a->w; ++x)
      for (int c = 0; c < 3; ++c) sum += std::abs(PixelAt(a, x, y)[c] - PixelAt(b, x, y)[c]);
  const double pixels = static_cast<double>(a->w) * a->h;
  return {sum / (pixels * 3), std::max(Unmatched(a, b, 64), Unmatched(b, a, 64)) / pixels,
          std::max(Unmatched(a, b, 12), Unmatched(b, a, 12)) / pixels};
}

class CachedArt : public testing::Test {
 protected:
  void TearDown() override {
    world_.reset();
    engine::Application::SetLanguageOverride(std::nullopt);
    engine::Application::SetPersistentDataPath("");
  }
  // A world on stage level-stage (0: the title), its opening played out.
  engine::World& Settled(int level, int stage) {
    LaunchOptions options;
    options.language = engine::SystemLanguage::English;
    options.dataDir = Data().path().string();
    options.seed = 1;
    if (level) options.stage = StageChoice{level, stage};
    std::string error;
    EXPECT_TRUE(ConfigureApplication(options, error)) << error;
    world_.reset();
    world_ = std::make_unique<engine::World>();
    StartGame(*world_, options);
    for (int i = 0; i < 600; ++i) world_->Step();
    return *world_;
  }

  // One folder for the run: the game's save store keeps the first it was given.
  static TempFolder& Data() {
    static TempFolder folder("art_cache_test");
    return folder;
  }
  std::unique_ptr<engine::World> world_;
};

TEST_F(CachedArt, GivesThePictureOfPaintingEachTimeOnEveryForm) {
  struct Case {
    const char* form;
    int level, stage;
  };
  const Case cases[] = {{"title", 0, 0}, {"squares", 6, 43}, {"triangles", 5, 9}, {"equation", 5, 50}, {"number", 6, 16}};
  for (const Case& c : cases) {
    engine::World& world = Settled(c.level, c.stage);
    for (auto [w, h] : {std::pair{540, 960}, std::pair{720, 400}}) {
      Picture cached(w, h), painted(w, h);
      painted.scene().SetArtCached(false);
      cached.Render(world);
      painted.Render(world);
      EXPECT_GT(cached.scene().art().paintCount(), 0) << c.form;
      const Difference d = Compare(cached.surface(), painted.surface());
      EXPECT_LT(d.mean, 1.5) << c.form << " at " << w << "x" << h;
      EXPECT_LT(d.farShare, 0.001) << c.form << " at " << w << "x" << h;
      EXPECT_LT(d.offShare, 0.02) << c.form << " at " << w << "x" << h;
    }
  }
}

// Painting a mesh in bands of rows gives the very pixels of handing SDL the
// whole mesh: every picture, at the sizes the game paints, turned or not,
// and the soft shadow.
TEST(MeshInBands, PaintsThePixelsOfTheWholeMesh) {
  const char* sprites[] = {"rect", "match", "match_outline", "rounded", "circle", "star", "check",
                           "hand", "arrow", "undo", "speaker", "speaker_off", "shadow"};
  struct Size {
    float w, h;
  };
  const Size sizes[] = {{3, 1.2f}, {0.5f, 0.5f}, {0.18f, 1.8f}, {5, 0.19f}};
  std::vector<SDL_Vertex> scratch, vertices;
  std::vector<int> run;
  for (const char* sprite : sprites)
    for (float ppu : {48.0f, 192.0f})
      for (float turn : {0.0f, 7.3f, 90.0f, 131.5f})
        for (const Size& size : sizes) {
          const Mesh mesh = std::string(sprite) == "shadow"
                                ? BuildMatchShadow(size.w, size.h, 0.3f, ppu)
                                : BuildSprite(sprite, size.w, size.h, {0.9f, 0.5f, 0.2f, 1}, ppu);
          const float a = turn * 3.14159265f / 180, c = std::cos(a), s = std::sin(a);
          const float hw = (std::fabs(c) * size.w + std::fabs(s) * size.h) * ppu / 2 + 4;
          const float hh = (std::fabs(s) * size.w + std::fabs(c) * size.h) * ppu / 2 + 4;
          // Off whole pixels, as a picture's centre mostly is.
          const engine::Affine2 toPixels{ppu * c, ppu * s, ppu * s, -ppu * c, std::ceil(hw) + 0.37f,
                                         std::ceil(hh) + 0.61f};
          const int w = static_cast<int>(std::ceil(2 * hw)) + 1, h = static_cast<int>(std::ceil(2 * hh)) + 1;
          SDL_Surface* pictures[2];
          for (int banded = 0; banded < 2; ++banded) {
            pictures[banded] = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
            SDL_FillRect(pictures[banded], nullptr, 0);
            SDL_Renderer* painter = SDL_CreateSoftwareRenderer(pictures[banded]);
            SDL_SetRenderDrawBlendMode(painter, SDL_BLENDMODE_BLEND);
            if (banded)
              PaintMeshInBands(painter, mesh, toPixels, vertices, run);
            else
              RenderMesh(painter, mesh, toPixels, 1, scratch);
            SDL_RenderPresent(painter);
            SDL_DestroyRenderer(painter);
          }
          int rows = 0;
          for (int y = 0; y < h; ++y)
            rows += std::memcmp(static_cast<const Uint8*>(pictures[0]->pixels) + y * pictures[0]->pitch,
                                static_cast<const Uint8*>(pictures[1]->pixels) + y * pictures[1]->pitch, w * 4) != 0;
          EXPECT_EQ(rows, 0) << sprite << " " << size.w << "x" << size.h << " at " << ppu << " pixels a unit, turned "
                             << turn;
          SDL_FreeSurface(pictures[0]);
          SDL_FreeSurface(pictures[1]);
        }
}

// A picture is copied in parts: bands cut to what they hold, and a large
// picture's opaque inside apart from its blended rim. They must meet without
// a seam wherever the picture lands on the pixels.
TEST_F(CachedArt, CopiesInPartsWithoutChangingAPixel) {
  struct Case {
    const char* what;
    int level, stage;    // a settled screen (0, 0: the title) when there is no sprite,
    const char* sprite;  // or one large picture of w x h units, x to the right
    float w, h, x;
  };
  const Case cases[] = {{"title", 0, 0, nullptr, 0, 0, 0},
                        {"squares", 6, 43, nullptr, 0, 0, 0},
                        {"triangles", 5, 9, nullptr, 0, 0, 0},
                        {"number", 6, 16, nullptr, 0, 0, 0},
                        {"panel", 0, 0, "rounded", 4, 2, 0},
                        {"shifted panel", 0, 0, "rounded", 3.3f, 1.7f, 0.013f},
                        {"thick match", 0, 0, "match", 3, 6, 0.021f}};
  for (const Case& c : cases) {
    // Made only for its case: worlds stack as the current one, and one made
    // under a settled screen's would be left current when that one goes.
    std::unique_ptr<engine::World> picture;
    if (c.sprite) {
      picture = std::make_unique<engine::World>();
      picture->CreateObject("table")->AddComponent<engine::SpriteRenderer>("rect", 20, 20)->color = {0, 0, 0, 1};
      engine::GameObject* go = picture->CreateObject(c.what);
      go->transform.localPosition = {c.x, 0.3f, 0};
      go->AddComponent<engine::SpriteRenderer>(c.sprite, c.w, c.h)->color = {0.9f, 0.6f, 0.3f, 1};
    }
    const engine::World& world = picture ? *picture : Settled(c.level, c.stage);
    for (auto [w, h] : {std::pair{540, 960}, std::pair{720, 400}}) {
      Picture apart(w, h), whole(w, h);
      whole.scene().art().SetPlannedCopies(false);
      apart.Render(world);
      whole.Render(world);
      EXPECT_GT(apart.scene().art().insideCount(), 0) << c.what << " at " << w << "x" << h;
      EXPECT_EQ(Compare(apart.surface(), whole.surface()).mean, 0) << c.what << " at " << w << "x" << h;
    }
  }
}

TEST_F(CachedArt, IsPaintedAgainWhenTheOutputChangesSizeAndOnlyCopiedWhileItStays) {
  engine::World& world = Settled(6, 43);
  // One renderer whose output shrinks and grows, as a resized window's does:
  // first a 540 x 960 target, then the whole 1080 x 1920 surface.
  Picture resized(1080, 1920), fresh(1080, 1920);
  SceneRenderer& scene = resized.scene();
  SDL_Texture* small = SDL_CreateTexture(resized.renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 540, 960);
  ASSERT_NE(small, nullptr);
  SDL_SetRenderTarget(resized.renderer(), small);
  scene.Render(world);
  const long paintedSmall = scene.art().paintCount();
  const size_t texturesSmall = scene.art().size();
  scene.Render(world);
  EXPECT_EQ(scene.art().paintCount(), paintedSmall) << "a still frame paints nothing";
  SDL_SetRenderTarget(resized.renderer(), nullptr);
  resized.Render(world);
  fresh.Render(world);
  EXPECT_GT(scene.art().paintCount(), paintedSmall) << "painted again at the new size";
  EXPECT_EQ(scene.art().size(), texturesSmall) << "the small pictures were given back";
  const Difference d = Compare(resized.surface(), fresh.surface());
  EXPECT_EQ(d.mean, 0) << "no stretched or stale art";
  SDL_DestroyTexture(small);
}

}  // namespace
}  // namespace platform_sdl

namespace platform_sdl {
namespace {

TEST(TurningArt, IsCopiedTurnedFromOnePaintingAndPaintedOnceItHoldsStill) {
  engine::World world;
  engine::GameObject* go = world.CreateObject("match");
  go->AddComponent<engine::SpriteRenderer>("match", 0.18f, 1.8f);
  Picture cached(540, 960), painted(540, 960);
  painted.scene().SetArtCached(false);
  cached.Render(world);
  const long first = cached.scene().art().paintCount();
  for (int frame = 1; frame <= 30; ++frame) {
    go->transform.localRotation = frame * 3.0f;
    cached.Render(world);
  }
  // The upright match and its shadow, painted once, serve every angle.
  EXPECT_LE(cached.scene().art().paintCount() - first, 2);
  painted.Render(world);
  const Difference turning = Compare(cached.surface(), painted.surface());
  EXPECT_LT(turning.farShare, 0.001);
  EXPECT_LT(turning.offShare, 0.02);
  const long beforeStill = cached.scene().art().paintCount();
  cached.Render(world);
  EXPECT_EQ(cached.scene().art().paintCount(), beforeStill + 1) << "held still: painted at its angle";
  cached.Render(world);
  EXPECT_EQ(cached.scene().art().paintCount(), beforeStill + 1);
  EXPECT_LT(Compare(cached.surface(), painted.surface()).mean, 0.5);
}

// A match that stood still for some frames (kept in the picture, not drawn)
// and starts to turn is treated as one drawn in every frame (there, a box
// under it changes colour each frame, so nothing is kept).
TEST(TurningArt, StartsTurningFromStandingStillAsIfDrawnEachFrame) {
  long paintsOnTurning[2] = {};
  for (bool boxChanges : {false, true}) {
    engine::World world;
    auto* box = world.CreateObject("box")->AddComponent<engine::SpriteRenderer>("rect", 1, 1);
    box->sortingOrder = -1;
    engine::GameObject* go = world.CreateObject("match");
    go->AddComponent<engine::SpriteRenderer>("match", 0.18f, 1.8f);
    Picture cached(540, 960);
    for (int frame = 0; frame < 10; ++frame) {
      if (boxChanges) box->color = {frame % 2 ? 1.0f : 0.0f, 0, 0, 1};
      cached.Render(world);
    }
    const long still = cached.scene().art().paintCount();
    go->transform.localRotation = 30;
    cached.Render(world);
    paintsOnTurning[boxChanges] = cached.scene().art().paintCount() - still;
  }
  EXPECT_EQ(paintsOnTurning[0], paintsOnTurning[1]);
}

// A panel that grows and shrinks at one turn (the gift button's pulse) is
// copied scaled from the painting it rested in, so a pulse paints and keeps
// no picture per size; once it holds still at a new size it is painted there.
TEST(ScalingArt, IsCopiedScaledFromItsRestingPaintingAndPaintedOnceItHoldsStill) {
  engine::World world;
  engine::GameObject* go = world.CreateObject("button");
  go->AddComponent<engine::SpriteRenderer>("rounded", 2.4f, 0.8f)->color = {0.95f, 0.93f, 0.86f, 1};
  Picture cached(540, 960), painted(540, 960);
  painted.scene().SetArtCached(false);
  cached.Render(world);
  const long rest = cached.scene().art().paintCount();
  const std::size_t textures = cached.scene().art().size();
  for (float scale : {1.1f, 1.2f, 1.3f, 1.25f, 1.15f, 1.05f, 0.97f, 1.02f}) {
    go->transform.localScale = {scale, scale, 1};
    cached.Render(world);
    painted.Render(world);
    const Difference d = Compare(cached.surface(), painted.surface());
    EXPECT_LT(d.farShare, 0.002) << scale;
    EXPECT_LT(d.offShare, 0.02) << scale;
  }
  EXPECT_EQ(cached.scene().art().paintCount(), rest) << "every size a copy of the resting painting";
  EXPECT_EQ(cached.scene().art().size(), textures);
  cached.Render(world);
  EXPECT_EQ(cached.scene().art().paintCount(), rest + 1) << "held still: painted at its size";
  painted.Render(world);
  EXPECT_LT(Compare(cached.surface(), painted.surface()).mean, 0.5);
}

}  // namespace
}  // namespace platform_sdl
