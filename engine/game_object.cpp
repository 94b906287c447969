/*
 * Keeps parent links and ordered child lists of transforms in step, works out world placement by
 * walking up those links on demand, and passes activation changes down to components. Only local
 * values are stored, so moving a parent carries its descendants along without updating them. A
 * component is tied to its object and registered with the world before its Awake runs; delayed
 * invokes and routines are handed on to the world.
 */
#include "engine/game_object.h"

#include <algorithm>

#include "engine/world.h"

namespace engine {

// ---- Transform ----

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetAsFirstSibling() {
  if (!parent_) return;
  auto& s = parent_->children_;
  s.erase(std::find(s.begin(), s.end(), this));
  s.insert(s.begin(), this);
}

void Transform::SetAsLastSibling() {
  if (!parent_) return;
  auto& s = parent_->children_;
  s.erase(std::find(s.begin(), s.end(), this));
  s.push_back(this);
}

void Transform::DetachFromParent() {
  if (!parent_) return;
  auto& s = parent_->children_;
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // World values are computed through the current parent, so they must be read before the links
  // change.
  const Vec3 worldPos = position();
  const float worldRot = rotation();
  const Vec3 worldScale = lossyScale();
  DetachFromParent();
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    const Vec3 ps = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
    // Undoes the new parent's scale per axis: world scale 6 under a parent scale of 2 gives local
    // 3. On an axis where the parent's scale is 0 no local value could restore it, so the world
    // value is stored undivided.
    localScale = {ps.x != 0 ? worldScale.x / ps.x : worldScale.x, ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                  ps.z != 0 ? worldScale.z / ps.z : worldScale.z};
  }
}

Affine2 Transform::WorldMatrix() const {
  return parent_ ? parent_->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vec3 Transform::position() const {
  Vec3 p = parent_ ? parent_->WorldMatrix().Apply(localPosition) : localPosition;
  // Depth is a plain sum up the chain, untouched by the parents' scale: local z 2 under a parent
  // at z 5 gives 7. SetPosition subtracts it the same way.
  p.z = localPosition.z + (parent_ ? parent_->position().z : 0);
  return p;
}

void Transform::SetPosition(const Vec3& world) {
  if (!parent_) {
    localPosition = world;
    return;
  }
  Vec3 local = parent_->WorldMatrix().Inverse().Apply(world);
  local.z = world.z - parent_->position().z;
  localPosition = local;
}

float Transform::rotation() const { return localRotation + (parent_ ? parent_->rotation() : 0); }

void Transform::SetRotation(float worldDegrees) {
  localRotation = worldDegrees - (parent_ ? parent_->rotation() : 0);
}

Vec3 Transform::lossyScale() const {
  if (!parent_) return localScale;
  const Vec3 p = parent_->lossyScale();
  return {p.x * localScale.x, p.y * localScale.y, p.z * localScale.z};
}

// ---- GameObject ----

GameObject::GameObject(World* world, std::string name_, long id) : name(std::move(name_)), world_(world), id_(id) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  for (const Transform* t = &transform; t; t = t->parent())
    if (!t->gameObject()->active_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (active == active_) return;
  const bool before = activeInHierarchy();
  active_ = active;
  const bool after = activeInHierarchy();
  // Under an inactive ancestor both values are false, so the flag is recorded but no hook runs
  // until that ancestor is activated.
  if (before != after) NotifyActiveChanged(after);
}

void GameObject::NotifyActiveChanged(bool nowActive) {
  for (auto& c : components_) {
    if (!c->enabled) continue;
    if (nowActive) c->OnEnable();
    else c->OnDisable();
  }
  // A child whose own flag is off was inactive before and stays so, hence its whole subtree is
  // skipped.
  for (Transform* child : transform.children())
    if (child->gameObject()->active_) child->gameObject()->NotifyActiveChanged(nowActive);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  component->gameObject_ = this;
  world_->RegisterComponent(component.get());
  components_.push_back(std::move(component));
}

void GameObject::AwakeComponent(Component* component) {
  component->Awake();
  // Tested after Awake, which may itself have deactivated the object or disabled the component.
  if (!destroyed_ && activeInHierarchy() && component->enabled) component->OnEnable();
}

// ---- Component ----

void Component::CallOperation(const std::string& name, const Params& params) {
  auto it = operations_.find(name);
  if (it == operations_.end()) throw std::out_of_range("no operation named " + name);
  it->second(params);
}

Component::Operation Component::OperationRef(const std::string& name) {
  // The world is fetched now because world() reads through this component, which may be gone when
  // the callable runs. The callable then asks the world first and does nothing for a dead
  // component; the world itself must outlive it.
  World* w = &world();
  return [this, w, name](const Params& params) {
    if (w->IsAlive(this)) CallOperation(name, params);
  };
}

void Component::Invoke(const std::string& name, float delaySeconds) { world().ScheduleInvoke(this, name, delaySeconds); }
void Component::CancelInvoke(const std::string& name) { world().CancelInvoke(this, name); }
bool Component::IsInvoking(const std::string& name) const { return world().IsInvoking(this, name); }
long Component::StartRoutine(Routine routine) { return world().StartRoutine(this, std::move(routine)); }
void Component::StopRoutine(long id) { world().StopRoutine(id); }
void Component::StopAllRoutines() { world().StopRoutines(this); }

}  // namespace engine
