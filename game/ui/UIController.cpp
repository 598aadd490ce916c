/*
 * Switches the title, play and clear faces by activating three root objects, and steers the room,
 * wall, items, ads and play through messages sent to tags. The methods registered in StaticType
 * are the entry points. Timed work runs as sequences that wait between steps, with the ending
 * continuing in tween callbacks. Boards go through OpenBoard, and some callers first close or look
 * for one already open. What it remembers between calls is limited to object references, such as
 * the ad-loading board and the flash image.
 */
#include "game/ui/UIController.h"

#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/MessageBus.h"
#include "engine/Object.h"
#include "engine/Platform.h"
#include "engine/Resources.h"
#include "engine/Tween.h"
#include "engine/Ui.h"
#include "engine/World.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"
#include "game/core/GameHelpers.h"
#include "game/core/StoryNumbers.h"
#include "game/items/ZoomItemInfo.h"
#include "game/navigation/SetCameraPos.h"

namespace game {

using AC = ApplicationController;
using UC = UIController;

namespace {

// The ending adds these up: the clear face replaces the play face 0.5 + 2.5 = 3.0 s after the
// start, the white begins to fade at 4.0 s and the flash object is switched off at 5.5 s.
constexpr float kClearFlashDelay = 0.5f;
constexpr float kClearFlashInTime = 2.5f;
constexpr float kClearFlashHold = 1.0f;
constexpr float kClearFlashOutTime = 1.5f;
// Shared by both debug sequences.
constexpr float kDebugHideTime = 5.0f;

}  // namespace

// The table is built on the first call and reused afterwards. DispGamePlay has to stay registered,
// because DispGameScene reaches it by message name. m_LoadAdsBoardObj and flashImageObj are left
// out of the field list, since the controller fills them while running.
const eng::TypeInfo& UIController::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<UIController>(
      "UIController",
      {
          ENG_MSG(UC, InitUI),
          ENG_MSG(UC, SetCameraPos),
          ENG_MSG(UC, DispTitle),
          ENG_MSG(UC, DispTitleFromMenu),
          ENG_MSG(UC, DispAdInterstitial),
          ENG_MSG(UC, StartNewGame),
          ENG_MSG(UC, StartLoadGame),
          ENG_MSG(UC, DispGameScene),
          ENG_MSG(UC, DispGamePlay),
          ENG_MSG(UC, DispGameClear),
          ENG_MSG(UC, DispGameClearUI),
          ENG_MSG(UC, UnDispGamePlay),
          ENG_MSG(UC, DispHintUI),
          ENG_MSG(UC, UnDispHintUI),
          ENG_MSG(UC, DispMenuButton),
          ENG_MSG(UC, UnDispMenuButton),
          ENG_MSG(UC, DispMenuButtonForZoomBoard),
          ENG_MSG(UC, UnDispMenuButtonForZoomBoard),
          ENG_MSG(UC, DispLockImage),
          ENG_MSG(UC, UnlockLockImage),
          ENG_MSG(UC, StartCinema),
          ENG_MSG(UC, DispMenu),
          ENG_MSG(UC, DispMenuBoard),
          ENG_MSG(UC, DispHowToPlayBoard),
          ENG_MSG(UC, DispLanguageBoard),
          ENG_MSG(UC, DispSpecialThanksBoard),
          ENG_MSG(UC, DispSoundBoard),
          ENG_MSG(UC, DispWatchAdsBoard),
          ENG_MSG(UC, DispWatchAdsAnswerBoard),
          ENG_MSG(UC, DispNewGameKakuninBoard),
          ENG_MSG(UC, DispZoomItemBoard),
          ENG_MSG(UC, DispZoomMemoBoard),
          ENG_MSG(UC, DispZoomBookBoard),
          ENG_MSG(UC, DispHintBoard),
          ENG_MSG(UC, DispAnswerBoard),
          ENG_MSG(UC, DispLoadAdsAdsBoardAdLoading),
          ENG_MSG(UC, DispLoadAdsAdsBoardFailToLoad),
          ENG_MSG(UC, DispLoadAdsAdsBoardNotConnect),
          ENG_MSG(UC, CheckDeleteZoomBoard),
          ENG_MSG(UC, DispDebugUI),
          ENG_MSG(UC, DispDebugTitle),
          ENG_MSG(UC, DispDebugShare),
          ENG_MSG(UC, DispDebugScreenShot),
      },
      {
          ENG_FIELD(UC, m_TitleUIObj),
          ENG_FIELD(UC, m_GameObj),
          ENG_FIELD(UC, m_ClearObj),
          ENG_FIELD(UC, m_GameButtonGroupObj),
          ENG_FIELD(UC, m_MenuButtonGroupObj),
          ENG_FIELD(UC, m_PanelWallCanvasObj),
          ENG_FIELD(UC, m_LockImageObj),
          ENG_FIELD(UC, m_ScreenShotCanvasObj),
          ENG_FIELD(UC, m_CinemaObj),
          ENG_FIELD(UC, canvasParent),
          ENG_FIELD(UC, itemCanvasParent),
          ENG_FIELD(UC, m_MenuBoardPrefab),
          ENG_FIELD(UC, m_HowToPlayBoardPrefab),
          ENG_FIELD(UC, m_LanguageBoardPrefab),
          ENG_FIELD(UC, m_SpecialThanksBoardPrefab),
          ENG_FIELD(UC, m_SoundBoardPrefab),
          ENG_FIELD(UC, m_ZoomItemBoardPrefab),
          ENG_FIELD(UC, m_ZoomMemoBoardPrefab),
          ENG_FIELD(UC, m_ZoomBookBoardPrefab),
          ENG_FIELD(UC, m_WatchAdsBoardPrefab),
          ENG_FIELD(UC, m_WatchAdsAnswerBoardPrefab),
          ENG_FIELD(UC, m_NewGameKakuninBoardPrefab),
          ENG_FIELD(UC, m_HintBoardPrefab),
          ENG_FIELD(UC, m_AnswerBoardPrefab),
          ENG_FIELD(UC, m_LoadAdsBoardPrefab),
          ENG_FIELD(UC, m_DebugUIPrefab),
          ENG_FIELD(UC, m_TitleObj),
          ENG_FIELD(UC, m_TitleButtonObj),
          ENG_FIELD(UC, m_TitleMenuButtonObj),
          ENG_FIELD(UC, m_MyAdsBannerButtonObj),
          ENG_FIELD(UC, m_TitleMakerBannerButtonObj),
          ENG_FIELD(UC, m_MenuObj),
          ENG_FIELD(UC, m_MoveButtonObj),
          ENG_FIELD(UC, m_ItemObj),
          ENG_FIELD(UC, m_ClearMyAdsBannerButtonObj),
          ENG_FIELD(UC, m_ClearButtonObj),
          ENG_FIELD(UC, m_MakerBannerButtonObj),
          ENG_FIELD(UC, m_MenuButtonObj),
          ENG_FIELD(UC, m_HintButtonObj),
          ENG_FIELD(UC, m_AppStoreUrl),
          ENG_FIELD(UC, m_GooglePlayUrl),
          ENG_FIELD(UC, m_PrivacyPolicyUrl),
          ENG_FIELD(UC, m_MakerUrl),
      });
  return t;
}

