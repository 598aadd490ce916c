#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace eng {
class Object;
}

namespace game {

struct ZoomItemInfo;

/// Switches the game between its three faces (title, play, clear), lays the
/// interface out for the aspect class, opens every board, shows the lock icon,
/// enters and leaves cinema mode and runs the white flash of the ending. One per
/// main scene, on the object tagged "UIController"; nearly everything reaches it as
/// a message without argument. It keeps no game state, only scene references, plus
/// the game's web addresses (settings read by the buttons that open them).
///
/// Every reference may be left unset in content: a step that needs a missing one is
/// skipped (a board without template or parent is also logged). Boards are created
/// from their templates and run and destroy themselves.
class UIController : public eng::Component {
  ENG_COMPONENT(UIController, eng::Component)
 public:
  // --- faces ----------------------------------------------------------------------
  eng::ObjectRef m_TitleUIObj;
  eng::ObjectRef m_GameObj;
  eng::ObjectRef m_ClearObj;

  // --- parts of the play face -------------------------------------------------------
  /// Buttons shown during play and hidden while a zoom board is open (the arrows).
  eng::ObjectRef m_GameButtonGroupObj;
  /// Menu, hint and note buttons; hidden in cinema mode.
  eng::ObjectRef m_MenuButtonGroupObj;
  /// Container under which PanelWall places the current screen.
  eng::ObjectRef m_PanelWallCanvasObj;
  /// The padlock icon (carries LockImageObj, which takes "LockKey" / "UnlockKey").
  eng::ObjectRef m_LockImageObj;
  /// The screenshot-note canvas; when unset it is looked up at creation at
  /// "Panel/GameObj/GameScreenShotCanvas" below the object tagged "CanvasUI".
  eng::ObjectRef m_ScreenShotCanvasObj;
  eng::ObjectRef m_CinemaObj;

  // --- board parents ---------------------------------------------------------------
  /// Parent of every board but the zoom boards.
  eng::ObjectRef canvasParent;
  /// Parent of the zoom boards.
  eng::ObjectRef itemCanvasParent;

  // --- board templates (empty = that board does not exist in this build) ----------
  eng::TemplateRef m_MenuBoardPrefab;
  eng::TemplateRef m_HowToPlayBoardPrefab;
  eng::TemplateRef m_LanguageBoardPrefab;
  eng::TemplateRef m_SpecialThanksBoardPrefab;
  eng::TemplateRef m_SoundBoardPrefab;
  eng::TemplateRef m_ZoomItemBoardPrefab;
  eng::TemplateRef m_ZoomMemoBoardPrefab;
  eng::TemplateRef m_ZoomBookBoardPrefab;
  eng::TemplateRef m_WatchAdsBoardPrefab;
  eng::TemplateRef m_WatchAdsAnswerBoardPrefab;
  eng::TemplateRef m_NewGameKakuninBoardPrefab;
  eng::TemplateRef m_HintBoardPrefab;
  eng::TemplateRef m_AnswerBoardPrefab;
  eng::TemplateRef m_LoadAdsBoardPrefab;
  eng::TemplateRef m_DebugUIPrefab;

  /// The ad-loading board on show, or none (set by the controller).
  eng::ObjectRef m_LoadAdsBoardObj;

  // --- objects moved for the 9:19.5 class ---------------------------------------------
  eng::ObjectRef m_TitleObj;
  eng::ObjectRef m_TitleButtonObj;
  eng::ObjectRef m_TitleMenuButtonObj;
  eng::ObjectRef m_MyAdsBannerButtonObj;
  eng::ObjectRef m_TitleMakerBannerButtonObj;
  eng::ObjectRef m_MenuObj;
  eng::ObjectRef m_MoveButtonObj;
  eng::ObjectRef m_ItemObj;
  eng::ObjectRef m_ClearMyAdsBannerButtonObj;
  eng::ObjectRef m_ClearButtonObj;
  eng::ObjectRef m_MakerBannerButtonObj;
  // --- objects moved for the 3:4 and 41:59 classes ------------------------------------
  eng::ObjectRef m_MenuButtonObj;
  eng::ObjectRef m_HintButtonObj;

  /// The white flash image of the ending (set by the controller).
  eng::ObjectRef flashImageObj;

