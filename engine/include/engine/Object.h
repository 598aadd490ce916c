#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/TypeInfo.h"

namespace eng {

class Component;
class World;

/// Layout of an interface object inside its parent's rectangle, in canvas units.
/// The rectangle spans the parent between `anchorMin` and `anchorMax` (fractions
/// 0..1 of the parent), grown by `sizeDelta`; `pivot` is the point of the rectangle
/// that sits at the anchor point moved by the object's local position (x, y), so
/// moving or tweening an interface object is the same as for any other object.
struct RectTransform {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 sizeDelta{100, 100};
};

/// An axis-aligned rectangle: lower-left corner and size (y grows upwards).
struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
};

/// A node of the scene: name, tag, parent and ordered children, a local pose, an
/// active switch and components. Owned by its parent (roots by the World).
/// Create with World::CreateObject, remove with World::Destroy — never delete.
class Object {
 public:
  Object(World& world, std::string name);
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  World& world() const { return world_; }
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  /// The tag ("" for none). Changing it updates the world's tag registry.
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag);
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }

  Object* parent() const { return parent_; }
  std::size_t childCount() const { return children_.size(); }
  Object* child(std::size_t i) const { return children_[i].get(); }
  /// A copy of the child list, safe to iterate while children are destroyed.
  std::vector<Object*> Children() const;
  /// Direct child by name, or nullptr.
  Object* FindChild(std::string_view name) const;
  /// Descendant by a path of child names separated by '/', e.g. "Panel/TitleUIObj".
  /// Inactive objects are found too. Returns nullptr when any step is missing.
  Object* Find(std::string_view path) const;
  /// Path from the root, "/Root/Child", for log lines.
  std::string Path() const;
  /// Moves this object under `parent` (nullptr makes it a root), appended last.
  /// With keepWorldPose the world position and rotation are preserved.
  void SetParent(Object* parent, bool keepWorldPose = false);
  /// Index among the parent's children (drawing order of interface objects).
  std::size_t siblingIndex() const;
  void SetSiblingIndex(std::size_t index);

  // --- pose -----------------------------------------------------------------
  const Vec3& localPosition() const { return localPosition_; }
  void SetLocalPosition(const Vec3& p) { localPosition_ = p; }
  const Quat& localRotation() const { return localRotation_; }
  void SetLocalRotation(const Quat& q) { localRotation_ = q; }
  /// Local rotation as Euler degrees, each in [0, 360).
  Vec3 localEulerAngles() const { return EulerFromQuat(localRotation_); }
  void SetLocalEulerAngles(const Vec3& degrees) { localRotation_ = QuatFromEuler(degrees); }
  const Vec3& localScale() const { return localScale_; }
  void SetLocalScale(const Vec3& s) { localScale_ = s; }
  Mat4 localMatrix() const;
  /// Local to world through every parent.
  Mat4 worldMatrix() const;
  Vec3 position() const;
  Quat rotation() const;
  void SetPosition(const Vec3& worldPos);
  /// Sets the rotation in world space (the local rotation is derived from the parents').
  void SetRotation(const Quat& worldRot);
  Vec3 eulerAngles() const { return EulerFromQuat(rotation()); }

  // --- interface rectangle ----------------------------------------------------
  /// True for interface objects (those with a RectTransform).
  bool hasRect() const { return rect_.has_value(); }
  /// The rectangle layout; creates a default one on first use.
  RectTransform& rect();
  const RectTransform* rectIfAny() const { return rect_ ? &*rect_ : nullptr; }

  // --- active state -----------------------------------------------------------
  bool activeSelf() const { return activeSelf_; }
  /// Active itself and every ancestor.
  /// Active itself, every ancestor active, not destroyed. Kept up to date on every
  /// change, so asking costs nothing (hit tests and sends ask for every object).
  bool activeInHierarchy() const { return activeInHierarchy_; }
  /// Switches the object; components are enabled or disabled as the hierarchy state changes.
  void SetActive(bool active);
  /// True from World::Destroy on; such an object is out of every lookup and send.
  bool destroyed() const { return destroyed_; }

  // --- components -------------------------------------------------------------
  /// Creates a component of type T on this object; it is created (OnCreate), enabled
  /// when the object is active and started before the next frame.
  template <typename T>
  T* AddComponent() {
    auto c = std::make_unique<T>();
    T* raw = c.get();
    Attach(std::move(c), /*wake=*/true);
    return raw;
  }
  /// First component that is a T (or derives from it), or nullptr.
  template <typename T>
  T* GetComponent() const {
    return static_cast<T*>(GetComponentOfType(T::StaticType()));
  }
  /// First T on this object or any descendant (depth first), active or not.
  template <typename T>
  T* GetComponentInChildren() const {
    return static_cast<T*>(GetComponentInChildrenOfType(T::StaticType()));
  }
  Component* GetComponentOfType(const TypeInfo& type) const;
  Component* GetComponentInChildrenOfType(const TypeInfo& type) const;
  std::size_t componentCount() const { return components_.size(); }
  Component* component(std::size_t i) const { return components_[i].get(); }

  /// A handle that turns null when this object is destroyed.
  ObjectRef ref() { return ObjectRef(this); }

  // --- used by World and content loading --------------------------------------
  /// Adds an already created component; with wake, runs OnCreate and enables it now.
  void Attach(std::unique_ptr<Component> c, bool wake);
  Object* AddChild(std::unique_ptr<Object> child);
  /// Recomputes activeInHierarchy_ for this subtree from the parent's.
  void RefreshActive();
  std::unique_ptr<Object> DetachChild(Object* child);
  const std::shared_ptr<Object*>& life() const { return life_; }
  void MarkDestroyed();
  /// Keeps content files (handles from Resources::Hold) cached while this object lives:
  /// set on the root of every instantiated template and scene object.
  void HoldSources(std::vector<std::shared_ptr<const void>> files);
  /// Calls OnEnable/OnDisable on components after a change of hierarchy state.
  void PropagateActive(bool wasActive);

 private:
  World& world_;
  std::string name_;
  std::string tag_;
  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 localPosition_{0, 0, 0};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1, 1, 1};
  std::optional<RectTransform> rect_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyed_ = false;
  std::shared_ptr<Object*> life_;
  std::vector<std::shared_ptr<const void>> sources_;
};

}  // namespace eng