UIController* UIController::Find(const eng::World& world) {
  eng::Object* o = world.bus().FindByTag("UIController");
  return o ? o->GetComponent<UIController>() : nullptr;
}

void UIController::OnCreate() {
  // Keeps the result of the lookup, so later calls of ScreenShotCanvas return the stored reference
  // at once. If nothing is found here, the reference stays unset and each later call searches
  // again.
  if (!m_ScreenShotCanvasObj) m_ScreenShotCanvasObj = eng::ObjectRef(ScreenShotCanvas());
}

eng::Object* UIController::ScreenShotCanvas() {
  if (m_ScreenShotCanvasObj) return m_ScreenShotCanvasObj.get();
  eng::Object* canvas = world().bus().FindByTag("CanvasUI");
  return canvas ? canvas->Find("Panel/GameObj/GameScreenShotCanvas") : nullptr;
}

// --- layout and camera ---------------------------------------------------------------

void UIController::InitUI() {
  // At most one branch runs. The positions are absolute, not offsets, so running InitUI again
  // gives the same layout.
  if (AC::onAspect34 || AC::onAspect4159) {
    helpers::SetLocalPos(m_MenuButtonObj.get(), {-310, 0, 0});
    helpers::SetLocalPos(m_HintButtonObj.get(), {210, 0, 0});
    // The camera button beside the hint button moves out with it, or the two run together.
    if (eng::Object* menu = m_MenuObj.get()) helpers::SetLocalPos(helpers::FindPart(*menu, "CameraButton"), {320, 0, 0});
  } else if (AC::onAspect919) {
    // The menu and the lock icon share the height 468, so they must move together. Likewise both
    // MyAdsBanner buttons sit at 470 and both maker banners at -500.
    helpers::SetLocalPos(m_TitleObj.get(), {0, 42, 0});
    helpers::SetLocalPos(m_TitleButtonObj.get(), {0, -250, 0});
    helpers::SetLocalPos(m_TitleMenuButtonObj.get(), {0, -350, 0});
    helpers::SetLocalPos(m_MyAdsBannerButtonObj.get(), {0, 470, 0});
    helpers::SetLocalPos(m_TitleMakerBannerButtonObj.get(), {0, -500, 0});
    helpers::SetLocalPos(m_MenuObj.get(), {0, 468, 0});
    helpers::SetLocalPos(m_LockImageObj.get(), {0, 468, 0});
    helpers::SetLocalPos(m_MoveButtonObj.get(), {0, -320, 0});
    helpers::SetLocalPos(m_ItemObj.get(), {0, -428, 0});
    helpers::SetLocalPos(m_ClearMyAdsBannerButtonObj.get(), {0, 470, 0});
    helpers::SetLocalPos(m_ClearButtonObj.get(), {0, -340, 0});
    helpers::SetLocalPos(m_MakerBannerButtonObj.get(), {0, -500, 0});
  }
}

