#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "engine/Tween.h"
#include "game/room/RoomPiece.h"

namespace game {

/// One object that shows an item set into a fixture, shown while event `eventNo` is set.
struct SetItemInfo {
  int eventNo = 0;
  eng::ObjectRef setItemObj;
};

/// The scenario's memory in the scene, on the room root "/RoomController" (tag
/// "RoomController"). At creation it finds every named piece it animates below the
/// room root and records their start poses; "SetRoom" rebuilds the whole room from
/// the event flags, item states and riddle answers; the other messages are the story
/// steps of the elevator, the projector and the escape.
///
/// Messages (no argument unless noted):
///   room: SetRoom, UnDispGetItemObj (int item), DispSetItemObj (int event),
///     UnDispSetItemObj (int event), DispBoenkyoObj, UnDispBoenkyoObj,
///     SetPosShikakeBook, SetClearObject, InitProc;
///   elevator: PushElevator1FButton, PushElevator2FButton, PushElevator3FButton,
///     MoveInitElevator, MoveElevator, OpenElevatorDoor, CloseElevatorDoor,
///     MoveElevator1FTo2F, MoveElevator1FTo3F, MoveElevator2FTo3F,
///     TurnElevatorPanelTo2F, TurnElevatorPanelTo3F, DispUchuHikoshiBlueEye,
///     DispUchuHikoshiYellowEye, DispUchuHikoshiRedEye;
///   case and projector: UseSeizaCaseKey, DispSeizaParts (string position),
///     UnDispSeizaParts (string position), SageruSeizaParts, ToeiWakusei,
///     ToeiWakuseiShuryo, ToeiSeiza, ToeiSeizaShuryo, DispSeizaHint,
///     HintStartProjectorState, HintUnDispProjectorState, HintEndProjectorState,
///     HintToeiWakuseiState, HintToeiSeizaState, HintDispSeizaAquarius,
///     HintDispSeizaAries, HintDispSeizaScorpio, HintDispSeizaVirgo;
///   escape: SetShikakeBook, TurnHondana, UseSpana, OpenRocketOkimonoFuta, UseStarKey,
///     UseUSB, OpenDoor3F, DispDonutsBoxButton, UnDispDonutsBoxButton,
///     OpenDonutsBoxFuta, OpenMoonKazariFuta, SetTaiyoBoxButton1kome,
///     SetTaiyoBoxButton2kome, MoveTrainTobiraRSlide, UseLastKey, OpenTrainTobira,
///     NoruTrain, HasshaTrain, EscapeRoom.
///
/// A missing piece is logged with its path when the controller is created; every
/// step then leaves that piece alone. Every timed step belongs to this controller.
class RoomController : public eng::Component {
  ENG_COMPONENT(RoomController, eng::Component)
 public:
  using Piece = room::RoomPiece;

  // --- scene settings --------------------------------------------------------------
  /// Pickup object of each item in the room, by item number; empty entries are fine.
  std::vector<eng::ObjectRef> m_GetItemObj;
  /// The set-item list as content writes it: two lists of the same length, entry i
  /// of both making one SetItemInfo (content cannot write a list of records).
  std::vector<int> m_SetItemEventNo;
  std::vector<eng::ObjectRef> m_SetItemObj;
  /// The telescope view object, shown only on the telescope screen.
  eng::ObjectRef m_BoenkyoObj;

  /// Objects that show an item set into a fixture (built from the two lists above).
  std::vector<SetItemInfo> setItemInfo;

  // --- constants ---------------------------------------------------------------------
  /// Local y of the car on F1, F2, F3.
  static constexpr std::array<float, 3> const_elevator_pos{0.9964824f, 6.108f, -3.414f};
  /// Depth (local z) of the case positions 0 to 4.
  static constexpr std::array<float, 5> m_SeizaPosZ{-1.498084f, -1.865545f, -2.416736f, -2.784196f, -3.151657f};
  /// Block height in the case, and after the case is lowered.
  static constexpr float m_SeizaPosY = 0.7201915f;
  static constexpr float m_SeizaSagetaPosY = 0.6114477f;
  /// Local x of every block.
  static constexpr float kSeizaPosX = 3.320567f;

  // --- state -------------------------------------------------------------------------
  /// The floor before the latest elevator button press (Const::Floor).
  int floorBK = 0;
  /// The planet or the constellation projection is running (process-wide).
  static inline bool m_OnToeiPlanet = false;
  static inline bool m_OnToeiSeiza = false;

  // --- pieces, found below the room root at creation ---------------------------------
  Piece m_ItemCameraGrp;
  Piece m_ElevatorObj, m_ElevatorDoorLObj, m_ElevatorDoorRObj;
  Piece m_ElevatorDoorUgokanaiLObj, m_ElevatorDoorUgokanaiRObj;
  Piece m_ElevatorPanelObj;
  Piece m_ElevatorButton1FObj, m_ElevatorButton2FObj;
  Piece m_ElevatorButton1FLastObj, m_ElevatorButton2FLastObj, m_ElevatorButton3FLastObj;
  Piece m_AnimeStarKeyObj;
  Piece m_UchuHikoshiBlueEyeObj, m_UchuHikoshiYellowEyeObj, m_UchuHikoshiRedEyeObj;
  Piece m_AnimeItemCaseKeyObj;
  std::array<Piece, 5> m_SeizaParts;
  Piece m_HondanaObj;
  std::array<Piece, 5> m_ShikakeBook;
  Piece m_BoltObj;
  Piece m_DonutsBoxButtonObj, m_DonutsBoxButtonGRPObj, m_DonutsBoxFutaObj;
  Piece m_PosterHint357Obj, m_PosterHint375Obj, m_PosterHint537Obj, m_PosterHint573Obj, m_PosterHint735Obj;
  std::array<Piece, 4> m_RocketTableDial;
  Piece m_DonutsBoxObj;
  Piece m_KakushibeyaMadoSotoObj;
  Piece m_EscapeEarthObj;
  Piece m_DomeObj, m_ProjectorLensObj, m_DomeHintObj, m_PlanetObj, m_SeizaHintObj;
  Piece m_RocketOkimonoFutaObj;
  std::array<Piece, 6> m_RocketOkimonoButtonRenderer;
  Piece m_AnimeUSBObj;
  std::array<Piece, 3> m_Desk3FHikidashiButtonRenderer;
  Piece m_Door3FLObj, m_Door3FRObj;
  Piece m_MoonKazariFutaObj;
  Piece m_TaiyoBoxButton2Obj, m_TaiyoBoxButton6Obj;
  Piece m_AnimeLastKeyObj;
  Piece m_TrainTobiraRSlideObj;
  Piece m_TrainTobiraLObj, m_TrainTobiraRObj;
  Piece m_TrainObj;
  Piece m_TrainHomeObj;

