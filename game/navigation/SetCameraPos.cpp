/*
 * Looks up a screen's camera pose in a JSON table and applies it to the camera object. Rows finds
 * the row list for both TableScreens and ScreenPos; ScreenPos starts from the default pose and
 * overwrites what the matching row supplies. AspectFOV then picks one of the three views from the
 * static aspect flags, and JumpCamera uses it. Nothing is cached here, so each lookup walks the
 * list again.
 */
#include "game/navigation/SetCameraPos.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/Scene3D.h"
#include "engine/World.h"
#include "game/core/ApplicationController.h"

namespace game {

namespace {

// A table value that is not a number is content damage: keep the default so the
// camera still lands somewhere sensible, and say which row is broken.
void ReadFloat(const nlohmann::json& row, const char* key, float& out, int screenNo) {
  auto it = row.find(key);
  // An absent key is allowed and is not logged; the default stays.
  if (it == row.end()) return;
  if (!it->is_number()) {
    eng::log::Warn("{}: row of screen {}: \"{}\" is not a number", SetCameraPos::kTablePath, screenNo, key);
    return;
  }
  out = it->get<float>();
}

// The rows of the first sheet, or null (logged) when the table has none.
const nlohmann::json* Rows(eng::Resources& resources) {
  const nlohmann::json* table = resources.Json(SetCameraPos::kTablePath);
  if (!table) return nullptr;  // Json() has logged it
  auto sheets = table->find("sheets");
  // The order matters: the array must be known to be non-empty before element 0 is read.
  if (sheets == table->end() || !sheets->is_array() || sheets->empty() || !(*sheets)[0].is_object()) {
    eng::log::Warn("{}: no sheet", SetCameraPos::kTablePath);
    return nullptr;
  }
  auto list = (*sheets)[0].find("list");
  if (list == (*sheets)[0].end() || !list->is_array()) {
    eng::log::Warn("{}: first sheet has no list", SetCameraPos::kTablePath);
    return nullptr;
  }
  // Points into the table that Resources handed out, so the caller does not own it and must not
  // free it.
  return &*list;
}

}  // namespace

std::vector<int> SetCameraPos::TableScreens(eng::Resources& resources) {
  std::vector<int> out;
  const nlohmann::json* list = Rows(resources);
  if (!list) return out;
  for (const auto& row : *list) {
    if (!row.is_object()) continue;
    auto s = row.find("screen");
    if (s != row.end() && s->is_number_integer()) out.push_back(s->get<int>());
  }
  return out;
}

ScreenCameraInfo SetCameraPos::ScreenPos(eng::Resources& resources, int _screenNo) {
  ScreenCameraInfo info;
  const nlohmann::json* list = Rows(resources);
  if (!list) return info;
  for (const auto& row : *list) {
    if (!row.is_object()) continue;
    auto s = row.find("screen");
    // Compared as long long so that a huge value cannot wrap into a match: 4294967308 cut to 32
    // bits would look like screen 12. A number written as 12.0 is not an integer to the library,
    // and its row is passed over.
    if (s == row.end() || !s->is_number_integer() || s->get<long long>() != _screenNo) continue;
    ReadFloat(row, "posx", info.cameraPos.x, _screenNo);
    ReadFloat(row, "posy", info.cameraPos.y, _screenNo);
    ReadFloat(row, "posz", info.cameraPos.z, _screenNo);
    ReadFloat(row, "rotatex", info.cameraRotate.x, _screenNo);
    ReadFloat(row, "rotatey", info.cameraRotate.y, _screenNo);
    ReadFloat(row, "rotatez", info.cameraRotate.z, _screenNo);
    ReadFloat(row, "fov", info.cameraFOV, _screenNo);
    ReadFloat(row, "fov919", info.camera919FOV, _screenNo);
    ReadFloat(row, "fov12", info.camera12FOV, _screenNo);
    // The first match wins; a later row with the same number has no effect.
    break;
  }
  return info;
}

ScreenCameraInfo SetCameraPos::ScreenPos(const eng::World& world, int _screenNo) {
  if (!world.resources()) return {};
  return ScreenPos(*world.resources(), _screenNo);
}

float SetCameraPos::AspectFOV(const ScreenCameraInfo& info) {
  // The 1:2 flag is tested first and wins if both flags are set.
  if (ApplicationController::onAspect12) return info.camera12FOV;
  if (ApplicationController::onAspect919) return info.camera919FOV;
  return info.cameraFOV;
}

void SetCameraPos::JumpCamera(eng::Object* cameraObj, const ScreenCameraInfo& info) {
  if (!cameraObj) return;
  cameraObj->SetLocalPosition(info.cameraPos);
  cameraObj->SetLocalEulerAngles(info.cameraRotate);
  if (auto* cam = cameraObj->GetComponent<eng::Camera>()) cam->m_FieldOfView = AspectFOV(info);
}

}  // namespace game