// The method hides the namespace-level name it shares, which is why the jump below is written with
// a leading "::game::". Without a tagged camera the pose is dropped and not retried later.
void UIController::SetCameraPos(int type) {
  eng::Object* camera = world().bus().FindByTag("MainCamera");
  if (!camera) {
    eng::log::Warn("UIController: no object tagged MainCamera; camera pose {} not applied", type);
    return;
  }
  ::game::SetCameraPos::JumpCamera(camera, ::game::SetCameraPos::ScreenPos(world(), type));
}

// --- faces ----------------------------------------------------------------------------

void UIController::DispTitle() {
  // The world may have no resource manager; the title is then shown without releasing anything.
  if (eng::Resources* res = world().resources()) res->ReleaseUnused();
  SendTag("RoomController", "SetRoom");
  SendTag("PanelWall", "ClearScreen");
  SetCameraPos(Const::CameraPos::TITLE);
  // This is shared state of ApplicationController, so it is reset before the title face is shown
  // and its parts run their OnEnable.
  AC::nowScreenNo = 0;
  // Shown afresh every time: its parts read the save state when they are shown.
  helpers::Reshow(m_TitleUIObj.get());
  // The other two faces are hidden here as well, so the title can be reached from play and from
  // the clear face alike.
  helpers::SetActive(m_GameObj.get(), false);
  helpers::SetActive(m_ClearObj.get(), false);
  // Goes through the whole list of tagged objects, so music stops on each of them if there is more
  // than one.
  for (eng::Object* o : world().bus().FindAllByTag("GameController")) SendTo(o, "StopMusic");
}

void UIController::DispTitleFromMenu() {
  // The title is already in place when the ad is requested, so the change of face does not depend
  // on an ad being shown.
  DispTitle();
  DispAdInterstitial();
}

void UIController::DispAdInterstitial() {
  const eng::Platform* p = world().platform;
  // A missing platform does not count as a development build; in that case only onDebugMode holds
  // the ad back.
  if ((p && p->isDevelopmentBuild()) || AC::onDebugMode) return;
  eng::log::Info("Interstitial ad requested");
  SendTag("AdController", "ShowMovieInterstitialAds");
}

// A new and a loaded game take the same path from here: DispGameScene, then the "DispGamePlay"
// message. Nothing in this class tells the two apart.
void UIController::StartNewGame() { DispGameScene(); }

void UIController::StartLoadGame() { DispGameScene(); }

void UIController::DispGameScene() { SendTag("UIController", "DispGamePlay"); }

