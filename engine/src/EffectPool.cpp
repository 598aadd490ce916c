/*
 * Reuses effect objects instead of building a new one for each effect. Spawn wakes an idle
 * instance or instantiates a template, and Despawn switches the instance off and parks it under an
 * inactive holder. World makes a pool the first time its name is asked for, so EffectPoolSettings
 * can fill it from OnCreate before anything has spawned. FxAutoDespawn hands its own object back
 * once its particles have died.
 */
#include "engine/EffectPool.h"

#include <algorithm>
#include <memory>

#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Particles.h"
#include "engine/World.h"

namespace eng {

EffectPool::EffectPool(World& world, std::string name) : world_(world), name_(std::move(name)) {}

// The key is the part after the last slash: "fx/hit/Spark" is stored under "Spark". A later path
// with the same last part replaces the earlier one.
void EffectPool::AddTemplate(std::string path) {
  const auto slash = path.find_last_of('/');
  std::string key = slash == std::string::npos ? path : path.substr(slash + 1);
  templates_[key] = std::move(path);
}

bool EffectPool::HasTemplate(std::string_view name) const { return templates_.find(name) != templates_.end(); }

Object* EffectPool::Holder() {
  if (!holder_) {
    Object* h = world_.CreateObject("Pool " + name_);
    // An inactive parent keeps whatever hangs under it inactive in the hierarchy.
    h->SetActive(false);
    holder_ = ObjectRef(h);
  }
  return holder_.get();
}

Object* EffectPool::Spawn(std::string_view name, const Vec3& position, const Quat& rotation, Object* parent) {
  auto t = templates_.find(name);
  if (t == templates_.end()) {
    log::Error("effect pool {}: no template named {}", name_, name);
    return nullptr;
  }
  // Entries whose object is gone are dropped first, so the search below finds live instances.
  std::erase_if(instances_, [](const Instance& i) { return !i.object; });
  Object* obj = nullptr;
  for (auto& inst : instances_) {
    if (!inst.spawned && inst.name == name) {
      inst.spawned = true;
      obj = inst.object.get();
      break;
    }
  }
  if (!obj) {
    // New instances are built inactive under the holder so nothing runs before the pose is set.
    obj = world_.Instantiate(t->second, Holder());
    if (!obj) return nullptr;
    instances_.push_back({ObjectRef(obj), std::string(name), true});
  }
  // Parent and pose are set before activation, so the effect does not start at the place where it
  // was last used.
  obj->SetParent(parent, false);
  obj->SetPosition(position);
  obj->SetRotation(rotation);
  obj->SetActive(true);
  world_.bus().Send(obj, "OnSpawned", {}, SendOption::ReceiverOptional);
  // Direct children get the message too, but deeper descendants do not.
  for (Object* child : obj->Children()) world_.bus().Send(child, "OnSpawned", {}, SendOption::ReceiverOptional);
  return obj;
}

void EffectPool::Despawn(Object* instance) {
  for (auto& inst : instances_) {
    if (inst.object.get() == instance) {
      // Returning an idle instance a second time changes nothing and logs nothing.
      if (!inst.spawned) return;
      inst.spawned = false;
      instance->SetActive(false);
      instance->SetParent(Holder(), false);
      return;
    }
  }
  log::Warn("effect pool {}: {} was not handed out by this pool", name_, instance ? instance->Path() : "null");
}

bool EffectPool::IsSpawned(const Object* instance) const {
  return std::any_of(instances_.begin(), instances_.end(),
                     [&](const Instance& i) { return i.spawned && i.object.get() == instance; });
}

std::size_t EffectPool::spawnedCount() const {
  return static_cast<std::size_t>(
      std::count_if(instances_.begin(), instances_.end(), [](const Instance& i) { return i.spawned && i.object; }));
}

EffectPool& EffectPool::Of(World& world, std::string_view name) { return world.pool(name); }

EffectPool& World::pool(std::string_view name) {
  auto it = pools_.find(name);
  // The map holds pointers, so a returned reference stays valid when more pools are added.
  if (it == pools_.end()) it = pools_.emplace(std::string(name), std::make_unique<EffectPool>(*this, std::string(name))).first;
  return *it->second;
}

const TypeInfo& EffectPoolSettings::StaticType() {
  static const TypeInfo t = MakeType<EffectPoolSettings>(
      "EffectPoolSettings", {}, {ENG_FIELD(EffectPoolSettings, m_PoolName), ENG_FIELD(EffectPoolSettings, m_Templates)});
  return t;
}

void EffectPoolSettings::OnCreate() {
  auto& pool = EffectPool::Of(world(), m_PoolName);
  for (const auto& t : m_Templates) pool.AddTemplate(t.path);
}

const TypeInfo& FxAutoDespawn::StaticType() {
  static const TypeInfo t = MakeType<FxAutoDespawn>("FxAutoDespawn", {}, {ENG_FIELD(FxAutoDespawn, m_PoolName)});
  return t;
}

void FxAutoDespawn::Update(float) {
  auto* ps = object().GetComponentInChildren<ParticleSystem>();
  // An object with no particle system goes back to the pool on its first update.
  if (ps && ps->IsAlive(true)) return;
  SetTicking(false);
  EffectPool::Of(world(), m_PoolName).Despawn(&object());
}

}  // namespace eng
