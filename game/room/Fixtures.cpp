/*
 * Moves the room's fixtures between poses. The drawer, the hinged door and the sliding panel share
 * one pattern: OnCreate records the closed pose, SetInitProc derives m_OnOpen from an event and
 * snaps to the matching pose, and the open and close handlers flip m_OnOpen, play a sound and
 * start a tween. Their OpenState and CloseState handlers snap the pose without touching m_OnOpen,
 * so RestoreState can go back to the real state. The turning part is instead stepped by Update
 * while it ticks, and the final door ends the game when its tween completes.
 */
#include "game/room/Fixtures.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/ContentLinks.h"
#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "game/core/GameHelpers.h"
#include "game/core/LinkKinds.h"

namespace eng {
// Gives the enum values their text names. A specialisation must be declared before the first use
// that would instantiate it, so both stand ahead of the StaticType functions that register Type.
template <>
struct EnumNames<game::HikidashiController::OpenDirection> {
  using D = game::HikidashiController::OpenDirection;
  static constexpr std::pair<const char*, D> items[] = {{"x", D::x}, {"y", D::y}, {"z", D::z}};
};
template <>
struct EnumNames<game::KaitenController::OpenDirection> {
  using D = game::KaitenController::OpenDirection;
  static constexpr std::pair<const char*, D> items[] = {{"up", D::up},     {"down", D::down},
                                                        {"left", D::left}, {"right", D::right},
                                                        {"forward", D::forward}, {"back", D::back}};
};
}  // namespace eng