void UIController::DispGamePlay() {
  // The room is requested before the faces change, and "GameStart" comes last, after the play face
  // is active and the items have been told to initialise. Keep that order when adding steps.
  SendTag("RoomController", "SetRoom");
  helpers::SetActive(m_TitleUIObj.get(), false);
  helpers::SetActive(m_GameObj.get(), true);
  helpers::SetActive(m_ClearObj.get(), false);
  // Cinema mode hides the menu group and shows the cinema object, and the lock icon may still be
  // on from earlier play. These lines put all three back to their starting state.
  DispMenuButton();
  helpers::SetActive(m_LockImageObj.get(), false);
  helpers::SetActive(m_CinemaObj.get(), false);
  SendTag("ItemController", "InitItemProc");
  SendTag("GameController", "GameStart");
}

// The caller does not wait for the ending: the sequence suspends at its first delay and goes on by
// itself.
void UIController::DispGameClear() { StartSequence(GameClearSequence()); }

eng::Task UIController::GameClearSequence() {
  // Sent before the first wait, so recording the clear does not depend on the flash running to its
  // end.
  SendTag("ApplicationController", "SaveEventInfoProc", eng::Arg(story::kClearedEvent));
  helpers::SetActive(m_TitleUIObj.get(), false);
  co_await eng::Seconds(kClearFlashDelay);

  // Each step of this lookup may come up empty, and all of those cases end in the single test of
  // image below. The reference is stored for the callbacks that run after this sequence has ended.
  eng::Object* fade = world().bus().FindByTag("FadeObj");
  eng::Object* flash = fade ? fade->Find("EscapeFlashImage") : nullptr;
  eng::Image* image = flash ? flash->GetComponent<eng::Image>() : nullptr;
  flashImageObj = eng::ObjectRef(flash);
  if (!image) {
    // Without the flash the ending still reaches the clear face.
    eng::log::Error("UIController: no image at EscapeFlashImage of the object tagged FadeObj");
    // The same two steps as in the fade-in callback, run at once and without the white over them.
    SendTag("PanelWall", "ClearScreen");
    DispGameClearUI();
    co_return;
  }
  flash->SetActive(true);
  // Forces the fade to start from transparent white, whatever colour the image had in the scene.
  image->m_Color = {1, 1, 1, 0};
  // The swap waits for full white, so the player does not see the screen being cleared and the
  // face changing. Both tweens name this controller as owner, since their callbacks use its
  // pointer.
  eng::tween::ColorTo(image, {1, 1, 1, 1}, kClearFlashInTime).SetOwner(this).OnComplete([this, image] {
    SendTag("PanelWall", "ClearScreen");
    DispGameClearUI();
    Invoke(kClearFlashHold, [this, image] {
      // The captured image is a raw pointer into the flash object, so the reference to that object
      // is tested before the fade-out touches it.
      if (!flashImageObj) return;
      eng::tween::ColorTo(image, {1, 1, 1, 0}, kClearFlashOutTime).SetOwner(this).OnComplete([this] {
        helpers::SetActive(flashImageObj.get(), false);
      });
    });
  });
}

void UIController::DispGameClearUI() {
  // Besides ending the flash, this is a message of its own, so it hides both other faces itself
  // and does not rely on the sequence having done so.
  helpers::SetActive(m_TitleUIObj.get(), false);
  helpers::SetActive(m_GameObj.get(), false);
  helpers::SetActive(m_ClearObj.get(), true);
  eng::Object* clear = m_ClearObj.get();
  if (clear) {
    // The tall class brings the banner slot and the buttons in; the message, the picture
    // and the train fit between them, each clear of the next. Every other class keeps the
    // scene layout (a larger picture on the wide ones would run into the train and buttons).
    if (AC::onAspect919) {
      // Both text parts get the same box, so whichever one is showing fits the layout. With
      // centred pivots it spans y 284 to 412, the picture -124 to 260 and the train about -281 to
      // -135. That leaves gaps of 24 and roughly 10 units, so enlarging one part means moving its
      // neighbours.
      if (eng::Object* text = helpers::FindPart(*clear, "Text")) {
        helpers::SetLocalPos(text, {0, 348, 0});
        helpers::SetRectSize(text, {640, 128});
      }
      if (eng::Object* text = helpers::FindPart(*clear, "ARText")) {
        helpers::SetLocalPos(text, {0, 348, 0});
        helpers::SetRectSize(text, {640, 128});
      }
      eng::Object* congrats = helpers::FindPart(*clear, "CongratsImage");
      helpers::SetLocalPos(congrats, {0, 68, 0});
      helpers::SetRectSize(congrats, {384, 384});
      eng::Object* train = helpers::FindPart(*clear, "CongratsTrainImage");
      helpers::SetLocalPos(train, {0, -208, 0});
      helpers::SetRectSize(train, {460, 147});
    }
  }
  // Runs even when the clear face is unset, so the camera still leaves the last play screen.
  SetCameraPos(Const::CameraPos::CLEAR);
}

