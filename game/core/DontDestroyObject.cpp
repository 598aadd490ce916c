/*
 * Climbs from its own object to the topmost parent at creation and registers that one; an object
 * without a parent registers itself.
 */
#include "game/core/DontDestroyObject.h"

#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/World.h"

namespace game {

const eng::TypeInfo& DontDestroyObject::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<DontDestroyObject>("DontDestroyObject");
  return t;
}

void DontDestroyObject::OnCreate() {
  eng::Object* root = &object();
  while (root->parent()) root = root->parent();
  world().KeepOnSceneChange(root);
}

}  // namespace game