namespace game {

namespace {

// Brings each angle into one common range, so a closed pose read back from an object has a uniform
// form before it is stored.
eng::Vec3 Wrap360(const eng::Vec3& e) { return {eng::WrapDegrees(e.x), eng::WrapDegrees(e.y), eng::WrapDegrees(e.z)}; }

void Sound(const eng::Component& from, std::string_view name) { from.SendTag("AudioMixerController", name); }

void Jump(eng::Object* o, const eng::Vec3& pos) { helpers::SetLocalPos(o, pos); }

// Sets the rotation at once, without a tween. A null object is skipped, so callers can pass an
// unset reference straight from get().
void JumpRot(eng::Object* o, const eng::Vec3& euler) {
  if (o) o->SetLocalEulerAngles(euler);
}

}  // namespace

// --- drawer ---------------------------------------------------------------------------

const eng::TypeInfo& HikidashiController::StaticType() {
  using H = HikidashiController;
  static const eng::TypeInfo t = eng::MakeType<H>(
      "HikidashiController",
      {ENG_MSG(H, SetInitProc), ENG_MSG(H, OpenHikidashi), ENG_MSG(H, CloseHikidashi), ENG_MSG(H, OpenStateHikidashi),
       ENG_MSG(H, CloseStateHikidashi), ENG_MSG(H, RestoreStateHikidashi)},
      {ENG_FIELD(H, Type), ENG_FIELD(H, m_MoveDistance), ENG_FIELD(H, m_OpenTime), ENG_FIELD(H, m_CloseTime),
       ENG_FIELD(H, m_OnOpenEvent), ENG_FIELD(H, m_EventNo)});
  return t;
}

void HikidashiController::OnCreate() {
  m_PosBK = object().localPosition();
  m_OpenPos = m_PosBK;
  switch (Type) {
    case OpenDirection::x: m_OpenPos.x += m_MoveDistance; break;
    case OpenDirection::y: m_OpenPos.y += m_MoveDistance; break;
    default: m_OpenPos.z += m_MoveDistance; break;
  }
}

void HikidashiController::SetInitProc() {
  // The event is looked up only when m_OnOpenEvent is set; without it the drawer starts closed
  // whatever m_EventNo holds.
  m_OnOpen = m_OnOpenEvent && helpers::IsEventSet(*this, "m_EventNo", m_EventNo);
  object().SetLocalPosition(m_OnOpen ? m_OpenPos : m_PosBK);
}

void HikidashiController::OpenHikidashi() {
  // A repeated message while open, or still sliding open, is ignored, so the sound and the tween
  // are not started twice.
  if (m_OnOpen) return;
  m_OnOpen = true;
  Sound(*this, "PlayOpenHikidashiSound");
  eng::tween::LocalMove(&object(), m_OpenPos, m_OpenTime);
}

void HikidashiController::CloseHikidashi() {
  if (!m_OnOpen) return;
  // Flipped before the tween ends: m_OnOpen tells where the drawer is heading, not where it is at
  // this moment.
  m_OnOpen = false;
  Sound(*this, "PlayOpenHikidashiSound");
  eng::tween::LocalMove(&object(), m_PosBK, m_CloseTime);
}

// Shows the open pose for a while only; m_OnOpen keeps its value, and RestoreStateHikidashi uses
// it to put the drawer back.
void HikidashiController::OpenStateHikidashi() { object().SetLocalPosition(m_OpenPos); }
void HikidashiController::CloseStateHikidashi() { object().SetLocalPosition(m_PosBK); }
void HikidashiController::RestoreStateHikidashi() { object().SetLocalPosition(m_OnOpen ? m_OpenPos : m_PosBK); }

// --- hinged door -----------------------------------------------------------------------

const eng::TypeInfo& HirakiController::StaticType() {
  using H = HirakiController;
  static const eng::TypeInfo t = eng::MakeType<H>(
      "HirakiController",
      {ENG_MSG(H, SetInitProc), ENG_MSG(H, OpenHiraki), ENG_MSG(H, CloseHiraki), ENG_MSG(H, OpenStateHiraki),
       ENG_MSG(H, CloseStateHiraki), ENG_MSG(H, RestoreStateHiraki)},
      {ENG_FIELD(H, m_Hiraki1Obj), ENG_FIELD(H, m_Hiraki2Obj), ENG_FIELD(H, m_OnDoubleHiraki),
       ENG_FIELD(H, m_OpenAngle1), ENG_FIELD(H, m_OpenAngle2), ENG_FIELD(H, m_OpenTime), ENG_FIELD(H, m_OnOpenEvent),
       ENG_FIELD(H, m_EventNo), ENG_FIELD(H, m_OnSound), ENG_FIELD(H, m_SoundName)});
  return t;
}

// The closed angles are read from the leaves as placed, so this must come before any handler turns
// them. A leaf that is not set is skipped and its stored angles stay as they were.
void HirakiController::OnCreate() {
  if (auto* l = m_Hiraki1Obj.get()) m_HirakiRotationBK1 = Wrap360(l->localEulerAngles());
  if (auto* l = m_Hiraki2Obj.get()) m_HirakiRotationBK2 = Wrap360(l->localEulerAngles());
}

// The game:: prefix is needed: inside the class the plain name would find this method instead of
// the free function. m_SoundName counts only when m_OnSound is set.
void HirakiController::Sound() { game::Sound(*this, m_OnSound ? std::string_view(m_SoundName) : "PlayOpenHirakidoSound"); }

void HirakiController::SetInitProc() {
  // The pose is snapped and m_OnOpen set together on both branches, so a later OpenHiraki or
  // CloseHiraki starts from a matching state.
  if (m_OnOpenEvent && helpers::IsEventSet(*this, "m_EventNo", m_EventNo)) {
    OpenStateHiraki();
    m_OnOpen = true;
  } else {
    CloseStateHiraki();
    m_OnOpen = false;
  }
}

void HirakiController::OpenStateHiraki() {
  JumpRot(m_Hiraki1Obj.get(), m_OpenAngle1);
  // The second leaf moves only when m_OnDoubleHiraki is set, even if m_Hiraki2Obj refers to an
  // object; the other handlers keep the same rule.
  if (m_OnDoubleHiraki) JumpRot(m_Hiraki2Obj.get(), m_OpenAngle2);
}

void HirakiController::CloseStateHiraki() {
  JumpRot(m_Hiraki1Obj.get(), m_HirakiRotationBK1);
  if (m_OnDoubleHiraki) JumpRot(m_Hiraki2Obj.get(), m_HirakiRotationBK2);
}

void HirakiController::RestoreStateHiraki() {
  if (m_OnOpen)
    OpenStateHiraki();
  else
    CloseStateHiraki();
}

// m_OpenAngle1 and m_OpenAngle2 are target angles, not amounts added to the closed pose;
// OpenStateHiraki snaps to the same values, so both ways of opening end alike.
void HirakiController::OpenHiraki() {
  if (m_OnOpen) return;
  m_OnOpen = true;
  Sound();
  if (auto* l = m_Hiraki1Obj.get()) eng::tween::Rotate(l, m_OpenAngle1, m_OpenTime);
  if (m_OnDoubleHiraki)
    if (auto* l = m_Hiraki2Obj.get()) eng::tween::Rotate(l, m_OpenAngle2, m_OpenTime);
}

void HirakiController::CloseHiraki() {
  if (!m_OnOpen) return;
  m_OnOpen = false;
  Sound();
  // Closing also takes m_OpenTime; the door has one duration for both directions.
  if (auto* l = m_Hiraki1Obj.get()) eng::tween::Rotate(l, m_HirakiRotationBK1, m_OpenTime);
  if (m_OnDoubleHiraki)
    if (auto* l = m_Hiraki2Obj.get()) eng::tween::Rotate(l, m_HirakiRotationBK2, m_OpenTime);
}

// --- sliding panel -----------------------------------------------------------------------

const eng::TypeInfo& ShojiController::StaticType() {
  using S = ShojiController;
  static const eng::TypeInfo t = eng::MakeType<S>(
      "ShojiController",
      {ENG_MSG(S, SetInitProc), ENG_MSG(S, OpenShoji), eng::Msg<&S::CloseShoji>("CloseHikidashi"),
       ENG_MSG(S, OpenStateShoji), ENG_MSG(S, CloseStateShoji), ENG_MSG(S, RestoreStateShoji)},
      {ENG_FIELD(S, m_Shoji1Obj), ENG_FIELD(S, m_Shoji2Obj), ENG_FIELD(S, m_OnDoubleShoji), ENG_FIELD(S, m_OpenPos1),
       ENG_FIELD(S, m_OpenPos2), ENG_FIELD(S, m_OpenTime), ENG_FIELD(S, m_CloseTime), ENG_FIELD(S, m_OnOpenSendMessage),
       ENG_FIELD(S, m_OpenSendMessageTag), ENG_FIELD(S, m_OpenSendMessage), ENG_FIELD(S, m_OnOpenEvent),
       ENG_FIELD(S, m_EventNo)});
  return t;
}

// Records the closed positions that CloseStateShoji and CloseShoji return to. The open positions
// come from fields as full local positions, not as distances from these.
void ShojiController::OnCreate() {
  if (auto* p = m_Shoji1Obj.get()) m_Pos1BK = p->localPosition();
  if (auto* p = m_Shoji2Obj.get()) m_Pos2BK = p->localPosition();
}

void ShojiController::SetInitProc() {
  if (m_OnOpenEvent && helpers::IsEventSet(*this, "m_EventNo", m_EventNo)) {
    OpenStateShoji();
    m_OnOpen = true;
  } else {
    CloseStateShoji();
    m_OnOpen = false;
  }
}

void ShojiController::OpenStateShoji() {
  Jump(m_Shoji1Obj.get(), m_OpenPos1);
  if (m_OnDoubleShoji) Jump(m_Shoji2Obj.get(), m_OpenPos2);
}

void ShojiController::CloseStateShoji() {
  Jump(m_Shoji1Obj.get(), m_Pos1BK);
  if (m_OnDoubleShoji) Jump(m_Shoji2Obj.get(), m_Pos2BK);
}

void ShojiController::RestoreStateShoji() {
  if (m_OnOpen)
    OpenStateShoji();
  else
    CloseStateShoji();
}

void ShojiController::OpenShoji() {
  if (m_OnOpen) return;
  m_OnOpen = true;
  game::Sound(*this, "PlayOpenShojiSound");
  if (auto* p = m_Shoji1Obj.get()) {
    // Only the first panel's tween carries the completion step, so a double panel sends the
    // message once. It goes out after the slide, and not at all when the first panel is unset;
    // SetInitProc and OpenStateShoji snap without sending it.
    eng::tween::LocalMove(p, m_OpenPos1, m_OpenTime).SetOwner(this).OnComplete([this] {
      if (m_OnOpenSendMessage) SendTag(m_OpenSendMessageTag, m_OpenSendMessage);
    });
  }
  if (m_OnDoubleShoji)
    if (auto* p = m_Shoji2Obj.get()) eng::tween::LocalMove(p, m_OpenPos2, m_OpenTime);
}

void ShojiController::CloseShoji() {
  if (!m_OnOpen) return;
  m_OnOpen = false;
  game::Sound(*this, "PlayOpenShojiSound");
  if (auto* p = m_Shoji1Obj.get()) eng::tween::LocalMove(p, m_Pos1BK, m_CloseTime);
  if (m_OnDoubleShoji)
    if (auto* p = m_Shoji2Obj.get()) eng::tween::LocalMove(p, m_Pos2BK, m_CloseTime);
}

// --- turning part ------------------------------------------------------------------------

const eng::TypeInfo& KaitenController::StaticType() {
  using K = KaitenController;
  static const eng::TypeInfo t = eng::MakeType<K>(
      "KaitenController", {ENG_MSG(K, SetInitProc), ENG_MSG(K, InitProc)},
      {ENG_FIELD(K, m_KaitenGridObj), ENG_FIELD(K, Type), ENG_FIELD(K, m_KaitenKakudo), ENG_FIELD(K, m_Sokudo)});
  return t;
}

// Turns the chosen direction into a unit axis for TurnBy and records the starting pose for
// SetInitProc. Opposite directions share a line but reverse the sense of the turn.
void KaitenController::OnCreate() {
  switch (Type) {
    case OpenDirection::up: m_Direction = {0, 1, 0}; break;
    case OpenDirection::down: m_Direction = {0, -1, 0}; break;
    case OpenDirection::left: m_Direction = {-1, 0, 0}; break;
    case OpenDirection::right: m_Direction = {1, 0, 0}; break;
    case OpenDirection::forward: m_Direction = {0, 0, 1}; break;
    case OpenDirection::back: m_Direction = {0, 0, -1}; break;
  }
  m_PosBK = object().localPosition();
  m_RotateBK = object().localRotation();
  m_OnTurn = false;
}

// Stops a running turn and puts the object back to its starting position and rotation. Both are
// needed, since a turn about an outside pivot changes the position too.
void KaitenController::SetInitProc() {
  m_OnTurn = false;
  SetTicking(false);
  object().SetLocalPosition(m_PosBK);
  object().SetLocalRotation(m_RotateBK);
}

// Stops the turn but leaves the object at the angle it has reached, unlike SetInitProc. The
// completion callback is not run.
void KaitenController::InitProc() {
  m_OnTurn = false;
  SetTicking(false);
}

// Starts one turn of m_KaitenKakudo degrees from the current pose, so successive calls add up. The
// callback may be empty; otherwise Update runs it when the turn is complete.
void KaitenController::Kaiten(onKaitenComplete callback) {
  m_KaitenCallback = std::move(callback);
  game::Sound(*this, "PlayButtonTapSound");
  m_Angle = 0;
  m_OnTurn = true;
  SetTicking(true);
}

void KaitenController::TurnBy(float degrees) {
  // About the axis through the pivot's local position, read as a point of the world.
  const eng::Vec3 pivot = m_KaitenGridObj.get() ? m_KaitenGridObj.get()->localPosition() : object().position();
  // The position swings round the pivot and the rotation follows by the same amount. With the
  // pivot at the origin, an object at (1,0,0) turned 90 degrees about up lands at (0,0,-1).
  // Without a pivot object the offset is zero and it turns on the spot.
  const eng::Quat r = glm::angleAxis(glm::radians(degrees), m_Direction);
  object().SetPosition(pivot + r * (object().position() - pivot));
  // Normalised at every step because the small turns are multiplied up and rounding would slowly
  // distort the quaternion.
  object().SetRotation(glm::normalize(r * object().rotation()));
}

void KaitenController::Update(float dt) {
  if (!m_OnTurn) return;
  m_ZenkaiAngle = m_Angle;
  // m_Sokudo is whole turns per second, so the turn lasts about 1 / m_Sokudo seconds whatever the
  // angle. With 90 degrees, m_Sokudo 2 and dt 0.2 the step is 36 degrees.
  const float step = m_KaitenKakudo * dt * m_Sokudo;
  m_Angle += step;
  m_AngleZoukabun = step;
  if (m_Angle >= m_KaitenKakudo) {
    m_OnTurn = false;
    SetTicking(false);
    // Turns only by what is left, so the total is m_KaitenKakudo at any frame rate. In the example
    // m_Angle goes 36, 72, 108; the last frame starts from 72 and turns 18 degrees, not 36.
    TurnBy(m_KaitenKakudo - m_ZenkaiAngle);
    if (m_KaitenCallback) {
      // Moved out and cleared before the call, so the callback may start another turn with Kaiten
      // without its new callback being wiped afterwards.
      auto cb = std::move(m_KaitenCallback);
      m_KaitenCallback = nullptr;
      cb();
    }
    return;
  }
  TurnBy(step);
}

// --- final door ---------------------------------------------------------------------------

const eng::TypeInfo& LastDoor::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<LastDoor>(
      "LastDoor", {ENG_MSG(LastDoor, OpenTobira)}, {ENG_FIELD(LastDoor, m_OpenAngle), ENG_FIELD(LastDoor, m_OpenTime)});
  return t;
}