void UIController::UnDispGamePlay() { helpers::SetActive(m_GameObj.get(), false); }

// Hides the play face and the wall together. UnDispHintUI reverses both steps, so the two calls
// belong in pairs.
void UIController::DispHintUI() {
  helpers::SetActive(m_GameObj.get(), false);
  SendTag("PanelWall", "UnDispScreen");
}

void UIController::UnDispHintUI() {
  helpers::SetActive(m_GameObj.get(), true);
  SendTag("PanelWall", "DispScreen");
}

void UIController::DispMenuButton() {
  // The note canvas has its own reference and is not switched through the button group, so both
  // methods of this pair must set it explicitly.
  helpers::SetActive(m_MenuButtonGroupObj.get(), true);
  helpers::SetActive(ScreenShotCanvas(), true);
}

void UIController::UnDispMenuButton() {
  helpers::SetActive(m_MenuButtonGroupObj.get(), false);
  helpers::SetActive(ScreenShotCanvas(), false);
}

void UIController::SetActiveShikake(bool active) {
  // Searches exactly two levels, container to screen to part; a tagged gimmick nested deeper is
  // not reached. Earlier states are not remembered: passing true switches on each tagged part
  // found.
  eng::Object* container = m_PanelWallCanvasObj.get();
  if (!container) return;
  // The gimmicks sit directly inside the screen, which sits inside the container.
  for (eng::Object* screen : container->Children())
    for (eng::Object* part : screen->Children())
      if (part->CompareTag("UnitShikake")) part->SetActive(active);
}

void UIController::DispMenuButtonForZoomBoard() {
  helpers::SetActive(m_GameButtonGroupObj.get(), true);
  helpers::SetActive(ScreenShotCanvas(), true);
  SetActiveShikake(true);
  // The opposite method leaves the menu group alone, so this only matters when something else hid
  // it, such as cinema mode.
  if (eng::Object* menu = m_MenuButtonGroupObj.get(); menu && !menu->activeSelf()) menu->SetActive(true);
}

void UIController::UnDispMenuButtonForZoomBoard() {
  helpers::SetActive(m_GameButtonGroupObj.get(), false);
  helpers::SetActive(ScreenShotCanvas(), false);
  SetActiveShikake(false);
}

void UIController::DispLockImage(bool _on) {
  eng::Object* lock = m_LockImageObj.get();
  if (!lock) return;
  lock->SetActive(_on);
  // Sent on each showing, after the icon is active, so a padlock opened by an earlier
  // UnlockLockImage is closed again.
  if (_on) SendTo(lock, "LockKey");
}

void UIController::UnlockLockImage() {
  eng::Object* lock = m_LockImageObj.get();
  if (!lock) return;
  // The icon is made active before it gets the message, so that the padlock is on view while it
  // opens.
  if (!lock->activeSelf()) lock->SetActive(true);
  SendTo(lock, "UnlockKey");
}

void UIController::StartCinema() {
  // DispMenu reverses the menu, item slot and cinema steps. It sends nothing to PanelWall about
  // the move buttons hidden here.
  UnDispMenuButton();
  SendTag("PanelWall", "UnDispMoveButton");
  SendTag("ItemController", "SetActiveItemSlot", eng::Arg(false));
  helpers::SetActive(m_CinemaObj.get(), true);
}

void UIController::DispMenu() {
  DispMenuButton();
  SendTag("ItemController", "SetActiveItemSlot", eng::Arg(true));
  helpers::SetActive(m_CinemaObj.get(), false);
}

// --- boards ---------------------------------------------------------------------------

