/*
 * Owns the object tree and runs the frame. Step advances the clocks, drains the main-thread queue,
 * changes scene if asked, starts new components, then runs fixed updates, updates, the scheduler
 * and the tweens. Destroy takes an object out of the tree at once but parks it in the graveyard
 * until EndFrame, so raw pointers held during a frame stay readable. Handlers may add or drop
 * components in the middle of a loop, which is why the lists are walked by index and get null
 * holes instead of erasures.
 */
#include "engine/World.h"

#include <algorithm>

#include "engine/AdNetwork.h"
#include "engine/Assert.h"
#include "engine/Component.h"
#include "engine/EffectPool.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scheduler.h"
#include "engine/Tween.h"

namespace eng {

World::World(Resources* resources)
    : resources_(resources), scheduler_(std::make_unique<Scheduler>()), tweens_(std::make_unique<Tweens>()) {}

World::~World() {
  // Tear down in a defined order: sequences and tweens first (they point into
  // objects), then every object.
  scheduler_.reset();
  tweens_.reset();
  pools_.clear();
  // Each root is marked before the first is freed, so whatever marking sets off can still reach
  // the other roots.
  for (auto& r : roots_) r->MarkDestroyed();
  roots_.clear();
  graveyard_.clear();
}

Object* World::CreateObject(std::string name, Object* parent) {
  auto obj = std::make_unique<Object>(*this, std::move(name));
  Object* raw = obj.get();
  if (parent) {
    parent->AddChild(std::move(obj));
  } else {
    roots_.push_back(std::move(obj));
  }
  return raw;
}

Object* World::Instantiate(std::string_view path, Object* parent) {
  if (!resources_) {
    log::Error("Instantiate {}: this world has no content", path);
    return nullptr;
  }
  return resources_->Instantiate(*this, path, parent);
}

void World::Destroy(Object* obj) {
  if (!obj || obj->destroyed()) return;
  obj->MarkDestroyed();
  std::unique_ptr<Object> owned = obj->parent() ? obj->parent()->DetachChild(obj) : DetachRoot(obj);
  // kept_ holds raw pointers. A stale one could match a later object at the same address and spare
  // it from DestroyScene.
  std::erase(kept_, obj);
  if (owned) graveyard_.push_back(std::move(owned));
}

void World::DestroyScene() {
  // Roots() returns a copy, which is needed because Destroy erases from roots_.
  for (Object* r : Roots())
    if (std::find(kept_.begin(), kept_.end(), r) == kept_.end()) Destroy(r);
}

// This works for roots only: DestroyScene compares just those, so a kept child still goes with its
// parent.
void World::KeepOnSceneChange(Object* root) {
  if (root && std::find(kept_.begin(), kept_.end(), root) == kept_.end()) kept_.push_back(root);
}

// Nothing changes until the next Step, and a second request before then replaces the first.
void World::RequestScene(std::string path) { pendingScene_ = std::move(path); }

std::vector<Object*> World::Roots() const {
  std::vector<Object*> out;
  out.reserve(roots_.size());
  for (const auto& r : roots_) out.push_back(r.get());
  return out;
}

Object* World::FindPath(std::string_view path) const {
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  const auto slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  for (const auto& r : roots_) {
    if (r->name() != first) continue;
    if (slash == std::string_view::npos) return r.get();
    // Roots may share a name, so a failed search moves on to the next one. For "/UI/Panel" each
    // root named "UI" is asked for "Panel".
    if (Object* found = r->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

void World::AddRoot(std::unique_ptr<Object> obj) { roots_.push_back(std::move(obj)); }

std::unique_ptr<Object> World::DetachRoot(Object* obj) {
  for (auto it = roots_.begin(); it != roots_.end(); ++it) {
    if (it->get() == obj) {
      auto out = std::move(*it);
      roots_.erase(it);
      return out;
    }
  }
  return nullptr;
}

void World::QueueStart(Component* c) {
  if (std::find(pendingStart_.begin(), pendingStart_.end(), c) == pendingStart_.end()) pendingStart_.push_back(c);
}

void World::SetTicking(Component* c, bool ticking) {
  if (ticking) {
    if (std::find(ticking_.begin(), ticking_.end(), c) == ticking_.end()) ticking_.push_back(c);
  } else {
    // Null it out rather than erase: the update loop may be iterating.
    std::replace(ticking_.begin(), ticking_.end(), c, static_cast<Component*>(nullptr));
  }
}

void World::ForgetComponent(Component* c) {
  std::replace(pendingStart_.begin(), pendingStart_.end(), c, static_cast<Component*>(nullptr));
  std::replace(ticking_.begin(), ticking_.end(), c, static_cast<Component*>(nullptr));
  // The destructor drops the scheduler before the objects, so it can be null here.
  if (scheduler_) scheduler_->StopAll(c);
}

void World::Wake(Object* root) {
  if (!root) return;
  // OnCreate for the whole tree first, so that every component sees its siblings'
  // settings; then enable what is active.
  std::vector<Object*> order;
  std::vector<Object*> stack{root};
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    order.push_back(o);
    for (std::size_t i = o->childCount(); i-- > 0;) stack.push_back(o->child(i));
  }
  for (Object* o : order) {
    for (std::size_t i = 0; i < o->componentCount(); ++i) {
      Component* c = o->component(i);
      if (c->awake_ || o->destroyed()) continue;
      // Set before the call, so that a nested Wake from OnCreate does not create the component
      // twice.
      c->awake_ = true;
      c->OnCreate();
    }
  }
  for (Object* o : order) {
    if (o->destroyed() || !o->activeInHierarchy()) continue;
    for (std::size_t i = 0; i < o->componentCount(); ++i) {
      Component* c = o->component(i);
      if (!c->awake_ || c->enabled_) continue;
      c->enabled_ = true;
      c->OnEnable();
      QueueStart(c);
    }
  }
}

void World::RunStarts() {
  // A start may create objects whose starts then run in the same pass, before
  // anyone's first frame.
  for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i];
    if (!c || c->started_) continue;
    if (!c->enabled_) continue;  // inactive: starts when first enabled
    c->started_ = true;
    pendingStart_[i] = nullptr;
    c->Start();
  }
  // Components that were not enabled stay queued for a later pass.
  std::erase_if(pendingStart_, [](Component* c) { return c == nullptr || c->started_; });
}

void World::Step(float dt, double realDelta) {
  clock_.unscaledTime += dt;
  // A negative realDelta means that no real time was measured, and dt stands in for it.
  clock_.realtimeSinceStartup += realDelta < 0 ? dt : realDelta;
  ++clock_.frameCount;

  // The network keeps its own clock: an ad's countdown runs while game time stands still.
  if (adNetwork) adNetwork->Advance(*this, clock_.unscaledTime);
  mainThread_.Drain();
  if (!pendingScene_.empty()) {
    // Taken out before loading, so a scene requested during the load survives until the next Step.
    // The old scene goes first, so after a failed load only the kept roots remain from it.
    std::string path = std::move(pendingScene_);
    pendingScene_.clear();
    DestroyScene();
    sceneName_ = path;
    if (!resources_ || !resources_->LoadScene(*this, path)) log::Error("scene {} could not be loaded", path);
  }
  // Runs ahead of the pause check, so new components start even while game time stands still.
  RunStarts();

  // Decided after the hand-offs, so a frame that ends a pause already moves on.
  if (gameTimePaused_) {
    clock_.deltaTime = 0;
    return;
  }
  clock_.deltaTime = dt;
  clock_.time += dt;
  // Time left over is carried to the next frame. With a step of 0.02, a dt of 0.05 would run two
  // fixed updates and keep 0.01.
  fixedAccumulator_ += dt;
  while (fixedAccumulator_ >= Clock::kFixedStep) {
    fixedAccumulator_ -= Clock::kFixedStep;
    for (std::size_t i = 0; i < ticking_.size(); ++i) {
      Component* c = ticking_[i];
      if (c && c->enabled_ && c->started_) c->FixedUpdate(Clock::kFixedStep);
    }
  }
  for (std::size_t i = 0; i < ticking_.size(); ++i) {
    Component* c = ticking_[i];
    if (c && c->enabled_ && c->started_) c->Update(dt);
  }
  // The holes left by SetTicking and ForgetComponent are removed here, once no loop is walking the
  // list.
  std::erase(ticking_, nullptr);

  // The scheduler takes the absolute game time, the tweens the time since the last frame. Neither
  // is reached during a pause.
  scheduler_->Tick(clock_.time);
  tweens_->Step(dt);
  // Objects made during this frame start before the next one.
  RunStarts();
}

// Call it after Step, when nobody holds pointers to destroyed objects any more. The graveyard is
// emptied during a pause too.
void World::EndFrame() {
  if (!gameTimePaused_) scheduler_->EndOfFrame();
  graveyard_.clear();
}

}  // namespace eng
