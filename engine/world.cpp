/*
 * Owns the scene objects and carries them from one logical frame to the next. Step drives the
 * components, routines, invokes and tweens, and EndOfFrame then applies whatever had to wait:
 * queued actions, destruction and scene changes. Destruction has two phases: Destroy marks and
 * queues an object, and FlushDestroyed later frees it along with the routines and invokes that
 * point at it. An object pointer taken during a step therefore stays valid until that flush, and
 * IsAlive tells whether it still counts.
 */
#include "engine/world.h"

#include <algorithm>
#include <stdexcept>

#include "engine/audio.h"
#include "engine/log.h"
#include "engine/physics.h"
#include "engine/resources.h"

namespace engine {
namespace {

// Returns a reference so callers can replace the current world as well as read it; null until a
// world is made.
World*& CurrentSlot() {
  static World* current = nullptr;
  return current;
}

// Built on first use, so a scene registered from another file's static initializer finds the map
// ready whatever the initialization order.
std::map<std::string, World::SceneBuilder>& SceneRegistry() {
  static std::map<std::string, World::SceneBuilder> scenes;
  return scenes;
}

}  // namespace

// Worlds nest: the new one becomes current and remembers the one before it. With A made and then
// B, destroying B makes A current again.
World::World() : ownAudio_(std::make_unique<RecordingAudioDevice>()), audio_(ownAudio_.get()) {
  previous_ = CurrentSlot();
  CurrentSlot() = this;
}

World::~World() {
  // Destroy everything while the world is still current, so OnDestroy hooks
  // can reach it.
  for (auto& go : objects_) go->destroyed_ = true;
  // Routines go while all the objects still exist, in case something a suspended routine holds
  // refers to them.
  routines_.clear();
  for (auto& go : objects_)
    for (auto& c : go->components_) c->OnDestroy();
  // Freed only after the last hook has run, so a hook can still look at other objects.
  objects_.clear();
  if (CurrentSlot() == this) CurrentSlot() = previous_;
}

World& World::Current() {
  if (!CurrentSlot()) throw std::logic_error("no world is running");
  return *CurrentSlot();
}

World* World::CurrentOrNull() { return CurrentSlot(); }

// The device is not owned and must outlive its use here; nullptr goes back to the world's own.
void World::SetAudioDevice(AudioDevice* device) { audio_ = device ? device : ownAudio_.get(); }

GameObject* World::CreateObject(const std::string& name, Transform* parent) {
  // Ids are unique across every world of the run, so a remembered id never
  // names an object of another world.
  static long nextObjectId = 1;
  auto go = std::make_unique<GameObject>(this, name, nextObjectId++);
  GameObject* raw = go.get();
  objects_.push_back(std::move(go));
  liveObjects_.insert(raw);
  if (parent) raw->transform.SetParent(parent, false);
  return raw;
}

GameObject* World::Instantiate(const std::string& templatePath, Transform* parent) {
  GameObject* go = Resources::InstantiateTemplate(*this, templatePath);
  if (parent) go->transform.SetParent(parent, false);
  return go;
}

// Marks go, then its descendants, so IsAlive and the Find methods stop seeing them at once. A
// child marked earlier is passed over, which keeps an object from being queued twice.
void World::Destroy(GameObject* go) {
  if (!go || go->destroyed_ || !IsAlive(go)) return;
  go->destroyed_ = true;
  pendingDestroy_.push_back(go);
  for (Transform* child : go->transform.children()) Destroy(child->gameObject());
}

// Climbs to the root because a scene load checks the flag on roots only; a kept root keeps its
// whole subtree.
void World::DontDestroyOnLoad(GameObject* go) {
  Transform* t = &go->transform;
  while (t->parent()) t = t->parent();
  t->gameObject()->surviveSceneLoad_ = true;
}

// The set is searched by address before destroyed_ is read, so a pointer whose object has left the
// set is not dereferenced.
bool World::IsAlive(const GameObject* go) const { return go && liveObjects_.count(go) && !go->destroyed_; }
bool World::IsAlive(const Component* c) const {
  return c && liveComponents_.count(c) && !c->gameObject()->destroyed_;
}

GameObject* World::Find(const std::string& name) const {
  for (auto& go : objects_)
    if (!go->destroyed_ && go->name == name && go->activeInHierarchy()) return go.get();
  return nullptr;
}

GameObject* World::FindIncludingInactive(const std::string& name) const {
  for (auto& go : objects_)
    if (!go->destroyed_ && go->name == name) return go.get();
  return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(const std::string& tag) const {
  std::vector<GameObject*> out;
  for (auto& go : objects_)
    if (!go->destroyed_ && go->tag == tag && go->activeInHierarchy()) out.push_back(go.get());
  return out;
}

// A depth-first walk from the roots: root A with children B and C, followed by root D, gives A, B,
// C, D. Inactive objects are included, while a marked one is left out together with its subtree.
std::vector<GameObject*> World::DrawOrder() const {
  std::vector<GameObject*> out;
  out.reserve(objects_.size());
  std::function<void(GameObject*)> visit = [&](GameObject* go) {
    if (go->destroyed_) return;
    out.push_back(go);
    for (Transform* child : go->transform.children()) visit(child->gameObject());
  };
  for (auto& go : objects_)
    if (!go->transform.parent()) visit(go.get());
  return out;
}

// Registering a name again replaces its builder.
void World::RegisterScene(const std::string& name, SceneBuilder builder) { SceneRegistry()[name] = std::move(builder); }
bool World::HasScene(const std::string& name) { return SceneRegistry().count(name) != 0; }

// Only notes the name, so the running step finishes in the old scene; a second call before the
// load replaces the first. An unknown name throws here, where the caller can see it.
void World::LoadScene(const std::string& name) {
  if (!HasScene(name)) throw std::invalid_argument("no scene named " + name);
  pendingScene_ = name;
}

// Returns a snapshot, so hooks may create or mark objects while a caller loops over it.
std::vector<Component*> World::ActiveComponents() const {
  std::vector<Component*> out;
  for (auto& go : objects_) {
    if (go->destroyed_ || !go->activeInHierarchy()) continue;
    for (auto& c : go->components_)
      if (c->enabled) out.push_back(c.get());
  }
  return out;
}

// Uses one snapshot for two passes, so the Start calls are over before the first Update. A
// component added meanwhile is not in the snapshot and waits for the next step. State is checked
// again before each call, because an earlier hook may have disabled or destroyed the component.
void World::StartAndUpdate() {
  const std::vector<Component*> active = ActiveComponents();
  for (Component* c : active) {
    if (!c->started_ && IsAlive(c) && c->isActiveAndEnabled()) {
      // Set before the call, so a Start that throws is not run again.
      c->started_ = true;
      c->Start();
    }
  }
  for (Component* c : active)
    if (c->started_ && IsAlive(c) && c->isActiveAndEnabled()) c->Update();
}

// Ids begin at 1, so 0 means there was nothing to run. The routine is resumed before it is stored,
// so routines it starts itself can grow routines_ without moving it. One that finishes in this
// first resume still gets an id but is not kept.
long World::StartRoutine(Component* owner, Routine routine) {
  if (routine.done()) return 0;
  const long id = nextRoutineId_++;
  // Run to the first wait at once, as a started routine does.
  routine.Resume(clock.time(), clock.realtime(), clock.frameCount());
  if (!routine.done()) routines_.push_back({id, owner, std::move(routine)});
  return id;
}

// Clears the owner instead of erasing, because a routine may stop itself or another while
// RunRoutines is walking the vector. The sweep at the end of that walk removes the entry.
void World::StopRoutine(long id) {
  for (auto& r : routines_)
    if (r.id == id) r.owner = nullptr;
}

void World::StopRoutines(const Component* owner) {
  for (auto& r : routines_)
    if (r.owner == owner) r.owner = nullptr;
}

int World::RoutineCount() const {
  return static_cast<int>(std::count_if(routines_.begin(), routines_.end(), [](auto& r) { return r.owner; }));
}

void World::RunRoutines() {
  // Routines started while resuming others are appended and wait their turn.
  for (size_t i = 0; i < routines_.size(); ++i) {
    // Only a dead owner ends a routine; disabling the component or its object does not.
    if (!routines_[i].owner || !IsAlive(routines_[i].owner)) {
      routines_[i].owner = nullptr;
      continue;
    }
    if (!routines_[i].routine.Ready(clock.time(), clock.realtime(), clock.frameCount())) continue;
    // Moved out for the call, since the resumed code may start routines and make the vector
    // reallocate.
    Routine r = std::move(routines_[i].routine);
    r.Resume(clock.time(), clock.realtime(), clock.frameCount());
    // Put back even if the routine stopped itself meanwhile: its owner is then null and the sweep
    // below drops it.
    if (!r.done()) routines_[i].routine = std::move(r);
    else routines_[i].owner = nullptr;
  }
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                 [](const RunningRoutine& r) { return !r.owner || r.routine.done(); }),
                  routines_.end());
}

