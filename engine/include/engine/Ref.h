#pragma once

#include <memory>
#include <string>

namespace eng {

class Object;
class Component;
struct TypeInfo;

/// A non-owning handle to an object that turns null when the object is destroyed.
class ObjectRef {
 public:
  ObjectRef() = default;
  explicit ObjectRef(Object* obj);
  /// The object, or nullptr if none was set or it has been destroyed.
  Object* get() const { return life_ ? *life_ : nullptr; }
  Object* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { life_.reset(); }

 private:
  std::shared_ptr<Object*> life_;
};

/// Untyped part of ComponentRef, so that content loading can fill any of them.
class ComponentRefBase {
 public:
  /// Sets the referenced component (nullptr clears).
  void Set(Component* c);
  Component* raw() const;

 private:
  ObjectRef object_;
  Component* component_ = nullptr;
};

/// A handle to a component of type T that turns null when its object is destroyed.
template <typename T>
class ComponentRef : public ComponentRefBase {
 public:
  T* get() const { return static_cast<T*>(raw()); }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
};

/// Kinds of content resources a field can name by path.
enum class ResourceKind { Template, Picture, Sound, Data, Model };

/// A resource named by its path ("Screen/Screen100", "Items/item3"); checked to
/// exist when content is loaded. An empty path means none.
template <ResourceKind K>
struct ResourceRef {
  std::string path;
  bool empty() const { return path.empty(); }
};
using TemplateRef = ResourceRef<ResourceKind::Template>;
using PictureRef = ResourceRef<ResourceKind::Picture>;
using SoundRef = ResourceRef<ResourceKind::Sound>;

}  // namespace eng
