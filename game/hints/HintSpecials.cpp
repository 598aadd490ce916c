/*
 * Gives single hints their own room effects, camera views and prop placement on top of the shared
 * paged flow. As a page is shown, SetObjectState compares the 0-based m_PageNo and sends
 * RoomController the state that page needs; other pages send nothing. Hint 39 picks a view from
 * floor and page, and hint 41 moves the elevator once on opening and puts it back on closing.
 */
#include "game/hints/HintSpecials.h"

#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"
#include "game/core/StoryNumbers.h"

namespace game {

namespace {
constexpr auto kOptional = eng::SendOption::ReceiverOptional;
}

const eng::TypeInfo& Hint27::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<Hint27>("Hint27");
  return t;
}
const eng::TypeInfo& Hint28::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<Hint28>("Hint28");
  return t;
}
const eng::TypeInfo& Hint39::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<Hint39>("Hint39");
  return t;
}
const eng::TypeInfo& Hint40::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<Hint40>("Hint40");
  return t;
}
const eng::TypeInfo& Hint41::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<Hint41>("Hint41");
  return t;
}
const eng::TypeInfo& Hint45::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<Hint45>("Hint45");
  return t;
}

void Hint27::SetObjectState() {
  if (m_PageNo == 0 || m_PageNo == 2) SendTag("RoomController", "HintUnDispProjectorState", {}, kOptional);
  if (m_PageNo == 3) SendTag("RoomController", "HintToeiWakuseiState", {}, kOptional);
}

void Hint28::SetObjectState() {
  if (m_PageNo != 3) return;
  SendTag("RoomController", "HintToeiWakuseiState", {}, kOptional);
  SendTag("Planet", "DispHintPlanet", {}, kOptional);
}

// The page counts only as first or later. On Floor::F1, page 0 takes kPanel1FFirstScreen and pages
// 1, 2 and on all take kPanelTurned2FScreen; on another floor the pair is kPanel2FScreen and
// kPanel2FFirstFaceScreen.
void Hint39::SetCameraPos() {
  const bool first = ApplicationController::floor == Const::Floor::F1;
  const int screen = m_PageNo == 0 ? (first ? story::kPanel1FFirstScreen : story::kPanel2FScreen)
                                   : (first ? story::kPanelTurned2FScreen : story::kPanel2FFirstFaceScreen);
  CameraToScreen(screen);
}

std::vector<std::string> Hint41::RoomPieces() const { return {"elevator"}; }

void Hint41::BackUpGameObjectState() {
  eng::Object* room = world().bus().FindByTag("RoomController");
  eng::Object* elevator = room ? room->FindChild("elevator") : nullptr;
  // Stored even when null, so a failed lookup also makes RestoreGameObject do nothing.
  m_ElevatorObj = eng::ObjectRef(elevator);
  if (!elevator) {
    eng::log::Warn("Hint41: no child \"elevator\" of the RoomController object");
    return;
  }
  // The position must be read before the move, or closing would restore the display position.
  m_ElevatorPosBK = elevator->localPosition();
  elevator->SetLocalPosition(kDisplayPos);
}

void Hint41::RestoreGameObject() {
  if (eng::Object* elevator = m_ElevatorObj.get()) elevator->SetLocalPosition(m_ElevatorPosBK);
}

void Hint45::SetObjectState() {
  if (m_PageNo == 2) SendTag("RoomController", "HintUnDispProjectorState", {}, kOptional);
  if (m_PageNo == 3) SendTag("RoomController", "HintToeiSeizaState", {}, kOptional);
}

}  // namespace game