// Stores an absolute time: a delay of 0.5 asked for at time 10 is due at 10.5.
void World::ScheduleInvoke(Component* owner, const std::string& name, float delay) {
  invokes_.push_back({owner, name, clock.time() + delay});
}

// An empty name cancels every pending invoke of owner.
void World::CancelInvoke(const Component* owner, const std::string& name) {
  invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(),
                                [&](const PendingInvoke& p) {
                                  return p.owner == owner && (name.empty() || p.name == name);
                                }),
                 invokes_.end());
}

bool World::IsInvoking(const Component* owner, const std::string& name) const {
  return std::any_of(invokes_.begin(), invokes_.end(),
                     [&](const PendingInvoke& p) { return p.owner == owner && p.name == name; });
}

// Due entries leave invokes_ before the first one is called, so an operation may schedule more;
// even with no delay, those wait for the next step.
void World::RunInvokes() {
  std::vector<PendingInvoke> due;
  // The stable split keeps scheduling order within both groups, so due entries run in the order
  // they were asked for. The tolerance absorbs rounding: at time 2, an entry due at 2.0000005 runs
  // now, not a frame later.
  auto split = std::stable_partition(invokes_.begin(), invokes_.end(),
                                     [&](const PendingInvoke& p) { return p.due > clock.time() + 1e-6; });
  due.assign(split, invokes_.end());
  invokes_.erase(split, invokes_.end());
  for (auto& p : due)
    if (IsAlive(p.owner)) p.owner->CallOperation(p.name);
}

