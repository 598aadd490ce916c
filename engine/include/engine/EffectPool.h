#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace eng {

class World;

/// A named pool of effect instances ("Effect"): templates are looked up by name
/// (the last part of their resource path), instances are handed out at a pose and
/// taken back to be reused. Each hand-out tells the instance's components "OnSpawned".
/// Filled from content by EffectPoolSettings; one pool per name per world.
class EffectPool {
 public:
  EffectPool(World& world, std::string name);
  const std::string& name() const { return name_; }
  /// Adds a template (resource path); its name is the path's last segment.
  void AddTemplate(std::string path);
  bool HasTemplate(std::string_view name) const;
  /// An active instance of the named template at the world pose, under `parent` when
  /// given. Logs and returns nullptr for an unknown name.
  Object* Spawn(std::string_view name, const Vec3& position, const Quat& rotation, Object* parent = nullptr);
  /// Takes an instance back: it is deactivated and kept for the next Spawn. Objects that
  /// did not come from this pool are logged and left alone.
  void Despawn(Object* instance);
  /// True for an instance of this pool that is handed out now.
  bool IsSpawned(const Object* instance) const;
  /// Instances handed out now.
  std::size_t spawnedCount() const;

  /// The pool of that name in the world, made on first use.
  static EffectPool& Of(World& world, std::string_view name);

 private:
  struct Instance {
    ObjectRef object;
    std::string name;
    bool spawned = false;
  };
  Object* Holder();
  World& world_;
  std::string name_;
  std::map<std::string, std::string, std::less<>> templates_;
  std::vector<Instance> instances_;
  ObjectRef holder_;
};

/// Content side of a pool: lists the templates of the pool `m_PoolName`.
class EffectPoolSettings : public Component {
  ENG_COMPONENT(EffectPoolSettings, Component)
 public:
  std::string m_PoolName = "Effect";
  std::vector<TemplateRef> m_Templates;
  void OnCreate() override;
};

/// Returns its object to its pool once every particle system on it and below it has
/// died (checked each frame after the first).
class FxAutoDespawn : public Component {
  ENG_COMPONENT(FxAutoDespawn, Component)
 public:
  std::string m_PoolName = "Effect";
  void OnEnable() override { SetTicking(true); }
  void Update(float dt) override;
};

}  // namespace eng
