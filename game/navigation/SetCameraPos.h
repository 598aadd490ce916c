#pragma once

#include <string_view>
#include <vector>

#include "game/navigation/ScreenCameraInfo.h"

namespace eng {
class Object;
class Resources;
class World;
}  // namespace eng

namespace game {

/// Camera poses by screen number, from the camera position table
/// (resource "Data/RoomCameraPos": { "sheets": [ { "name", "list": [rows] } ] },
/// only the first sheet is read; row fields screen, posx, posy, posz, rotatex,
/// rotatey, rotatez, fov, fov919, fov12).
class SetCameraPos {
 public:
  /// Resource path of the table.
  static constexpr std::string_view kTablePath = "Data/RoomCameraPos";

  /// The default pose overwritten by the first row whose `screen` equals `_screenNo`.
  /// A missing row, a missing table or a world without content gives the default;
  /// a row field of the wrong kind is logged and keeps its default.
  static ScreenCameraInfo ScreenPos(eng::Resources& resources, int _screenNo);
  static ScreenCameraInfo ScreenPos(const eng::World& world, int _screenNo);
  /// The screen numbers that have a row, in table order (none without a table).
  static std::vector<int> TableScreens(eng::Resources& resources);

  /// The field of view for the current aspect class: camera12FOV on 1:2, else
  /// camera919FOV on 9:19.5, else cameraFOV.
  static float AspectFOV(const ScreenCameraInfo& info);

  /// Puts the camera object at once at the pose (local position, local rotation from
  /// the Euler angles, field of view of its Camera by aspect class). Null is ignored.
  static void JumpCamera(eng::Object* cameraObj, const ScreenCameraInfo& info);
};

}  // namespace game