eng::Object* UIController::OpenBoard(const eng::TemplateRef& prefab, eng::Object* parent, std::string_view what) {
  // The template is tested before the parent, so if both are missing only the template is logged.
  // Callers get nullptr in either case and must test it before sending to the board.
  if (prefab.empty()) {
    eng::log::Error("UIController: no template set for the {}", what);
    return nullptr;
  }
  if (!parent) {
    eng::log::Error("UIController: no parent set for the {}", what);
    return nullptr;
  }
  eng::Object* board = world().Instantiate(prefab.path, parent);
  // What lies under the new board must not take a second tap of the same batch.
  world().HoldTapsUntilNextFrame();
  // Centres the board on its parent's origin, overriding any position stored in the template.
  helpers::SetLocalPos(board, {0, 0, 0});
  return board;
}

// The boards opened by one-line methods like this do not look for an open copy. The tap hold in
// OpenBoard is what stops a second tap in the same batch from reaching the button again.
void UIController::DispMenuBoard() { OpenBoard(m_MenuBoardPrefab, canvasParent.get(), "menu board"); }
void UIController::DispHowToPlayBoard() {
  OpenBoard(m_HowToPlayBoardPrefab, canvasParent.get(), "how-to-play board");
}
void UIController::DispLanguageBoard() { OpenBoard(m_LanguageBoardPrefab, canvasParent.get(), "language board"); }
void UIController::DispSpecialThanksBoard() {
  OpenBoard(m_SpecialThanksBoardPrefab, canvasParent.get(), "special-thanks board");
}
void UIController::DispSoundBoard() { OpenBoard(m_SoundBoardPrefab, canvasParent.get(), "sound board"); }
void UIController::DispWatchAdsBoard() { OpenBoard(m_WatchAdsBoardPrefab, canvasParent.get(), "watch-ads board"); }
void UIController::DispWatchAdsAnswerBoard() {
  OpenBoard(m_WatchAdsAnswerBoardPrefab, canvasParent.get(), "watch-ads answer board");
}
void UIController::DispNewGameKakuninBoard() {
  OpenBoard(m_NewGameKakuninBoardPrefab, canvasParent.get(), "new-game confirmation board");
}

void UIController::CheckDeleteZoomBoard() {
  // The two steps are independent: the camera group is hidden even when no board is open, and a
  // missing room does not keep the board from being destroyed.
  if (eng::Object* room = world().bus().FindByTag("RoomController"))
    helpers::SetActive(room->FindChild("ItemCameraGrp"), false);
  if (eng::Object* open = world().bus().FindByTag("ZoomItemBoard")) world().Destroy(open);
}

void UIController::DispZoomItemBoard(const ZoomItemInfo& info) {
  // The old board goes before the new one is attempted, so if OpenBoard fails no item board is
  // left open and "DispItem" is not sent.
  CheckDeleteZoomBoard();
  if (eng::Object* board = OpenBoard(m_ZoomItemBoardPrefab, itemCanvasParent.get(), "item zoom board"))
    SendTo(board, "DispItem", info);
}

void UIController::DispZoomMemoBoard() {
  CheckDeleteZoomBoard();
  OpenBoard(m_ZoomMemoBoardPrefab, itemCanvasParent.get(), "memo zoom board");
}

void UIController::DispZoomBookBoard() {
  CheckDeleteZoomBoard();
  OpenBoard(m_ZoomBookBoardPrefab, itemCanvasParent.get(), "book zoom board");
}

void UIController::DispHintBoard() {
  // The check goes by tag, so it works only if the object made from the template carries
  // "HintBoard".
  if (world().bus().FindByTag("HintBoard")) return;
  OpenBoard(m_HintBoardPrefab, canvasParent.get(), "hint board");
}

void UIController::DispAnswerBoard() {
  if (world().bus().FindByTag("AnswerBoard")) return;
  // The hint board is asked to close through its own routine instead of being destroyed here, and
  // the answer board opens without waiting for it.
  if (eng::Object* hint = world().bus().FindByTag("HintBoard")) SendTo(hint, "CloseProc");
  OpenBoard(m_AnswerBoardPrefab, canvasParent.get(), "answer board");
}