// Takes the menu button, the move buttons and the item slots away before the door starts to turn,
// then reports the game as cleared when the turn is complete.
void LastDoor::OpenTobira() {
  SendTag("UIController", "UnDispMenuButton");
  SendTag("PanelWall", "UnDispMoveButton");
  SendTag("ItemController", "SetActiveItemSlot", eng::Arg(false));
  game::Sound(*this, "PlayOpenDoorSound");
  eng::tween::Rotate(&object(), m_OpenAngle, m_OpenTime).SetOwner(this).OnComplete([this] {
    SendTag("UIController", "DispGameClear");
  });
}

void HikidashiController::ListLinks(eng::ContentLinks& out) const {
  // Listed only when m_OnOpenEvent is set, matching SetInitProc, which does not read the event
  // otherwise.
  if (m_OnOpenEvent) out.Names("m_EventNo", link::kEventRead, m_EventNo);
}

void HirakiController::ListLinks(eng::ContentLinks& out) const {
  if (m_OnOpenEvent) out.Names("m_EventNo", link::kEventRead, m_EventNo);
  // Only the custom name is listed; with m_OnSound off, Sound() ignores m_SoundName.
  if (m_OnSound) out.SendToTag("m_SoundName", "AudioMixerController", m_SoundName);
}

void ShojiController::ListLinks(eng::ContentLinks& out) const {
  if (m_OnOpenEvent) out.Names("m_EventNo", link::kEventRead, m_EventNo);
  // Follows the same switch as the completion step in OpenShoji, so an unused tag and message are
  // not reported as a link.
  if (m_OnOpenSendMessage) out.SendToTag("m_OpenSendMessage", m_OpenSendMessageTag, m_OpenSendMessage);
}

}  // namespace game
