/*
 * Folds what a world, or one component, shows into a running hash. PictureFingerprint walks from
 * the root objects in draw order down through their children, multiplying matrices on the way,
 * while DrawnFingerprint hashes a single component with its world matrix. Both feed fields through
 * AddComponent, so a newly drawn field must be added there or changes to it go unnoticed.
 */
#include "engine/picture_fingerprint.h"

#include <cstring>
#include <string_view>

#include "engine/sprite.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace engine {
namespace {

// FNV-1a over the bytes fed in; floats by their bits, so any change counts.
class Digest {
 public:
  Digest() = default;
  explicit Digest(unsigned long long seed) : value_(seed) {}
  void Bytes(const void* data, size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) value_ = (value_ ^ p[i]) * 1099511628211ull;
  }
  template <class T>
  void Add(const T& v) {
    Bytes(&v, sizeof v);
  }
  // Text must arrive as a string_view: a std::string would match the template above and hash the
  // object's bytes rather than its characters. The length goes first so that "ab", "c" and "a",
  // "bc" differ.
  void Add(std::string_view s) {
    Add(s.size());
    Bytes(s.data(), s.size());
  }
  void Add(const Color& c) {
    for (float v : {c.r, c.g, c.b, c.a}) Add(v);
  }
  void Add(const Affine2& m) {
    for (float v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) Add(v);
  }
  unsigned long long value() const { return value_; }

 private:
  unsigned long long value_ = 14695981039346656037ull;
};

// A component of another type adds only its enabled flag.
void AddComponent(Digest& d, const Component& c) {
  d.Add(c.enabled);
  if (auto* s = dynamic_cast<const SpriteRenderer*>(&c)) {
    d.Add(std::string_view(s->sprite));
    d.Add(s->color);
    d.Add(s->width);
    d.Add(s->height);
    d.Add(s->sortingOrder);
  } else if (auto* g = dynamic_cast<const Graphic*>(&c)) {
    d.Add(g->color);
    d.Add(g->width);
    d.Add(g->height);
    if (auto* image = dynamic_cast<const Image*>(g)) d.Add(std::string_view(image->sprite));
    if (auto* raw = dynamic_cast<const RawImage*>(g)) d.Add(std::string_view(raw->texture));
    if (auto* text = dynamic_cast<const Text*>(g)) {
      d.Add(std::string_view(text->text));
      d.Add(text->fontSize);
      d.Add(text->align);
      d.Add(text->bold);
    }
  } else if (auto* canvas = dynamic_cast<const Canvas*>(&c)) {
    d.Add(canvas->sortingOrder);
  }
}

void AddObject(Digest& d, const GameObject& go, const Affine2& parent) {
  if (go.destroyed()) return;
  d.Add(go.id());
  d.Add(go.activeSelf());
  // Nothing below an inactive object is fed in, so changes there leave the digest as it was.
  if (!go.activeSelf()) return;
  const Affine2 world = parent * go.transform.LocalMatrix();
  d.Add(world);
  for (const auto& c : go.components()) AddComponent(d, *c);
  d.Add(go.transform.childCount());
  for (const Transform* child : go.transform.children()) AddObject(d, *child->gameObject(), world);
}

}  // namespace

unsigned long long PictureFingerprint(const World& world) {
  Digest d;
  for (const GameObject* root : world.DrawOrder())
    if (!root->transform.parent()) AddObject(d, *root, Affine2{});
  return d.value();
}

// Passing one result as the next seed chains several components; their order then counts.
unsigned long long DrawnFingerprint(const Component& drawn, unsigned long long seed) {
  Digest d(seed);
  d.Add(drawn.transform().WorldMatrix());
  AddComponent(d, drawn);
  return d.value();
}

}  // namespace engine