// The order matters: the clock moves first, tweens run before trigger contacts are tested, and
// input closes its frame after components, routines and invokes have run. EndOfFrame comes last
// because it frees objects.
void World::Step() {
  clock.Tick();
  activity.BeginStep();
  StartAndUpdate();
  RunRoutines();
  RunInvokes();
  tweens.Advance(clock.deltaTime());
  Physics2D::UpdateTriggers(*this);
  input.EndFrame();
  EndOfFrame();
}

void World::DestroyNow(GameObject* go) {
  for (auto& c : go->components_) {
    c->OnDestroy();
    liveComponents_.erase(c.get());
  }
  tweens.Forget(go);
  go->transform.DetachFromParent();
  // A child may outlive go or be destroyed later in the batch, so it must not keep a pointer to
  // the parent.
  for (Transform* child : std::vector<Transform*>(go->transform.children())) child->parent_ = nullptr;
  liveObjects_.erase(go);
}

// Works in batches because an OnDestroy hook may destroy more objects; those land in the emptied
// queue and are taken by the next turn. The hooks of a whole batch run before any of its memory is
// freed.
void World::FlushDestroyed() {
  while (!pendingDestroy_.empty()) {
    std::vector<GameObject*> batch;
    batch.swap(pendingDestroy_);
    for (GameObject* go : batch) DestroyNow(go);
    std::unordered_set<const GameObject*> gone(batch.begin(), batch.end());
    // Routines and invokes are cleaned before objects_, because the owner must still exist to be
    // asked for its object.
    for (auto& r : routines_)
      if (r.owner && gone.count(r.owner->gameObject())) r.owner = nullptr;
    invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(),
                                  [&](const PendingInvoke& p) { return gone.count(p.owner->gameObject()); }),
                   invokes_.end());
    // remove_if keeps the survivors in order, which Find and DrawOrder depend on as creation
    // order.
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                  [&](const std::unique_ptr<GameObject>& go) { return gone.count(go.get()); }),
                   objects_.end());
  }
}

void World::EndOfFrame() {
  // An action may ask for another; that one runs in this pass too.
  for (std::size_t i = 0; i < endOfStep_.size(); ++i) {
    // Moved out first, since the action may append to endOfStep_ and make it reallocate.
    auto action = std::move(endOfStep_[i]);
    action();
  }
  endOfStep_.clear();
  FlushDestroyed();
  while (!pendingScene_.empty()) {
    // Emptied before the builder runs, so a scene the builder asks for is kept and loaded by the
    // next turn of the loop.
    const std::string scene = std::exchange(pendingScene_, {});
    for (auto& go : objects_)
      if (!go->transform.parent() && !go->surviveSceneLoad_) Destroy(go.get());
    FlushDestroyed();
    activeScene_ = scene;
    SceneRegistry().at(scene)(*this);
    FlushDestroyed();
  }
}

// Reaches enabled components on active objects only, as Quit does.
void World::Pause(bool paused) {
  for (Component* c : ActiveComponents()) c->OnApplicationPause(paused);
}

void World::Quit() {
  for (Component* c : ActiveComponents()) c->OnApplicationQuit();
}

}  // namespace engine