  // --- the game's web addresses (settings; plain https URLs) ---------------------------
  /// The game's page in the Apple store (share message).
  std::string m_AppStoreUrl;
  /// The game's page in the Google store (share message, and the review button).
  std::string m_GooglePlayUrl;
  /// The privacy-policy page (menu board and title).
  std::string m_PrivacyPolicyUrl;
  /// The maker's page.
  std::string m_MakerUrl;

  /// The controller of the running main scene, or nullptr.
  static UIController* Find(const eng::World& world);

  void OnCreate() override;

  // --- layout and camera ----------------------------------------------------------------
  /// Moves the parts listed above for the screen's aspect class; 1:2 and standard
  /// keep the scene's layout.
  void InitUI();
  /// Puts the main camera at row `type` of the camera position table
  /// (Const::CameraPos::TITLE, ::CLEAR, or a screen number).
  void SetCameraPos(int type);

  // --- faces ----------------------------------------------------------------------------
  /// Room rebuilt behind the title, screen destroyed, title camera, nowScreenNo 0,
  /// title face shown (afresh, so it reflects the save), music stopped.
  void DispTitle();
  /// DispTitle, then an interstitial ad (DispAdInterstitial).
  void DispTitleFromMenu();
  /// Asks the ad layer for an interstitial, unless this is a development build or
  /// debug mode is on.
  void DispAdInterstitial();
  void StartNewGame();
  void StartLoadGame();
  /// Sends "DispGamePlay" to "UIController" (this controller).
  void DispGameScene();
  /// Builds the room and starts play at screen 100 (through GameController).
  void DispGamePlay();
  /// Records the clear (event 0) and runs the ending flash into the clear face.
  void DispGameClear();
  /// Shows the clear face and places its picture for the aspect class.
  void DispGameClearUI();
  void UnDispGamePlay();
  void DispHintUI();
  void UnDispHintUI();
  void DispMenuButton();
  void UnDispMenuButton();
  void DispMenuButtonForZoomBoard();
  void UnDispMenuButtonForZoomBoard();
  /// Shows (closed padlock) or hides the lock icon.
  void DispLockImage(bool _on);
  /// Shows the lock icon if hidden, then opens the padlock (with its sound).
  void UnlockLockImage();
  void StartCinema();
  /// Leaves cinema mode.
  void DispMenu();

  // --- boards ---------------------------------------------------------------------------
  void DispMenuBoard();
  void DispHowToPlayBoard();
  void DispLanguageBoard();
  void DispSpecialThanksBoard();
  void DispSoundBoard();
  void DispWatchAdsBoard();
  void DispWatchAdsAnswerBoard();
  void DispNewGameKakuninBoard();
  /// Opens the item zoom board (replacing an open one) and sends it "DispItem".
  void DispZoomItemBoard(const ZoomItemInfo& info);
  void DispZoomMemoBoard();
  void DispZoomBookBoard();
  /// Does nothing while a board tagged "HintBoard" is open.
  void DispHintBoard();
  /// Does nothing while a board tagged "AnswerBoard" is open; an open hint board is
  /// told "CloseProc" first.
  void DispAnswerBoard();
  /// A new ad-loading board (replacing the one remembered), then the message of that
  /// name with `_type` (Const::RewardedVideoType).
  void DispLoadAdsAdsBoardAdLoading(int _type);
  void DispLoadAdsAdsBoardFailToLoad(int _type);
  void DispLoadAdsAdsBoardNotConnect(int _type);
  /// Hides the "ItemCameraGrp" of RoomController and destroys an open item zoom board.
  void CheckDeleteZoomBoard();

  // --- debug tools (each ignored unless onDebugMode is on) ----------------------------
  /// The frame-rate and screen-number overlay, stretched over CanvasUI.
  void DispDebugUI();
  void DispDebugTitle();
  /// Title without its buttons and banners for 5 seconds (for store pictures).
  void DispDebugShare();
  /// Debug objects hidden for 5 seconds (for screenshots).
  void DispDebugScreenShot();

 private:
  eng::Object* OpenBoard(const eng::TemplateRef& prefab, eng::Object* parent, std::string_view what);
  void NewLoadAdsBoard(std::string_view message, int type);
  /// Shows or hides the gimmicks (tag "UnitShikake") of the current screen.
  void SetActiveShikake(bool active);
  eng::Object* ScreenShotCanvas();
  eng::Task GameClearSequence();
  eng::Task DebugShareSequence();
  eng::Task DebugScreenShotSequence();
};

}  // namespace game
