/*
 * Takes an object's life token unless null or destroyed; a component is returned only while its
 * owner's reference holds.
 */
#include "engine/Ref.h"

#include "engine/Component.h"
#include "engine/Object.h"

namespace eng {

ObjectRef::ObjectRef(Object* obj) {
  if (obj && !obj->destroyed()) life_ = obj->life();
}

void ComponentRefBase::Set(Component* c) {
  component_ = c;
  object_ = ObjectRef(c ? &c->object() : nullptr);
}

Component* ComponentRefBase::raw() const { return object_ ? component_ : nullptr; }

}  // namespace eng
