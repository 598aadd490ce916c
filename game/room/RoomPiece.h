#pragma once

#include <string_view>

#include "engine/Math.h"
#include "engine/Ref.h"

namespace eng {
class Component;
class Object;
struct Material;
}  // namespace eng

namespace game::room {

/// One named piece of the room, found by its path below the room root when the room
/// controller is created, with the local position it had then (the start pose every
/// restore and reverse animation goes back to).
struct RoomPiece {
  eng::ObjectRef obj;
  eng::Vec3 startPos{0, 0, 0};
  eng::Quat startRot{1, 0, 0, 0};

  eng::Object* get() const { return obj.get(); }
  explicit operator bool() const { return obj.get() != nullptr; }
};

/// Finds `path` below `root` and records its pose. A missing piece is logged with its
/// full path and leaves the piece empty: every use of an empty piece does nothing.
RoomPiece FindPiece(eng::Object& root, std::string_view path);

/// The surface colours of a piece: its own renderer, else the first one below it;
/// nullptr when it has none (nothing is logged: the caller decides).
eng::Material* MaterialOf(eng::Object* obj);

/// Sets "_Color" of a piece's surface; a piece without a renderer is ignored.
void Paint(eng::Object* obj, const eng::Color& color);

/// The piece's local position with one axis replaced (null: the origin).
eng::Vec3 WithY(eng::Object* obj, float y);
eng::Vec3 WithX(eng::Object* obj, float x);
eng::Vec3 WithZ(eng::Object* obj, float z);

/// Timed screen move: waits `wait` seconds (0 = at once, this frame) on `owner`'s
/// sequence list, then "OnScreenButton" (screen) to "PanelWall".
void MoveScreen(eng::Component& owner, int screen, float wait);

}  // namespace game::room
