#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace game {

/// A drawer sliding along one local axis. Restored from its event at room set-up
/// ("SetInitProc"); opened and closed by "OpenHikidashi" / "CloseHikidashi" (each a
/// no-op when already there); the hint boards jump it with "OpenStateHikidashi" /
/// "CloseStateHikidashi" and put back the player's state with "RestoreStateHikidashi".
/// Opening never records an event: the sender does.
class HikidashiController : public eng::Component {
  ENG_COMPONENT(HikidashiController, eng::Component)
 public:
  enum class OpenDirection { x = 0, y = 1, z = 2 };
  /// Local axis of the slide (content: "x", "y", "z").
  OpenDirection Type = OpenDirection::x;
  /// Slide distance along that axis; its sign gives the direction.
  float m_MoveDistance = 0;
  /// Seconds of the open and close slides.
  float m_OpenTime = 1;
  float m_CloseTime = 1;
  /// Open at set-up when event m_EventNo is set.
  bool m_OnOpenEvent = false;
  int m_EventNo = 0;

  eng::Vec3 m_OpenPos{0, 0, 0};
  eng::Vec3 m_PosBK{0, 0, 0};
  bool m_OnOpen = false;

  /// Records the closed pose and works out the open one.
  void OnCreate() override;
  void ListLinks(eng::ContentLinks& out) const override;
  void SetInitProc();
  void OpenHikidashi();
  void CloseHikidashi();
  void OpenStateHikidashi();
  void CloseStateHikidashi();
  void RestoreStateHikidashi();
};

/// A hinged door of one or two leaves; the same protocol as the drawer with "Hiraki".
class HirakiController : public eng::Component {
  ENG_COMPONENT(HirakiController, eng::Component)
 public:
  eng::ObjectRef m_Hiraki1Obj, m_Hiraki2Obj;
  bool m_OnDoubleHiraki = false;
  /// Open rotation of each leaf, Euler degrees (local for the state jumps).
  eng::Vec3 m_OpenAngle1{0, 0, 0};
  eng::Vec3 m_OpenAngle2{0, 0, 0};
  /// Seconds of both the opening and the closing turn.
  float m_OpenTime = 1;
  bool m_OnOpenEvent = false;
  int m_EventNo = 0;
  /// Sound message to "AudioMixerController" instead of "PlayOpenHirakidoSound".
  bool m_OnSound = false;
  std::string m_SoundName;

  eng::Vec3 m_HirakiRotationBK1{0, 0, 0};
  eng::Vec3 m_HirakiRotationBK2{0, 0, 0};
  bool m_OnOpen = false;

  void OnCreate() override;
  void ListLinks(eng::ContentLinks& out) const override;
  void SetInitProc();
  void OpenHiraki();
  void CloseHiraki();
  void OpenStateHiraki();
  void CloseStateHiraki();
  void RestoreStateHiraki();

 private:
  void Sound();
};

/// A sliding panel of one or two panels; the same protocol (its close message is
/// "CloseHikidashi"). Optionally sends a message when panel 1 has slid open.
class ShojiController : public eng::Component {
  ENG_COMPONENT(ShojiController, eng::Component)
 public:
  eng::ObjectRef m_Shoji1Obj, m_Shoji2Obj;
  bool m_OnDoubleShoji = false;
  eng::Vec3 m_OpenPos1{0, 0, 0};
  eng::Vec3 m_OpenPos2{0, 0, 0};
  float m_OpenTime = 1;
  float m_CloseTime = 1;
  bool m_OnOpenSendMessage = false;
  std::string m_OpenSendMessageTag;
  std::string m_OpenSendMessage;
  bool m_OnOpenEvent = false;
  int m_EventNo = 0;

  eng::Vec3 m_Pos1BK{0, 0, 0};
  eng::Vec3 m_Pos2BK{0, 0, 0};
  bool m_OnOpen = false;

  void OnCreate() override;
  void ListLinks(eng::ContentLinks& out) const override;
  void SetInitProc();
  void OpenShoji();
  void CloseShoji();
  void OpenStateShoji();
  void CloseStateShoji();
  void RestoreStateShoji();
};

/// A part that turns by m_KaitenKakudo degrees about an axis through a pivot, at
/// m_KaitenKakudo × m_Sokudo degrees per second, ending exactly at its angle; started
/// only by a caller that gives the completion callback (Kaiten).
class KaitenController : public eng::Component {
  ENG_COMPONENT(KaitenController, eng::Component)
 public:
  using onKaitenComplete = std::function<void()>;
  enum class OpenDirection { up = 0, down = 1, left = 2, right = 3, forward = 4, back = 5 };
  /// Pivot object; its local position is taken as a point of the world.
  eng::ObjectRef m_KaitenGridObj;
  OpenDirection Type = OpenDirection::up;
  /// Angle of one turn, degrees.
  float m_KaitenKakudo = 90;
  /// Speed factor: one turn lasts 1 / m_Sokudo seconds.
  float m_Sokudo = 1;

  eng::Vec3 m_Direction{0, 1, 0};
  eng::Vec3 m_PosBK{0, 0, 0};
  eng::Quat m_RotateBK{1, 0, 0, 0};
  bool m_OnTurn = false;
  float m_ZenkaiAngle = 0, m_Angle = 0, m_AngleZoukabun = 0;
  onKaitenComplete m_KaitenCallback;

  void OnCreate() override;
  void Update(float dt) override;
  void SetInitProc();
  void InitProc();
  /// Starts a turn; `callback` is called once when it ends.
  void Kaiten(onKaitenComplete callback);

 private:
  void TurnBy(float degrees);
};

/// The final door: hides the play buttons, turns open (world rotation) in m_OpenTime
/// seconds and then hands over to the clear screen. Message: OpenTobira.
class LastDoor : public eng::Component {
  ENG_COMPONENT(LastDoor, eng::Component)
 public:
  eng::Vec3 m_OpenAngle{0, 0, 0};
  float m_OpenTime = 3;
  void OpenTobira();
};

}  // namespace game
