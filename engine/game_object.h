// Scene objects: a name, a tag, an active flag, a transform and components.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/params.h"

namespace engine {

class Component;
class GameObject;
class Routine;
class World;
struct PointerEvent;

// Position, rotation about z (degrees, counter-clockwise positive) and scale,
// relative to the parent; children are kept in order (first is drawn first).
class Transform {
 public:
  explicit Transform(GameObject* owner) : owner_(owner) {}

  GameObject* gameObject() const { return owner_; }
  Transform* parent() const { return parent_; }
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const { return children_.at(index); }
  int GetSiblingIndex() const;
  // Move to the front of the parent's child order (drawn behind its siblings).
  void SetAsFirstSibling();
  void SetAsLastSibling();

  // Attach to parent (nullptr: a root). With worldPositionStays the object
  // keeps its world position, rotation and scale.
  void SetParent(Transform* parent, bool worldPositionStays = true);

  Vec3 localPosition{};
  float localRotation = 0;  // degrees about z
  Vec3 localScale{1, 1, 1};

  Affine2 LocalMatrix() const { return Affine2::From(localPosition, localRotation, localScale); }
  Affine2 WorldMatrix() const;
  Vec3 position() const;
  void SetPosition(const Vec3& world);
  // World rotation about z in degrees.
  float rotation() const;
  void SetRotation(float worldDegrees);
  // Rotate about z by degrees.
  void Rotate(float degrees) { localRotation += degrees; }
  // Product of the scales up the chain (per axis).
  Vec3 lossyScale() const;
  // Map a world point into this object's local frame.
  Vec3 InverseTransformPoint(const Vec3& world) const { return WorldMatrix().Inverse().Apply(world); }

 private:
  friend class World;
  void DetachFromParent();
  GameObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

class GameObject {
 public:
  GameObject(World* world, std::string name, long id);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  World& world() const { return *world_; }
  long id() const { return id_; }
  std::string name;
  std::string tag = "Untagged";
  Transform transform{this};

  bool activeSelf() const { return active_; }
  // Active and every ancestor active.
  bool activeInHierarchy() const;
  void SetActive(bool active);
  // Marked for destruction at the end of this frame.
  bool destroyed() const { return destroyed_; }

  // Add a component; its Awake runs at once.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    return AddComponentWith<T>([](T&) {}, std::forward<Args>(args)...);
  }
  // Add a component, let setup fill its scene fields, then run its Awake.
  template <class T, class... Args>
  T* AddComponentWith(const std::function<void(T&)>& setup, Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    Attach(std::move(owned));
    setup(*raw);
    AwakeComponent(raw);
    return raw;
  }
  // The first component of type T on this object, or nullptr.
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  // The first component of type T on this object or its descendants.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform; t; t = t->parent())
      if (auto* c = t->gameObject()->GetComponent<T>()) return c;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class World;
  void Attach(std::unique_ptr<Component> component);
  void AwakeComponent(Component* component);
  void NotifyActiveChanged(bool nowActive);

  World* world_;
  long id_;
  bool active_ = true;
  bool destroyed_ = false;
  bool surviveSceneLoad_ = false;
  std::vector<std::unique_ptr<Component>> components_;
};

// Behaviour bound to a scene object; the engine calls its hooks.
class Component {
 public:
  virtual ~Component() = default;

  GameObject* gameObject() const { return gameObject_; }
  Transform& transform() const { return gameObject_->transform; }
  World& world() const { return gameObject_->world(); }
  bool enabled = true;
  // Enabled and its object active in the hierarchy.
  bool isActiveAndEnabled() const { return enabled && gameObject_->activeInHierarchy(); }

  virtual void Awake() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  // Pointer hooks; return true when the event is handled (it stops bubbling
  // up to the parents).
  virtual bool OnPointerDown(PointerEvent&) { return false; }
  virtual bool OnPointerUp(PointerEvent&) { return false; }
  virtual bool OnPointerExit(PointerEvent&) { return false; }
  virtual bool OnDrag(PointerEvent&) { return false; }
  virtual void OnTriggerEnter2D(Component* /*other collider*/) {}
  virtual void OnTriggerExit2D(Component* /*other collider*/) {}

  // Named operations: a small table per component, so callers, tweens and
  // delayed invokes can reach an operation by its name.
  using Operation = std::function<void(const Params&)>;
  void DefineOperation(const std::string& name, Operation op) { operations_[name] = std::move(op); }
  bool HasOperation(const std::string& name) const { return operations_.count(name) != 0; }
  // Run the named operation; throws std::out_of_range for an unknown name.
  void CallOperation(const std::string& name, const Params& params = {});
  // A callable that runs the named operation later (for tween callbacks).
  Operation OperationRef(const std::string& name);
  // Run the named operation after delay seconds of game time.
  void Invoke(const std::string& name, float delaySeconds);
  void CancelInvoke(const std::string& name = {});
  bool IsInvoking(const std::string& name) const;

  // Start a routine owned by this component; it ends with the object.
  long StartRoutine(Routine routine);
  void StopRoutine(long id);
  void StopAllRoutines();

 private:
  friend class GameObject;
  friend class World;
  GameObject* gameObject_ = nullptr;
  bool started_ = false;
  std::map<std::string, Operation> operations_;
};

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (auto* c = GetComponent<T>()) return c;
  for (Transform* child : transform.children())
    if (auto* c = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return c;
  return nullptr;
}

}  // namespace engine
