/*
 * Runs one screen from its start to the point where the player can act. Start sends the opening
 * messages, declares the arrow targets and loads the camera pose, then either jumps the camera or
 * hands over to StartSmoothMove. Both paths lead to MoveEndKyotsuProc, unless the screen is
 * destroyed first; it notifies the gimmicks, sends the follow-ups and then shows the arrows or
 * asks PanelWall for another screen. Other objects are reached by tagged messages, while the input
 * lock and the screen numbers are static state in ApplicationController.
 */
#include "game/navigation/ScreenController.h"

#include <algorithm>

#include "engine/ContentLinks.h"
#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Scene3D.h"
#include "engine/World.h"
#include "game/core/ApplicationController.h"
#include "game/core/GameHelpers.h"
#include "game/core/LinkKinds.h"
#include "game/navigation/MoveButtonInfo.h"
#include "game/navigation/SetCameraPos.h"

namespace game {

using AC = ApplicationController;

const eng::TypeInfo& ScreenController::StaticType() {
  using S = ScreenController;
  // Built once, on the first call, and shared by later calls. The empty braces are the message
  // list: this type declares none. Run-time members such as m_OnMove and m_CameraInfo are left out
  // on purpose of the list, which holds the scene settings; a new setting needs its own entry
  // here.
  static const eng::TypeInfo t = eng::MakeType<S>(
      "ScreenController", {},
      {ENG_FIELD(S, m_LeftScreenNo),
       ENG_FIELD(S, m_RightScreenNo),
       ENG_FIELD(S, m_BackScreenNo),
       ENG_FIELD(S, m_OnSaveEvent),
       ENG_FIELD(S, m_SaveEventNo),
       ENG_FIELD(S, m_OnBeforeBack),
       ENG_FIELD(S, m_OnEventBack),
       ENG_FIELD(S, m_EventNo),
       ENG_FIELD(S, m_EventBackScreenNo),
       ENG_FIELD(S, m_OnMoveCamera),
       ENG_FIELD(S, m_MoveCameraTime),
       ENG_FIELD(S, m_MoveCameraDelay),
       ENG_FIELD(S, m_OnCinema),
       ENG_FIELD(S, m_IgnoreMoveCameraScreen),
       ENG_FIELD(S, m_OnMoveEndChangeScreen),
       ENG_FIELD(S, m_OnMoveEndChangeScreenNo),
       ENG_FIELD(S, m_OnMoveEndChangeDelay),
       ENG_FIELD(S, m_OnBackSendMessage),
       ENG_FIELD(S, m_BackSendTag),
       ENG_FIELD(S, m_BackSendMessage),
       ENG_FIELD(S, m_OnMoveStartSendMessageObj),
       ENG_FIELD(S, m_OnMoveStartSendTag),
       ENG_FIELD(S, m_OnMoveStartSendMessage),
       ENG_FIELD(S, m_OnMoveEndSendMessageObj),
       ENG_FIELD(S, m_OnMoveEndSendTag),
       ENG_FIELD(S, m_OnMoveEndSendMessage),
       ENG_FIELD(S, m_OnMoveEndSendMessageDelay),
       ENG_FIELD(S, m_OnMoveEndSendMessageObj2),
       ENG_FIELD(S, m_OnMoveEndSendTag2),
       ENG_FIELD(S, m_OnMoveEndSendMessage2),
       ENG_FIELD(S, m_OnSwitchScreen),
       ENG_FIELD(S, m_OnSwitchEventNo),
       ENG_FIELD(S, m_OnSwitchScreenNo),
       ENG_FIELD(S, m_OnSwitchScreenBeforeEvent),
       ENG_FIELD(S, m_OnSwitchBeforeEventNo),
       ENG_FIELD(S, m_OnSwitchBeforeEventScreenNo)});
  return t;
}

void ScreenController::Start() {
  // Found first because both camera paths below use it. The reference may be empty: JumpCamera
  // ignores null and StartSmoothMove tests for it.
  m_MainCameraObj = eng::ObjectRef(world().bus().FindByTag("MainCamera"));
  SendTag("PanelWall", "UnDispMoveButton");
  if (m_OnCinema) {
    SendTag("UIController", "StartCinema");
  } else {
    SendTag("UIController", "DispMenu");
  }
  if (m_OnMoveStartSendMessageObj) SendTag(m_OnMoveStartSendTag, m_OnMoveStartSendMessage);
  MoveStartProc();
  // Recorded before the camera step, so the switch checks at the end of the move run after this
  // visit's event has been saved.
  if (m_OnSaveEvent) helpers::SaveEvent(*this, "m_SaveEventNo", m_SaveEventNo);
  const MoveButtonInfo info(m_LeftScreenNo, m_RightScreenNo, m_BackScreenNo, m_OnEventBack, m_EventNo,
                            m_EventBackScreenNo, m_OnBeforeBack, m_OnBackSendMessage, m_BackSendTag,
                            m_BackSendMessage);
  // The targets must go out before the camera step: with a jump, MoveEndKyotsuProc runs inside
  // this same call and may send "DispMoveButton" at once.
  SendTag("PanelWall", "SetMoveButton", info);
  // Fills m_CameraInfo, which both branches below read. The call is virtual, so a derived screen
  // can supply another pose here.
  SetCameraPos();
  m_OnMove = false;
  // Only the smooth path takes the input lock in this class. A jump reaches the end steps before
  // Start returns.
  if (m_OnMoveCamera && !CheckIgnoreMoveScreen()) {
    StartSmoothMove();
  } else {
    SetCameraPos::JumpCamera(m_MainCameraObj.get(), m_CameraInfo);
    MoveEndKyotsuProc();
  }
}

void ScreenController::OnDestroy() {
  // Leaving mid-move must not run the end steps of this screen: no callback.
  m_MySequence.Kill(false);
}

// The right side names the class, not this method. C++ lookup passes over functions in front of
// "::", which is why Start can write SetCameraPos::JumpCamera without the namespace.
void ScreenController::SetCameraPos() { m_CameraInfo = game::SetCameraPos::ScreenPos(world(), AC::nowScreenNo); }

void ScreenController::StartSmoothMove() {
  // Taken before the delay, so input is locked during the wait as well as during the move. With a
  // delay of 0.5 and a time of 0.8, the end steps run about 1.3 seconds after this line.
  AC::onMoveLock = true;
  auto begin = [this] {
    eng::Object* cam = m_MainCameraObj.get();
    if (!cam) {
      // No camera to move (a scene without one): settle at once so input is not
      // locked for good.
      eng::log::Warn("screen {}: no object tagged MainCamera; the camera move is skipped", AC::nowScreenNo);
      MoveEndKyotsuProc();
      return;
    }
    m_OnMove = true;
    const float time = m_MoveCameraTime;
    // The end steps hang on the position tween alone. m_OnMove is cleared first, so code called
    // from them sees the move as finished.
    auto move = eng::tween::LocalMove(cam, m_CameraInfo.cameraPos, time).SetEase(eng::Ease::Linear).OnComplete([this] {
      m_OnMove = false;
      MoveEndKyotsuProc();
    });
    auto seq = eng::tween::Sequence(world());
    // Join runs the rotation, and the field of view below, alongside the move. All use the same
    // duration, so the camera arrives with its final angle and view.
    seq.Append(move).Join(eng::tween::LocalRotate(cam, m_CameraInfo.cameraRotate, time, eng::RotateMode::Fast));
    if (auto* camera = cam->GetComponent<eng::Camera>())
      seq.Join(eng::tween::FieldOfView(camera, SetCameraPos::AspectFOV(m_CameraInfo), time));
    seq.SetOwner(this);
    // Kept so that OnDestroy can kill the whole group, completion callback included.
    m_MySequence = seq;
  };
  if (m_MoveCameraDelay > 0) {
    Invoke(m_MoveCameraDelay, std::move(begin));
  } else {
    begin();
  }
}

// Derived screens hook in here, as NeighbourScreenController does. An override that leaves out the
// base call also leaves out the "MoveEnd" messages.
void ScreenController::MoveEndProc() {
  for (eng::Object* child : object().Children()) {
    if (child->CompareTag("UnitShikake")) SendTo(child, "MoveEnd", {}, eng::SendOption::ReceiverOptional);
  }
}

bool ScreenController::CheckIgnoreMoveScreen() const {
  // With a list of 12 and 15, coming from 15 makes the camera jump and coming from 20 lets it
  // move. An empty list never blocks the move.
  return std::find(m_IgnoreMoveCameraScreen.begin(), m_IgnoreMoveCameraScreen.end(), AC::beforeScreenNo) !=
         m_IgnoreMoveCameraScreen.end();
}

bool ScreenController::CheckSwitchScreenEvent() const {
  // One unset event is enough to fail: with 3 and 7 listed and only 3 set, the result is false.
  return std::all_of(m_OnSwitchEventNo.begin(), m_OnSwitchEventNo.end(),
                     [this](int e) { return helpers::IsEventSet(*this, "m_OnSwitchEventNo", e); });
}

bool ScreenController::CheckSwitchScreenBeforeEvent() const {
  // One set event is enough to fail: with 3 and 7 listed and only 3 set, the result is false here
  // too.
  return std::none_of(m_OnSwitchBeforeEventNo.begin(), m_OnSwitchBeforeEventNo.end(),
                      [this](int e) { return helpers::IsEventSet(*this, "m_OnSwitchBeforeEventNo", e); });
}

void ScreenController::MoveEndKyotsuProc() {
  MoveEndProc();
  if (m_OnMoveEndChangeScreen) {
    // Copied so that the delayed send uses the number as it stands now, even if the field changes
    // during the wait.
    const int next = m_OnMoveEndChangeScreenNo;
    if (m_OnMoveEndChangeDelay != 0) {
      Invoke(m_OnMoveEndChangeDelay, [this, next] { SendTag("PanelWall", "OnScreenButton", next); });
    } else {
      SendTag("PanelWall", "OnScreenButton", next);
    }
  }
  if (m_OnMoveEndSendMessageObj) {
    if (m_OnMoveEndSendMessageDelay != 0) {
      Invoke(m_OnMoveEndSendMessageDelay, [this] { SendTag(m_OnMoveEndSendTag, m_OnMoveEndSendMessage); });
    } else {
      SendTag(m_OnMoveEndSendTag, m_OnMoveEndSendMessage);
    }
  }
  // This message has no delay of its own, so it overtakes the first one when that one waits.
  if (m_OnMoveEndSendMessageObj2) SendTag(m_OnMoveEndSendTag2, m_OnMoveEndSendMessage2);
  // A screen without any arrow keeps input locked: it is a stop on a scripted path
  // that a timed change, a switch or a message moves on from.
  if (m_LeftScreenNo != 0 || m_RightScreenNo != 0 || m_BackScreenNo != 0) AC::onMoveLock = false;
  // At most one of these three sends happens. A first option that is on but whose events are not
  // all set still lets the second one be tried, and the arrows appear only when neither switch
  // applies.
  if (m_OnSwitchScreen && CheckSwitchScreenEvent()) {
    SendTag("PanelWall", "OnScreenButton", m_OnSwitchScreenNo);
  } else if (m_OnSwitchScreenBeforeEvent && CheckSwitchScreenBeforeEvent()) {
    SendTag("PanelWall", "OnScreenButton", m_OnSwitchBeforeEventScreenNo);
  } else {
    SendTag("PanelWall", "DispMoveButton");
  }
}

// Optional numbers are reported only under the flag that makes the run-time code use them, so
// leftovers of a disabled option do not count as links. Keep these conditions in step with Start
// and MoveEndKyotsuProc. The arrow targets are reported without a test, 0 included.
void ScreenController::ListLinks(eng::ContentLinks& out) const {
  out.Names("m_LeftScreenNo", "screen", m_LeftScreenNo);
  out.Names("m_RightScreenNo", "screen", m_RightScreenNo);
  out.Names("m_BackScreenNo", "screen", m_BackScreenNo);
  if (m_OnEventBack) out.Names("m_EventBackScreenNo", "screen", m_EventBackScreenNo);
  if (m_OnMoveEndChangeScreen) out.Names("m_OnMoveEndChangeScreenNo", "screen", m_OnMoveEndChangeScreenNo);
  if (m_OnSwitchScreen) out.Names("m_OnSwitchScreenNo", "screen", m_OnSwitchScreenNo);
  if (m_OnSwitchScreenBeforeEvent) out.Names("m_OnSwitchBeforeEventScreenNo", "screen", m_OnSwitchBeforeEventScreenNo);
  for (int no : m_IgnoreMoveCameraScreen) out.Names("m_IgnoreMoveCameraScreen", "screen", no);
  if (m_OnSaveEvent) out.Names("m_SaveEventNo", link::kEventSet, m_SaveEventNo);
  if (m_OnEventBack) out.Names("m_EventNo", link::kEventRead, m_EventNo);
  if (m_OnSwitchScreen) out.NamesAll("m_OnSwitchEventNo", link::kEventRead, m_OnSwitchEventNo);
  if (m_OnSwitchScreenBeforeEvent) out.NamesAll("m_OnSwitchBeforeEventNo", link::kEventRead, m_OnSwitchBeforeEventNo);
  if (m_OnBackSendMessage) out.SendToTag("m_BackSendMessage", m_BackSendTag, m_BackSendMessage);
  if (m_OnMoveStartSendMessageObj)
    out.SendToTag("m_OnMoveStartSendMessage", m_OnMoveStartSendTag, m_OnMoveStartSendMessage);
  if (m_OnMoveEndSendMessageObj) out.SendToTag("m_OnMoveEndSendMessage", m_OnMoveEndSendTag, m_OnMoveEndSendMessage);
  if (m_OnMoveEndSendMessageObj2)
    out.SendToTag("m_OnMoveEndSendMessage2", m_OnMoveEndSendTag2, m_OnMoveEndSendMessage2);
}

}  // namespace game