  /// Finds the pieces and records their start poses; builds setItemInfo.
  void OnCreate() override;
  void ListLinks(eng::ContentLinks& out) const override;

  // --- room ----------------------------------------------------------------------------
  void SetRoom();
  void UnDispGetItemObj(int item);
  void DispSetItemObj(int eventNo);
  void UnDispSetItemObj(int eventNo);
  void DispBoenkyoObj();
  void UnDispBoenkyoObj();
  /// Book pieces to the recorded start positions in the order of shikakeNarabikae5Pass.
  void SetPosShikakeBook();
  void SetClearObject() {}
  void InitProc() {}
  /// Paints the five floor buttons unlit, then lights those of the current floor.
  void SetColorElevatorButton();

  // --- elevator --------------------------------------------------------------------------
  void PushElevator1FButton();
  void PushElevator2FButton();
  void PushElevator3FButton();
  void MoveInitElevator();
  void MoveElevator() { OpenElevatorDoor(); }
  void OpenElevatorDoor();
  void CloseElevatorDoor();
  void MoveElevator1FTo2F();
  void MoveElevator1FTo3F();
  void MoveElevator2FTo3F();
  void TurnElevatorPanelTo2F();
  void TurnElevatorPanelTo3F();
  void DispUchuHikoshiBlueEye();
  void DispUchuHikoshiYellowEye();
  void DispUchuHikoshiRedEye();

  // --- constellation case and projector ----------------------------------------------------
  void UseSeizaCaseKey();
  void DispSeizaParts(std::string_view position);
  void UnDispSeizaParts(std::string_view position);
  void SageruSeizaParts();
  void ToeiWakusei();
  void ToeiWakuseiShuryo();
  void ToeiSeiza();
  void ToeiSeizaShuryo();
  void DispSeizaHint();
  void HintStartProjectorState();
  void HintUnDispProjectorState() { HintStartProjectorState(); }
  void HintEndProjectorState();
  void HintToeiWakuseiState();
  void HintToeiSeizaState();
  void HintDispSeizaAquarius() { HintDispSeiza("DispSeizaAquarius"); }
  void HintDispSeizaAries() { HintDispSeiza("DispSeizaAries"); }
  void HintDispSeizaScorpio() { HintDispSeiza("DispSeizaScorpio"); }
  void HintDispSeizaVirgo() { HintDispSeiza("DispSeizaVirgo"); }

  // --- keys, train and escape ------------------------------------------------------------
  void SetShikakeBook();
  void TurnHondana();
  void UseSpana();
  void OpenRocketOkimonoFuta();
  void UseStarKey();
  void UseUSB();
  void OpenDoor3F();
  void DispDonutsBoxButton();
  void UnDispDonutsBoxButton();
  void OpenDonutsBoxFuta();
  void OpenMoonKazariFuta();
  void SetTaiyoBoxButton1kome();
  void SetTaiyoBoxButton2kome();
  void MoveTrainTobiraRSlide();
  void UseLastKey();
  void OpenTrainTobira();
  void NoruTrain();
  void HasshaTrain();
  void EscapeRoom();

 private:
  /// Calls f(piece, path) for every named piece and its path below the room root.
  template <typename Self, typename F>
  static void EachPiece(Self& self, F&& f);
  void SetObject();
  void ProjectorIdleState();
  void ProjectorPlanetState();
  void ProjectorSeizaState();
  void HintDispSeiza(const char* message);
  /// The common press of a floor button, then `then` when the button is back.
  void PressButton(Piece& button, const eng::Vec3& pressedPos, int newFloor, std::function<void()> then);
  /// The shared key animation: back to the start, unrotated; after `delay` shown and
  /// slid along one local axis in 1 s, turned in 0.2 s, unlock sound, then after 1 s
  /// hidden and screen `screen`.
  void KeyAnime(Piece& key, float delay, int axis, float slideTo, const eng::Vec3& turnTo, int screen);
  /// A ride: car and camera to their first heights in `time`; with `jump`, both jump
  /// below 3F and rise to the floor in 1.5 s; then `screen` after 1 s.
  void Ride(float carTo, float cameraTo, bool jump, int screen);
  eng::Task NoruTrainSequence();
  eng::Object* MainCamera() const;
  /// Paints the dome and stops its running fade.
  void SetDomeColor(const eng::Color& c);
  /// The dome's running fade to the dark sky.
  eng::TweenHandle m_DomeFade;
  /// The block piece of case position `position` ("0".."4"), or nullptr (logged).
  Piece* BlockAt(std::string_view position, const char* what);
};

}  // namespace game