void UIController::NewLoadAdsBoard(std::string_view message, int type) {
  // Found by the stored reference, not by tag. When a load fails, for example, the loading board
  // is destroyed and a fresh one receives "DispMessageFailToLoad". If the new board cannot be
  // opened, the reference becomes empty.
  if (eng::Object* old = m_LoadAdsBoardObj.get()) world().Destroy(old);
  eng::Object* board = OpenBoard(m_LoadAdsBoardPrefab, canvasParent.get(), "ad-loading board");
  m_LoadAdsBoardObj = eng::ObjectRef(board);
  if (board) SendTo(board, message, eng::Arg(type));
}

void UIController::DispLoadAdsAdsBoardAdLoading(int _type) { NewLoadAdsBoard("DispMessageAdLoading", _type); }
void UIController::DispLoadAdsAdsBoardFailToLoad(int _type) { NewLoadAdsBoard("DispMessageFailToLoad", _type); }
void UIController::DispLoadAdsAdsBoardNotConnect(int _type) { NewLoadAdsBoard("DispMessageNotConnect", _type); }

// --- debug tools ---------------------------------------------------------------------

void UIController::DispDebugUI() {
  if (!AC::onDebugMode) return;
  eng::Object* canvas = world().bus().FindByTag("CanvasUI");
  if (!canvas) {
    eng::log::Error("UIController: no object tagged CanvasUI for the debug overlay");
    return;
  }
  // The parent is the tagged canvas itself and not canvasParent, because the overlay has to cover
  // the whole interface.
  eng::Object* overlay = OpenBoard(m_DebugUIPrefab, canvas, "debug overlay");
  if (!overlay) return;
  if (eng::Object* inner = overlay->Find("DebugUICanvas")) {
    eng::RectTransform& rt = inner->rect();
    // Anchors at opposite corners with a zero sizeDelta make the size equal to the parent's: on a
    // parent 640 wide, (1 - 0) * 640 + 0 = 640.
    rt.anchorMin = {0, 0};
    rt.anchorMax = {1, 1};
    rt.pivot = {0.5f, 0.5f};
    rt.sizeDelta = {0, 0};
    inner->SetLocalPosition({0, 0, 0});
  } else {
    // The overlay stays open in this case, with the layout of its template.
    eng::log::Warn("UIController: the debug overlay {} has no child DebugUICanvas", m_DebugUIPrefab.path);
  }
}

void UIController::DispDebugTitle() {
  if (!AC::onDebugMode) return;
  if (eng::Resources* res = world().resources()) res->ReleaseUnused();
  // DispDebugShare tests debug mode again because it is also a message in its own right.
  DispDebugShare();
}

void UIController::DispDebugShare() {
  if (!AC::onDebugMode) return;
  StartSequence(DebugShareSequence());
}

eng::Task UIController::DebugShareSequence() {
  // Must come before the hiding below: showing the title runs its OnEnable, which arranges the
  // small buttons again.
  DispTitle();
  SendTag("ApplicationController", "SetActiveDebugObj", eng::Arg(false));
  // One list serves both loops, so whatever is hidden is also shown again. FindChild needs these
  // names to be direct children of the title face.
  static constexpr std::string_view kParts[] = {"TitleButtonObj", "TitleMenuButtonObj", "MyAdsBannerButton",
                                                "MakerBannerButton"};
  eng::Object* title = m_TitleUIObj.get();
  if (title)
    for (std::string_view name : kParts) helpers::SetActive(title->FindChild(name), false);
  co_await eng::Seconds(kDebugHideTime);
  // Fetched again because the title object may have gone during the wait; the pointer from before
  // the wait must not be reused.
  if ((title = m_TitleUIObj.get()))
    for (std::string_view name : kParts) helpers::SetActive(title->FindChild(name), true);
  SendTag("ApplicationController", "SetActiveDebugObj", eng::Arg(true));
}

void UIController::DispDebugScreenShot() {
  if (!AC::onDebugMode) return;
  StartSequence(DebugScreenShotSequence());
}

eng::Task UIController::DebugScreenShotSequence() {
  // Leaves the faces untouched, so whatever is on screen can be captured.
  SendTag("ApplicationController", "SetActiveDebugObj", eng::Arg(false));
  co_await eng::Seconds(kDebugHideTime);
  SendTag("ApplicationController", "SetActiveDebugObj", eng::Arg(true));
}

}  // namespace game
