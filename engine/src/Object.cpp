/*
 * Keeps a tree of objects in which a parent owns its children through unique pointers, while
 * parentless objects are handed to and taken from the world. Changes to the active state run in
 * two passes: RefreshActive updates the cached flag down the subtree, then PropagateActive calls
 * OnEnable or OnDisable where components need it. Destruction also has two stages: MarkDestroyed
 * runs the callbacks and unregisters while the memory still exists, and the destructor frees it
 * later.
 */
#include "engine/Object.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Assert.h"
#include "engine/Component.h"
#include "engine/World.h"

namespace eng {

// life_ is a shared cell holding this object's address. MarkDestroyed and the destructor both null
// it, so whoever shares the cell can tell that the object is gone.
Object::Object(World& world, std::string name)
    : world_(world), name_(std::move(name)), life_(std::make_shared<Object*>(this)) {}

Object::~Object() {
  // Children first, then components, so that nothing sees a half-freed parent.
  children_.clear();
  components_.clear();
  *life_ = nullptr;
}

void Object::SetTag(std::string tag) {
  if (tag == tag_) return;
  // The old registration must go before tag_ is overwritten, because the bus is told the tag to
  // remove. A destroyed object only changes its string, since MarkDestroyed has already
  // unregistered it.
  if (!destroyed_ && !tag_.empty()) world_.bus().Unregister(this, tag_);
  tag_ = std::move(tag);
  if (!destroyed_ && !tag_.empty()) world_.bus().Register(this, tag_);
}

std::vector<Object*> Object::Children() const {
  std::vector<Object*> out;
  out.reserve(children_.size());
  for (const auto& c : children_) out.push_back(c.get());
  return out;
}

Object* Object::FindChild(std::string_view name) const {
  for (const auto& c : children_)
    if (c->name_ == name) return c.get();
  return nullptr;
}

// The path is relative to this object even with a leading slash, so a result of Path(), which
// starts at the root's own name, does not resolve from that root. An empty path gives this object,
// and ".." above a root gives null.
Object* Object::Find(std::string_view path) const {
  const Object* cur = this;
  while (!path.empty() && cur) {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    if (part.empty() || part == ".") {
      // "a//b" and "./a" mean the same as "a/b" and "a".
    } else if (part == "..") {
      cur = cur->parent_;
    } else {
      cur = cur->FindChild(part);
    }
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<Object*>(cur);
}

std::string Object::Path() const {
  std::string p = "/" + name_;
  for (const Object* o = parent_; o; o = o->parent_) p = "/" + o->name_ + p;
  return p;
}

std::size_t Object::siblingIndex() const {
  if (!parent_) return 0;
  for (std::size_t i = 0; i < parent_->children_.size(); ++i)
    if (parent_->children_[i].get() == this) return i;
  return 0;
}

void Object::SetSiblingIndex(std::size_t index) {
  if (!parent_) return;
  auto& sib = parent_->children_;
  const std::size_t from = siblingIndex();
  // The index is the final position, counted after removal: moving a to 2 in [a, b, c, d] gives
  // [b, c, a, d]. Clamping to size - 1 keeps the insert within the vector, which is one shorter by
  // then.
  index = std::min(index, sib.size() - 1);
  auto moving = std::move(sib[from]);
  sib.erase(sib.begin() + static_cast<std::ptrdiff_t>(from));
  sib.insert(sib.begin() + static_cast<std::ptrdiff_t>(index), std::move(moving));
}

void Object::SetParent(Object* parent, bool keepWorldPose) {
  ENG_ASSERT(parent != this, "an object cannot be its own parent");
  for (Object* p = parent; p; p = p->parent_) ENG_ASSERT(p != this, "parenting would make a cycle");
  // Pose and active state must be read before detaching, because DetachChild clears the parent and
  // refreshes the flag.
  const Vec3 wp = position();
  const Quat wr = rotation();
  const bool wasActive = activeInHierarchy();
  std::unique_ptr<Object> self = parent_ ? parent_->DetachChild(this) : world_.DetachRoot(this);
  ENG_ASSERT(self != nullptr, "object not found under its parent");
  if (parent) {
    parent->AddChild(std::move(self));
  } else {
    world_.AddRoot(std::move(self));
  }
  // Only position and rotation are kept; the local scale stays, so the world size can change under
  // a scaled parent.
  if (keepWorldPose) {
    SetPosition(wp);
    SetRotation(wr);
  }
  // Callbacks wait until the object is in its new place, so a move between two active parents
  // triggers no OnDisable and OnEnable pair.
  PropagateActive(wasActive);
}

// Scale applies first, then rotation, then translation.
Mat4 Object::localMatrix() const {
  Mat4 m = glm::translate(Mat4(1), localPosition_);
  m *= glm::mat4_cast(localRotation_);
  m = glm::scale(m, localScale_);
  return m;
}

Mat4 Object::worldMatrix() const { return parent_ ? parent_->worldMatrix() * localMatrix() : localMatrix(); }

Vec3 Object::position() const { return parent_ ? Vec3(parent_->worldMatrix() * Vec4(localPosition_, 1)) : localPosition_; }

Quat Object::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void Object::SetPosition(const Vec3& worldPos) {
  // Needs an invertible parent matrix, so no scale component of an ancestor may be zero.
  localPosition_ = parent_ ? Vec3(glm::inverse(parent_->worldMatrix()) * Vec4(worldPos, 1)) : worldPos;
}

void Object::SetRotation(const Quat& worldRot) {
  localRotation_ = parent_ ? glm::inverse(parent_->rotation()) * worldRot : worldRot;
}

RectTransform& Object::rect() {
  if (!rect_) rect_.emplace();
  return *rect_;
}

void Object::RefreshActive() {
  const bool now = activeSelf_ && !destroyed_ && (!parent_ || parent_->activeInHierarchy_);
  if (now == activeInHierarchy_) return;  // the subtree below follows this object's state
  activeInHierarchy_ = now;
  for (const auto& c : children_) c->RefreshActive();
}

void Object::SetActive(bool active) {
  if (active == activeSelf_) return;
  // The old state is needed by PropagateActive, and RefreshActive is about to overwrite it. The
  // whole subtree is refreshed before the first callback runs.
  const bool was = activeInHierarchy();
  activeSelf_ = active;
  RefreshActive();
  PropagateActive(was);
}

void Object::HoldSources(std::vector<std::shared_ptr<const void>> files) {
  // MarkDestroyed has already dropped the held files, so a destroyed object takes no new ones.
  if (destroyed_) return;
  for (auto& f : files)
    if (f) sources_.push_back(std::move(f));
}

void Object::PropagateActive(bool wasActive) {
  const bool now = activeInHierarchy();
  if (now == wasActive) return;
  // Components of this object, then the subtree; children that are inactive themselves
  // do not change state.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    // Components attached without waking have not had OnCreate, so they get no enable or disable
    // callbacks either.
    if (!c->awake_) continue;
    if (now && !c->enabled_) {
      c->enabled_ = true;
      c->OnEnable();
      if (!c->started_) world_.QueueStart(c);
    } else if (!now && c->enabled_) {
      c->enabled_ = false;
      c->OnDisable();
    }
    // A callback may have destroyed this object, and MarkDestroyed has then already dealt with the
    // subtree.
    if (destroyed_) return;
  }
  // Children() returns a copy, so callbacks may add or remove children during the loop. A child
  // that is active itself had the same state as its parent, hence the same wasActive.
  for (Object* child : Children())
    if (child->activeSelf_) child->PropagateActive(wasActive);
}

Component* Object::GetComponentOfType(const TypeInfo& type) const {
  for (const auto& c : components_)
    if (c->type().IsA(type)) return c.get();
  return nullptr;
}

// Searches depth first, starting with this object, and includes inactive children.
Component* Object::GetComponentInChildrenOfType(const TypeInfo& type) const {
  if (Component* c = GetComponentOfType(type)) return c;
  for (const auto& child : children_)
    if (Component* c = child->GetComponentInChildrenOfType(type)) return c;
  return nullptr;
}

// Binding comes first so that the callbacks can reach their object; the order is then OnCreate,
// OnEnable if active, and the queued start. Without wake, awake_ is not set and MarkDestroyed will
// skip OnDestroy.
void Object::Attach(std::unique_ptr<Component> c, bool wake) {
  Component* raw = c.get();
  raw->BindObject(this);
  components_.push_back(std::move(c));
  if (raw->ticking()) world_.SetTicking(raw, true);
  if (!wake) return;
  raw->awake_ = true;
  raw->OnCreate();
  if (activeInHierarchy() && !raw->enabled_) {
    raw->enabled_ = true;
    raw->OnEnable();
  }
  world_.QueueStart(raw);
}

// Updates the cached active flags but calls no component callbacks; SetParent does that afterwards
// through PropagateActive.
Object* Object::AddChild(std::unique_ptr<Object> child) {
  child->parent_ = this;
  children_.push_back(std::move(child));
  children_.back()->RefreshActive();
  return children_.back().get();
}

std::unique_ptr<Object> Object::DetachChild(Object* child) {
  for (auto it = children_.begin(); it != children_.end(); ++it) {
    if (it->get() == child) {
      // Ownership moves out before the erase, which would otherwise delete the child.
      auto out = std::move(*it);
      children_.erase(it);
      out->parent_ = nullptr;
      out->RefreshActive();
      return out;
    }
  }
  return nullptr;
}

void Object::MarkDestroyed() {
  if (destroyed_) return;
  const bool wasActive = activeInHierarchy();
  // Children finish their OnDisable and OnDestroy before this object's own callbacks begin.
  for (Object* child : Children()) child->MarkDestroyed();
  if (!tag_.empty()) world_.bus().Unregister(this, tag_);
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (wasActive && c->enabled_) {
      c->enabled_ = false;
      c->OnDisable();
    }
  }
  destroyed_ = true;
  activeInHierarchy_ = false;
  sources_.clear();  // its files may go at the next release, before the memory is freed
  *life_ = nullptr;
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    // The world drops the component before OnDestroy runs; the component itself stays allocated
    // until the destructor.
    world_.ForgetComponent(c);
    if (c->awake_) c->OnDestroy();
  }
}

}  // namespace eng
