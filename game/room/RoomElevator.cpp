// The elevator's story steps: floor buttons, doors, rides and the panel's turns.
#include "engine/Log.h"
#include "engine/MessageBus.h"
#include "engine/Object.h"
#include "engine/Scene3D.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"
#include "game/core/GameHelpers.h"
#include "game/core/StoryNumbers.h"
#include "game/room/RoomController.h"

namespace game {

using AC = ApplicationController;
using F = Const::Floor;

namespace {

// Unlit and lit looks of a floor button; Light writes the matching colour and emission pair to the
// button's material.
constexpr eng::Color kUnlit{0.83137256f, 0.8039216f, 0.6431373f, 1};
constexpr eng::Color kUnlitEmission{0, 0, 0, 1};
constexpr eng::Color kLit{1, 0.95686275f, 0.7058824f, 1};
constexpr eng::Color kLitEmission{0.2f, 0.2f, 0.2f, 1};
// Local x of the left door leaf when open; the right leaf uses the negative. It is an absolute
// position, not an offset from the closed pose.
constexpr float kDoorOpenX = 0.756f;
constexpr float kDoorTime = 0.8f;
constexpr float kRideTime = 3.f;
constexpr float kRiseTime = 1.5f;
// Heights at which car and camera reappear for the second leg of a ride to 3F. The camera sits
// 0.0535 above the car here (-5.7865 against -5.84), the same gap as at the end of the first leg
// (10.0535 against 10, 9.3535 against 9.3). Change one height without the other and the view
// shifts inside the car at the jump.
constexpr float kCarJumpY = -5.84f;
constexpr float kCameraJumpY = -5.7865f;
constexpr float kCamera2FY = 6.15f;
constexpr float kCamera3FY = -3.36f;

void Light(eng::Object* button, bool lit) {
  eng::Material* m = room::MaterialOf(button);
  if (!m) return;
  if (lit) {
    m->SetColor("_Color", kLit);
    m->EnableKeyword("_EMISSION");
    m->SetColor("_EmissionColor", kLitEmission);
  } else {
    m->SetColor("_Color", kUnlit);
    // The emission keyword stays enabled once a button has been lit, so the black emission is what
    // ends the glow.
    m->SetColor("_EmissionColor", kUnlitEmission);
  }
}

// A floor outside F1 to F3 counts as F1, so const_elevator_pos is indexed only with those three
// values.
int FloorIndex(int floor) { return floor < F::F1 || floor > F::F3 ? F::F1 : floor; }

}  // namespace

// Darkens all five buttons first, then lights those of the current floor, so no earlier floor
// stays lit. 1F and 2F have a button in both sets and light the two together; 3F has one only in
// the Last set. An unknown floor leaves everything dark.
void RoomController::SetColorElevatorButton() {
  for (Piece* b : {&m_ElevatorButton1FObj, &m_ElevatorButton2FObj, &m_ElevatorButton1FLastObj,
                   &m_ElevatorButton2FLastObj, &m_ElevatorButton3FLastObj})
    Light(b->get(), false);
  switch (AC::floor) {
    case F::F1:
      Light(m_ElevatorButton1FObj.get(), true);
      Light(m_ElevatorButton1FLastObj.get(), true);
      break;
    case F::F2:
      Light(m_ElevatorButton2FObj.get(), true);
      Light(m_ElevatorButton2FLastObj.get(), true);
      break;
    case F::F3:
      Light(m_ElevatorButton3FLastObj.get(), true);
      break;
    default:
      break;
  }
}

// Shared start of the three floor buttons. AC::floor becomes the destination here, before any
// ride, and Ride, OpenElevatorDoor and SetColorElevatorButton rely on that. `then` runs 0.2 s
// after the press, with or without the button piece.
void RoomController::PressButton(Piece& button, const eng::Vec3& pressedPos, int newFloor,
                                 std::function<void()> then) {
  SendTag("UIController", "StartCinema");
  // Must come before the next line overwrites the floor: floorBK is the only record here of where
  // the ride began, and it later selects the door signal and the first-ride screen.
  floorBK = AC::floor;
  AC::floor = newFloor;
  SetColorElevatorButton();
  SendTag("AudioMixerController", "PlayElevatorSwitchSound");
  eng::Object* b = button.get();
  if (!b) {
    // Without the button piece the story still goes on, just without the press.
    Invoke(0.2f, std::move(then));
    return;
  }
  // The resting position is read before the press moves the button; the second tween returns to
  // it. Two tweens of 0.1 s give the same 0.2 s as the branch above.
  const eng::Vec3 back = b->localPosition();
  auto seq = eng::tween::Sequence(world());
  seq.Append(eng::tween::LocalMove(b, pressedPos, 0.1f));
  seq.Append(eng::tween::LocalMove(b, back, 0.1f));
  seq.SetOwner(this).OnComplete(std::move(then));
}

void RoomController::PushElevator1FButton() {
  // Once the panel's 3F turn is recorded, the Last set of buttons is the one in use, with its own
  // pressed position.
  const bool last = AC::eventInfo[story::kPanelTurned3FEvent];
  PressButton(last ? m_ElevatorButton1FLastObj : m_ElevatorButton1FObj,
              last ? eng::Vec3{-0.0774f, -0.202579f, 0.0447f} : eng::Vec3{0.0781f, -0.202579f, 0.0451f}, F::F1,
              [this] { room::MoveScreen(*this, story::kBackOn1FScreen, 1.f); });
}

void RoomController::PushElevator2FButton() {
  const bool last = AC::eventInfo[story::kPanelTurned3FEvent];
  // `last` is captured, so the callback judges by the button that was pressed, not by the event's
  // state 0.2 s later.
  PressButton(last ? m_ElevatorButton2FLastObj : m_ElevatorButton2FObj,
              last ? eng::Vec3{-0.0785f, -0.074913f, 0.0453f} : eng::Vec3{0.0774f, -0.074687f, 0.0447f}, F::F2,
              [this, last] {
                int screen = story::kBackOn2FScreen;
                // The first-ride screen is shown once: the event is saved as it is chosen, so the
                // next press takes kBackOn2FScreen. Presses on the Last set skip the check.
                if (!last && !AC::eventInfo[story::kFirst2FEvent]) {
                  helpers::SaveEvent(*this, "PushElevator2FButton", story::kFirst2FEvent);
                  screen = story::kFirstRideTo2FScreen;
                }
                room::MoveScreen(*this, screen, 1.f);
              });
}

void RoomController::PushElevator3FButton() {
  PressButton(m_ElevatorButton3FLastObj, {-0.0781f, 0.053204f, 0.0451f}, F::F3, [this] {
    int screen = story::kBackOn3FScreen;
    if (!AC::eventInfo[story::kFirst3FEvent]) {
      helpers::SaveEvent(*this, "PushElevator3FButton", story::kFirst3FEvent);
      // floorBK was set by PressButton just before. A first ride from F1 gets the From1F screen;
      // any other start gets the From2F one.
      screen = floorBK == F::F1 ? story::kFirstRideTo3FFrom1FScreen : story::kFirstRideTo3FFrom2FScreen;
    }
    room::MoveScreen(*this, screen, 1.f);
  });
}

// Places the elevator at rest without animation: doors at their recorded start pose, car at the
// height of AC::floor. Only the car's y changes.
void RoomController::MoveInitElevator() {
  helpers::SetLocalPos(m_ElevatorDoorLObj.get(), m_ElevatorDoorLObj.startPos);
  helpers::SetLocalPos(m_ElevatorDoorRObj.get(), m_ElevatorDoorRObj.startPos);
  if (auto* car = m_ElevatorObj.get())
    car->SetLocalPosition(room::WithY(car, const_elevator_pos[static_cast<std::size_t>(FloorIndex(AC::floor))]));
}

void RoomController::OpenElevatorDoor() {
  std::string_view signal = "PlayElevatorSignalDownSound";
  // The up signal means arrival from below: F3, or F2 when floorBK is F1. Coming from F3 to F2, or
  // arriving at F1, keeps the down signal.
  if (AC::floor == F::F3 || (AC::floor == F::F2 && floorBK == F::F1)) signal = "PlayElevatorSignalUpSound";
  SendTag("AudioMixerController", signal);
  if (auto* l = m_ElevatorDoorLObj.get()) eng::tween::LocalMove(l, room::WithX(l, kDoorOpenX), kDoorTime).SetOwner(this);
  if (auto* r = m_ElevatorDoorRObj.get())
    eng::tween::LocalMove(r, room::WithX(r, -kDoorOpenX), kDoorTime).SetOwner(this);
}

// Sends each leaf back to the x recorded in startPos, which undoes OpenElevatorDoor whatever x the
// leaf has now; y and z stay as they are.
void RoomController::CloseElevatorDoor() {
  SendTag("AudioMixerController", "PlayOpenElevatorDoorSound");
  if (auto* l = m_ElevatorDoorLObj.get())
    eng::tween::LocalMove(l, room::WithX(l, m_ElevatorDoorLObj.startPos.x), kDoorTime).SetOwner(this);
  if (auto* r = m_ElevatorDoorRObj.get())
    eng::tween::LocalMove(r, room::WithX(r, m_ElevatorDoorRObj.startPos.x), kDoorTime).SetOwner(this);
}

// Moves car and camera in parallel, then requests `screen` 1 s after the car stops. Without `jump`
// the car goes straight to the destination height in 3 s and carTo is ignored. With it, both
// travel 3 s to carTo and cameraTo, are set to the low jump heights, and rise for 1.5 s to their
// final heights. AC::floor must already be the destination.
void RoomController::Ride(float carTo, float cameraTo, bool jump, int screen) {
  SendTag("AudioMixerController", "PlayMoveElevatorSound");
  const float floorY = const_elevator_pos[static_cast<std::size_t>(FloorIndex(AC::floor))];
  eng::Object* car = m_ElevatorObj.get();
  eng::Object* cam = MainCamera();
  if (cam) {
    // The camera rides along: it follows the car's heights with its own offsets.
    auto seq = eng::tween::Sequence(world());
    // This target takes the camera's x and z when the sequence is built; the jump callback below
    // reads them when it runs.
    seq.Append(eng::tween::LocalMove(cam, room::WithY(cam, cameraTo), kRideTime));
    if (jump) {
      seq.AppendCallback([cam] { cam->SetLocalPosition(room::WithY(cam, kCameraJumpY)); });
      seq.Append(eng::tween::LocalMove(cam, room::WithY(cam, kCamera3FY), kRiseTime));
    }
    seq.SetOwner(this);
  }
  if (!car) {
    // Without a car the screen still comes at the usual moment: 3 + 1 = 4 s for a plain ride, 3 +
    // 1.5 + 1 = 5.5 s with a jump.
    room::MoveScreen(*this, screen, (jump ? kRideTime + kRiseTime : kRideTime) + 1.f);
    return;
  }
  auto seq = eng::tween::Sequence(world());
  seq.Append(eng::tween::LocalMove(car, room::WithY(car, jump ? carTo : floorY), kRideTime));
  if (jump) {
    seq.AppendCallback([car] { car->SetLocalPosition(room::WithY(car, kCarJumpY)); });
    seq.Append(eng::tween::LocalMove(car, room::WithY(car, floorY), kRiseTime));
  }
  seq.SetOwner(this).OnComplete([this, screen] { room::MoveScreen(*this, screen, 1.f); });
}

// The 0 is never used, since without a jump the car's target comes from const_elevator_pos.
void RoomController::MoveElevator1FTo2F() { Ride(0, kCamera2FY, false, story::kRideTo2FEndScreen); }
void RoomController::MoveElevator1FTo3F() { Ride(10.f, 10.0535f, true, story::kRide1FTo3FEndScreen); }
void RoomController::MoveElevator2FTo3F() { Ride(9.3f, 9.3535f, true, story::kRide2FTo3FEndScreen); }

void RoomController::TurnElevatorPanelTo2F() {
  SendTag("AudioMixerController", "PlayTurnElevatorPanelSound");
  eng::Object* panel = m_ElevatorPanelObj.get();
  if (!panel) {
    // The wait equals the 1 s turn plus the 0.5 s pause of the normal path, so the story keeps its
    // pace without the panel.
    room::MoveScreen(*this, story::kPanelTurned2FScreen, 1.5f);
    return;
  }
  eng::tween::Rotate(panel, {0, 120, 0}, 1.f).SetOwner(this).OnComplete([this] {
    room::MoveScreen(*this, story::kPanelTurned2FScreen, 0.5f);
  });
}

void RoomController::TurnElevatorPanelTo3F() {
  SendTag("AudioMixerController", "PlayTurnElevatorPanelSound");
  // Chosen before the turn starts and captured, so the screen fits the floor the player was on at
  // the call. Any floor but F1 takes the 2F screen.
  const int screen = AC::floor == F::F1 ? story::kPanel3F1FScreen : story::kPanel3F2FScreen;
  eng::Object* panel = m_ElevatorPanelObj.get();
  if (!panel) {
    room::MoveScreen(*this, screen, 1.5f);
    return;
  }
  eng::tween::Rotate(panel, {0, 240, 0}, 1.f).SetOwner(this).OnComplete([this, screen] {
    room::MoveScreen(*this, screen, 0.5f);
  });
}

// Each of the three eyes has its own story event, saved before its lamp object is switched on.
void RoomController::DispUchuHikoshiBlueEye() {
  helpers::SaveEvent(*this, "DispUchuHikoshiBlueEye", story::kBlueEyeEvent);
  SendTag("AudioMixerController", "PlayLampOnSound");
  helpers::SetActive(m_UchuHikoshiBlueEyeObj.get(), true);
}

void RoomController::DispUchuHikoshiYellowEye() {
  helpers::SaveEvent(*this, "DispUchuHikoshiYellowEye", story::kYellowEyeEvent);
  SendTag("AudioMixerController", "PlayLampOnSound");
  helpers::SetActive(m_UchuHikoshiYellowEyeObj.get(), true);
}

void RoomController::DispUchuHikoshiRedEye() {
  helpers::SaveEvent(*this, "DispUchuHikoshiRedEye", story::kRedEyeEvent);
  SendTag("AudioMixerController", "PlayLampOnSound");
  helpers::SetActive(m_UchuHikoshiRedEyeObj.get(), true);
}

}  // namespace game
