/*
 * Helpers that the room's story steps are built from. FindPiece looks a piece up once and records
 * its pose, MaterialOf and Paint reach its surface, and the With functions build movement targets.
 * MoveScreen closes a step by asking "PanelWall" for the next screen, at once or after a wait.
 */
#include "game/room/RoomPiece.h"

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Scene3D.h"
#include "engine/Task.h"

namespace game::room {

RoomPiece FindPiece(eng::Object& root, std::string_view path) {
  RoomPiece p;
  eng::Object* o = root.Find(path);
  if (!o) {
    eng::log::Warn("RoomController: no room piece at {}/{}", root.Path(), path);
    return p;
  }
  p.obj = o->ref();
  p.startPos = o->localPosition();
  p.startRot = o->localRotation();
  return p;
}

eng::Material* MaterialOf(eng::Object* obj) {
  if (!obj) return nullptr;
  auto* r = obj->GetComponent<eng::MeshRenderer>();
  if (!r) r = obj->GetComponentInChildren<eng::MeshRenderer>();
  return r ? &r->material() : nullptr;
}

void Paint(eng::Object* obj, const eng::Color& color) {
  if (eng::Material* m = MaterialOf(obj)) m->SetColor("_Color", color);
}

eng::Vec3 WithY(eng::Object* obj, float y) {
  // Reads the position at the time of the call, so a tween target built early keeps the other two
  // axes as they were then.
  eng::Vec3 p = obj ? obj->localPosition() : eng::Vec3{0, 0, 0};
  p.y = y;
  return p;
}

eng::Vec3 WithX(eng::Object* obj, float x) {
  eng::Vec3 p = obj ? obj->localPosition() : eng::Vec3{0, 0, 0};
  p.x = x;
  return p;
}

eng::Vec3 WithZ(eng::Object* obj, float z) {
  eng::Vec3 p = obj ? obj->localPosition() : eng::Vec3{0, 0, 0};
  p.z = z;
  return p;
}

namespace {
eng::Task WaitThenShow(eng::Component* owner, int screen, float wait) {
  co_await eng::Seconds(wait);
  owner->SendTag("PanelWall", "OnScreenButton", eng::Arg(screen));
}
}  // namespace

void MoveScreen(eng::Component& owner, int screen, float wait) {
  // Zero or less skips the sequence, so the message is sent before this function returns.
  if (wait <= 0) {
    owner.SendTag("PanelWall", "OnScreenButton", eng::Arg(screen));
    return;
  }
  owner.StartSequence(WaitThenShow(&owner, screen, wait));
}

}  // namespace game::room
