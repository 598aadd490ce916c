#pragma once

#include <string_view>

#include "game/core/Const.h"

// The screens and events that the game's code fixes by itself — the start, the story
// steps, the scripted screens, the clear — named once here. The code uses these names;
// the content check reads kFixedNumbers, so every screen the code moves to needs its
// template and camera row, and every event the code acts on needs a setter.
namespace game::story {

// Screens the code moves to or looks at.
inline constexpr int kStartScreen = 100;          // play begins here (PanelWall)
inline constexpr int kTelescopeScreen = 131;      // the telescope view shows only here
inline constexpr int kCaseOpenScreen = 204;       // after the case key turns
inline constexpr int kCaseSolvedScreen = 215;     // the case reads right
inline constexpr int kBlocksLoweredScreen = 216;  // the blocks have sunk
inline constexpr int kPanel1FFirstScreen = 265;   // hint on the panel: the car on 1F
inline constexpr int kPanelTurned2FScreen = 285;  // the panel's first face on 1F
inline constexpr int kFirstRideTo2FScreen = 270;  // first 2F press
inline constexpr int kRideTo2FEndScreen = 272;
inline constexpr int kPanel3F1FScreen = 266;  // the last face, turned on 1F
inline constexpr int kStarKey1FScreen = 287;  // the star key used on 1F
inline constexpr int kBackOn1FScreen = 290;   // every 1F press
inline constexpr int kFirstRideTo3FFrom1FScreen = 295;
inline constexpr int kFirstRideTo3FFrom2FScreen = 275;
inline constexpr int kRide1FTo3FEndScreen = 297;
inline constexpr int kRide2FTo3FEndScreen = 277;
inline constexpr int kShelfTurnedScreen = 350;
inline constexpr int kBookSetScreen = 372;
inline constexpr int kBackOn2FScreen = 400;        // later 2F presses
inline constexpr int kFirstSeizaShowScreen = 410;  // the show before event 44
inline constexpr int kPanel2FScreen = 430;         // hint on the panel: the car on 2F
inline constexpr int kPanel2FFirstFaceScreen = 440;
inline constexpr int kStarKey2FScreen = 442;
inline constexpr int kPanel3F2FScreen = 445;
inline constexpr int kUsbInScreen = 457;
inline constexpr int kPanelChoiceScreen = 458;     // planets or constellations
inline constexpr int kPanelOneChoiceScreen = 462;  // planets only
inline constexpr int kPlanetChoiceScreen = 463;
inline constexpr int kPlanetShowScreen = 464;
inline constexpr int kPlanetCloseUpScreen = 466;  // a closing board here starts the planet hint
inline constexpr int kSeizaChoiceScreen = 467;
inline constexpr int kSeizaShowScreen = 468;
inline constexpr int kRocketOpenScreen = 492;
inline constexpr int kBackOn3FScreen = 500;  // later 3F presses
inline constexpr int kJewelStandOpenScreen = 561;
inline constexpr int kLastKeyScreen = 637;
inline constexpr int kBoardedScreen = 639;
inline constexpr int kGalleryScreen = 900;  // the lock gallery of the debug tools

// Events the code records or acts on.
inline constexpr int kClearedEvent = 0;
inline constexpr int kBlueEyeEvent = 1;
inline constexpr int kYellowEyeEvent = 2;
inline constexpr int kRedEyeEvent = 3;
inline constexpr int kScorpioTakenEvent = 14;  // first take of a start block from the case
inline constexpr int kCapricornTakenEvent = 15;
inline constexpr int kFirstBlockRightEvent = 16;  // 16..20: block 1..5 in its own place
inline constexpr int kCaseSolvedEvent = 21;
inline constexpr int kPanelTurned2FEvent = 23;
inline constexpr int kFirst2FEvent = 24;
inline constexpr int kPlanetHintEvent = 27;
inline constexpr int kBookSetEvent = 30;
inline constexpr int kShelfTurnedEvent = 32;
inline constexpr int kBoltRemovedEvent = 34;
inline constexpr int kRocketOpenEvent = 37;
inline constexpr int kPanelTurned3FEvent = 39;
inline constexpr int kFirst3FEvent = 40;
inline constexpr int kDeskSolvedEvent = 41;
inline constexpr int kUsbInEvent = 43;
inline constexpr int kSeizaSeenEvent = 44;
inline constexpr int kDoor3FOpenEvent = 45;
inline constexpr int kDonutBoxOpenEvent = 47;
inline constexpr int kMoonLidOpenEvent = 49;
inline constexpr int kTriangleTakenEvent = 52;
inline constexpr int kSecondTriangleEvent = 53;
inline constexpr int kJewelMaruEvent = 62;
inline constexpr int kJewelRokkakuEvent = 63;
inline constexpr int kJewelShikakuEvent = 64;
inline constexpr int kAllJewelsEvent = 65;
inline constexpr int kSlidePlateEvent = 67;
inline constexpr int kFirstTriangleEvent = 70;

/// How the code uses a fixed number.
enum class Use {
  screen,      ///< moves to (or looks at) this screen
  eventSet,    ///< records this event
  eventRead,   ///< acts on this event
  itemGiven,   ///< puts this item into the bar
  itemNeeded,  ///< wants this item selected
  cameraRow,   ///< puts the camera at this row of the camera table (not a screen)
};

/// One fixed number and the code that uses it. A use counts only when content holds a
/// `component`; a use in a story step that runs only on a message (`sentOnly`) counts
/// only when content sends `step` to an object carrying that component.
struct FixedNumber {
  Use use;
  int value;
  std::string_view component;
  std::string_view step;
  bool sentOnly = false;
};

inline constexpr FixedNumber kFixedNumbers[] = {
    // Start, clear, debug tools.
    {Use::screen, kStartScreen, "PanelWall", "GameStartInitProc"},
    {Use::eventSet, kClearedEvent, "UIController", "DispGameClear"},
    {Use::cameraRow, Const::CameraPos::TITLE, "UIController", "DispTitle"},
    {Use::cameraRow, Const::CameraPos::CLEAR, "UIController", "DispGameClear"},
    {Use::eventRead, kClearedEvent, "HintBoard", "ChooseHint"},
    {Use::screen, kGalleryScreen, "DebugGalleryButton", "OnTap"},
    {Use::screen, kTelescopeScreen, "HintBase", "RestoreGameObject"},
    // 1F: lamps, case, bookshelf.
    {Use::eventSet, kBlueEyeEvent, "RoomController", "DispUchuHikoshiBlueEye", true},
    {Use::eventSet, kYellowEyeEvent, "RoomController", "DispUchuHikoshiYellowEye", true},
    {Use::eventSet, kRedEyeEvent, "RoomController", "DispUchuHikoshiRedEye", true},
    {Use::screen, kCaseOpenScreen, "RoomController", "UseSeizaCaseKey", true},
    {Use::eventSet, kScorpioTakenEvent, "Screen212", "GetParts"},
    {Use::eventSet, kCapricornTakenEvent, "Screen210", "GetParts"},
    {Use::eventSet, kFirstBlockRightEvent + 0, "Screen211", "PutParts"},
    {Use::eventSet, kFirstBlockRightEvent + 1, "Screen210", "PutParts"},
    {Use::eventSet, kFirstBlockRightEvent + 2, "Screen212", "PutParts"},
    {Use::eventSet, kFirstBlockRightEvent + 3, "Screen210", "PutParts"},
    {Use::eventSet, kFirstBlockRightEvent + 4, "Screen212", "PutParts"},
    {Use::eventSet, kCaseSolvedEvent, "Screen210", "CheckKaijo"},
    {Use::screen, kCaseSolvedScreen, "Screen210", "CheckKaijo"},
    {Use::screen, kBlocksLoweredScreen, "RoomController", "SageruSeizaParts", true},
    {Use::screen, kBookSetScreen, "RoomController", "SetShikakeBook", true},
    {Use::screen, kShelfTurnedScreen, "RoomController", "TurnHondana", true},
    // Elevator.
    {Use::screen, kPanelTurned2FScreen, "RoomController", "TurnElevatorPanelTo2F", true},
    {Use::screen, kBackOn1FScreen, "RoomController", "PushElevator1FButton", true},
    {Use::eventRead, kPanelTurned3FEvent, "RoomController", "PushElevator1FButton", true},
    {Use::eventSet, kFirst2FEvent, "RoomController", "PushElevator2FButton", true},
    {Use::screen, kFirstRideTo2FScreen, "RoomController", "PushElevator2FButton", true},
    {Use::screen, kBackOn2FScreen, "RoomController", "PushElevator2FButton", true},
    {Use::eventSet, kFirst3FEvent, "RoomController", "PushElevator3FButton", true},
    {Use::screen, kFirstRideTo3FFrom1FScreen, "RoomController", "PushElevator3FButton", true},
    {Use::screen, kFirstRideTo3FFrom2FScreen, "RoomController", "PushElevator3FButton", true},
    {Use::screen, kBackOn3FScreen, "RoomController", "PushElevator3FButton", true},
    {Use::screen, kRideTo2FEndScreen, "RoomController", "MoveElevator1FTo2F", true},
    {Use::screen, kRide1FTo3FEndScreen, "RoomController", "MoveElevator1FTo3F", true},
    {Use::screen, kRide2FTo3FEndScreen, "RoomController", "MoveElevator2FTo3F", true},
    {Use::screen, kStarKey1FScreen, "RoomController", "UseStarKey", true},
    {Use::screen, kStarKey2FScreen, "RoomController", "UseStarKey", true},
    {Use::screen, kPanel3F1FScreen, "RoomController", "TurnElevatorPanelTo3F", true},
    {Use::screen, kPanel3F2FScreen, "RoomController", "TurnElevatorPanelTo3F", true},
    {Use::screen, kPanel1FFirstScreen, "Hint39", "SetCameraPos"},
    {Use::screen, kPanelTurned2FScreen, "Hint39", "SetCameraPos"},
    {Use::screen, kPanel2FScreen, "Hint39", "SetCameraPos"},
    {Use::screen, kPanel2FFirstFaceScreen, "Hint39", "SetCameraPos"},
    // 2F: projector panel, planetarium, rocket ornament.
    {Use::screen, kPanelChoiceScreen, "Screen457", "Start"},
    {Use::screen, kPlanetChoiceScreen, "Screen458", "OnWakuseiButton"},
    {Use::screen, kSeizaChoiceScreen, "Screen458", "OnSeizaButton"},
    {Use::screen, kPanelOneChoiceScreen, "Screen461", "Start"},
    {Use::screen, kPlanetChoiceScreen, "Screen462", "OnWakuseiButton"},
    {Use::screen, kPlanetShowScreen, "RoomController", "ToeiWakusei", true},
    {Use::screen, kPlanetCloseUpScreen, "RoomController", "HintEndProjectorState"},
    {Use::eventSet, kPlanetHintEvent, "planet", "DispHintPlanet"},
    {Use::eventRead, kSeizaSeenEvent, "RoomController", "ToeiSeiza", true},
    {Use::screen, kSeizaShowScreen, "RoomController", "ToeiSeiza", true},
    {Use::screen, kFirstSeizaShowScreen, "RoomController", "ToeiSeiza", true},
    {Use::screen, kRocketOpenScreen, "RoomController", "OpenRocketOkimonoFuta", true},
    {Use::screen, kUsbInScreen, "RoomController", "UseUSB", true},
    {Use::eventSet, kTriangleTakenEvent, "ZoomItemBoard", "OnItemButton"},
    // 3F: jewels, escape.
    {Use::eventSet, kJewelMaruEvent, "Screen560", "OnSetJewelButton"},
    {Use::eventSet, kJewelRokkakuEvent, "Screen560", "OnSetJewelButton"},
    {Use::eventSet, kJewelShikakuEvent, "Screen560", "OnSetJewelButton"},
    {Use::eventSet, kAllJewelsEvent, "Screen560", "OnSetJewelButton"},
    {Use::screen, kJewelStandOpenScreen, "Screen560", "OnSetJewelButton"},
    {Use::screen, kLastKeyScreen, "RoomController", "UseLastKey", true},
    {Use::screen, kBoardedScreen, "RoomController", "NoruTrain", true},
    // Items the code gives and takes.
    {Use::itemGiven, Const::Item::SEIZA_SASORI, "Screen212", "GetParts"},
    {Use::itemGiven, Const::Item::SEIZA_YAGI, "Screen210", "GetParts"},
    {Use::itemNeeded, Const::Item::SEIZA_FUTAGO, "Screen211", "PutParts"},
    {Use::itemNeeded, Const::Item::SEIZA_SHISHI, "Screen210", "PutParts"},
    {Use::itemNeeded, Const::Item::SEIZA_UO, "Screen212", "PutParts"},
    {Use::itemNeeded, Const::Item::SEIZA_SASORI, "Screen210", "PutParts"},
    {Use::itemNeeded, Const::Item::SEIZA_YAGI, "Screen212", "PutParts"},
    {Use::itemNeeded, Const::Item::DIA_OKIMONO, "ZoomItemBoard", "OnItemButton"},
    {Use::itemGiven, Const::Item::SANKAKU_BUTTON, "ZoomItemBoard", "OnItemButton"},
    {Use::itemGiven, Const::Item::SANKAKU_BUTTON_1KO, "RoomController", "SetTaiyoBoxButton1kome", true},
    {Use::itemNeeded, Const::Item::JEWEL_MARU, "Screen560", "OnSetJewelButton"},
    {Use::itemNeeded, Const::Item::JEWEL_ROKKAKU, "Screen560", "OnSetJewelButton"},
    {Use::itemNeeded, Const::Item::JEWEL_SHIKAKU, "Screen560", "OnSetJewelButton"},
    // What the room set-up restores from the flags: each needs its setter in content.
    {Use::eventRead, kCaseSolvedEvent, "RoomController", "SetRoom"},
    {Use::eventRead, kPanelTurned2FEvent, "RoomController", "SetRoom"},
    {Use::eventRead, kPanelTurned3FEvent, "RoomController", "SetRoom"},
    {Use::eventRead, kBlueEyeEvent, "RoomController", "SetRoom"},
    {Use::eventRead, kYellowEyeEvent, "RoomController", "SetRoom"},
    {Use::eventRead, kRedEyeEvent, "RoomController", "SetRoom"},
    {Use::eventRead, kBookSetEvent, "RoomController", "SetRoom"},
    {Use::eventRead, kShelfTurnedEvent, "RoomController", "SetRoom"},
    {Use::eventRead, kBoltRemovedEvent, "RoomController", "SetRoom"},
    {Use::eventRead, kRocketOpenEvent, "RoomController", "SetRoom"},
    {Use::eventRead, kDeskSolvedEvent, "RoomController", "SetRoom"},
    {Use::eventRead, kUsbInEvent, "RoomController", "SetRoom"},
    {Use::eventRead, kDoor3FOpenEvent, "RoomController", "SetRoom"},
    {Use::eventRead, kDonutBoxOpenEvent, "RoomController", "SetRoom"},
    {Use::eventRead, kMoonLidOpenEvent, "RoomController", "SetRoom"},
    {Use::eventRead, kSecondTriangleEvent, "RoomController", "SetRoom"},
    {Use::eventRead, kFirstTriangleEvent, "RoomController", "SetRoom"},
    {Use::eventRead, kSlidePlateEvent, "RoomController", "SetRoom"},
};

}  // namespace game::story
