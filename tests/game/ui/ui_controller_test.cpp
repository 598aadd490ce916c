// UIController: faces, layout by aspect class, board opening rules, lock icon,
// cinema mode, zoom-board hiding, the ending flash and the debug operations. The
// boards come from a small content folder of stand-in templates.

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Scene3D.h"
#include "engine/Ui.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"
#include "game/items/ZoomItemInfo.h"
#include "game/ui/TitleButtonObj.h"
#include "game/ui/UIController.h"
#include "ui_fixture.h"

namespace {

using AC = game::ApplicationController;
using game::Const;
using uitest::CountReceived;
using uitest::IndexOf;
using uitest::WasReceived;

// Builds a minimal board template that fills its parent and carries one TestStandIn. The arguments
// are pasted into the JSON unescaped, so they must be plain names.
std::string Board(const char* name, const char* tag) {
  return std::string(R"({ "name": ")") + name + R"(", "tag": ")" + tag +
         R"(", "rect": { "stretch": true }, "components": [ { "type": "TestStandIn" } ] })";
}

// Wires a UIController by hand to a small object tree. Objects made with Stand record the messages
// they get, and the tests compare that record with the active flags and positions of the plain UI
// objects.
class UiControllerTest : public ::testing::Test {
 protected:
  UiControllerTest() : w(Content().root()) {
    for (const char* tag : {"AudioMixerController", "ApplicationController", "ScreenShotController", "PanelWall",
                            "ItemController", "GameController", "AdController"})
      w.Stand(tag);
    room = w.Stand("RoomController");
    itemCamera = w.world->CreateObject("ItemCameraGrp", room);

    camera = w.world->CreateObject("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<eng::Camera>();

    // The nesting matters as much as the names: the three faces sit under Panel, while boards open
    // under BoardCanvas or ItemCanvas, outside the faces.
    canvas = w.world->CreateObject("CanvasUI");
    canvas->SetTag("CanvasUI");
    canvas->AddComponent<eng::Canvas>();
    panel = w.UiObject("Panel", canvas);
    titleFace = w.UiObject("TitleUIObj", panel);
    gameFace = w.UiObject("GameObj", panel);
    panelWallCanvas = w.UiObject("PanelWallCanvas", gameFace);
    gameButtons = w.UiObject("GameButtonGroupObj", gameFace);
    moveButtons = w.UiObject("MoveButtonObj", gameButtons);
    itemBar = w.UiObject("ItemObj", gameFace);
    menuGroup = w.UiObject("MenuButtonGroupObj", gameFace);
    menuRow = w.UiObject("MenuObj", menuGroup);
    menuButton = w.UiObject("MenuButton", menuRow);
    hintButton = w.UiObject("HintButton", menuRow);
    lock = w.Stand("LockImageObj", gameFace);
    cinema = w.UiObject("CinemaObj", gameFace);
    screenShot = w.UiObject("GameScreenShotCanvas", gameFace);
    clearFace = w.UiObject("ClearObj", panel);
    congrats = w.UiObject("CongratsImage", clearFace);
    train = w.UiObject("CongratsTrainImage", clearFace);
    itemCanvas = w.UiObject("ItemCanvas", panel);
    boardCanvas = w.UiObject("BoardCanvas", panel);

    // The fade object stands outside CanvasUI, and no field of the controller is set to the flash
    // image. The controller has to find it by itself when the ending runs.
    fade = w.world->CreateObject("FadeObj");
    fade->SetTag("FadeObj");
    flash = w.UiObject("EscapeFlashImage", fade);
    flash->AddComponent<eng::Image>()->m_Color = {1, 1, 1, 0};
    flash->SetActive(false);

    eng::Object* o = w.world->CreateObject("UIController");
    o->SetTag("UIController");
    ui = o->AddComponent<game::UIController>();
    ui->m_TitleUIObj = titleFace->ref();
    ui->m_GameObj = gameFace->ref();
    ui->m_ClearObj = clearFace->ref();
    ui->m_GameButtonGroupObj = gameButtons->ref();
    ui->m_MenuButtonGroupObj = menuGroup->ref();
    ui->m_PanelWallCanvasObj = panelWallCanvas->ref();
    ui->m_LockImageObj = lock->ref();
    ui->m_CinemaObj = cinema->ref();
    ui->canvasParent = boardCanvas->ref();
    ui->itemCanvasParent = itemCanvas->ref();
    // Paths are relative to the content folder written by Content(). The sound board gets none,
    // and the test for a missing template depends on that.
    ui->m_HintBoardPrefab.path = "T/Hint";
    ui->m_AnswerBoardPrefab.path = "T/Answer";
    ui->m_ZoomItemBoardPrefab.path = "T/ZoomItem";
    ui->m_ZoomMemoBoardPrefab.path = "T/ZoomMemo";
    ui->m_ZoomBookBoardPrefab.path = "T/ZoomBook";
    ui->m_LoadAdsBoardPrefab.path = "T/LoadAds";
    ui->m_MenuBoardPrefab.path = "T/Menu";
    ui->m_DebugUIPrefab.path = "T/Debug";
    ui->m_MenuObj = menuRow->ref();
    ui->m_MoveButtonObj = moveButtons->ref();
    ui->m_ItemObj = itemBar->ref();
    ui->m_MenuButtonObj = menuButton->ref();
    ui->m_HintButtonObj = hintButton->ref();
    ui->OnCreate();  // the fields are set now; it looks up the screenshot canvas
    // Drops whatever was recorded during set-up, so a test sees only the messages it caused.
    uitest::Received().clear();
  }

  // One folder serves all tests of this fixture. It is a function-local static because the
  // constructor needs it already in its initialiser list, and the flag makes the files be written
  // on the first call only. Tests must not change the files, since later ones read the same
  // folder.
  static uitest::TempContent& Content() {
    static uitest::TempContent c;
    static bool written = false;
    if (!written) {
      written = true;
      c.Write("T/Hint", Board("HintBoard", "HintBoard"));
      c.Write("T/Answer", Board("AnswerBoard", "AnswerBoard"));
      c.Write("T/ZoomItem", Board("ZoomItemBoard", "ZoomItemBoard"));
      c.Write("T/ZoomMemo", Board("ZoomMemoBoard", "ZoomMemoBoard"));
      c.Write("T/ZoomBook", Board("ZoomBookBoard", "ZoomBookBoard"));
      c.Write("T/LoadAds", Board("LoadAdsBoard", "LoadAdsBoard"));
      c.Write("T/Menu", Board("MenuBoard", "MenuBoardTest"));
      // Position, size and pivot are all set to something other than the stretched result, so the
      // overlay test can tell that each one was overwritten.
      c.Write("T/Debug", R"({ "name": "DebugUIObj", "rect": { "pos": [40, 40], "size": [10, 10] },
        "children": [ { "name": "DebugUICanvas", "rect": { "pos": [5, 6], "size": [300, 200], "pivot": [0, 1] } } ] })");
      // Two camera rows are enough: screen 1 is used behind the title and screen 9 behind the
      // clear face. The three field-of-view values in a row differ, so taking the wrong column
      // would show.
      c.Write("Data/RoomCameraPos", R"({ "sheets": [ { "name": "pos", "list": [
        { "screen": 1, "posx": 1, "posy": 2, "posz": 3, "rotatex": 10, "rotatey": 20, "rotatez": 0, "fov": 50, "fov919": 60, "fov12": 70 },
        { "screen": 9, "posx": -4, "posy": 5, "posz": -6, "rotatex": 0, "rotatey": 90, "rotatez": 0, "fov": 40, "fov919": 45, "fov12": 55 } ] } ] })");
    }
    return c;
  }

  // Counts direct children only and skips destroyed ones, which can still be in the list, so a
  // replaced board is not counted next to its successor.
  std::size_t ChildrenNamed(eng::Object* parent, const char* name) const {
    std::size_t n = 0;
    for (eng::Object* c : parent->Children()) n += (c->name() == name && !c->destroyed()) ? 1 : 0;
    return n;
  }

  uitest::UiWorld w;
  game::UIController* ui = nullptr;
  eng::Object *room, *itemCamera, *camera, *canvas, *panel, *titleFace, *gameFace, *panelWallCanvas, *gameButtons,
      *moveButtons, *itemBar, *menuGroup, *menuRow, *menuButton, *hintButton, *lock, *cinema, *screenShot,
      *clearFace, *congrats, *train, *itemCanvas, *boardCanvas, *fade, *flash;
};

// --- faces -----------------------------------------------------------------------------

TEST_F(UiControllerTest, TitleRebuildsTheRoomBehindItAndStopsTheMusic) {
  // Two objects now share the GameController tag. Records carry the object's name, so renaming the
  // second tells them apart and proves that StopMusic goes to every holder of the tag.
  eng::Object* secondMusic = w.Stand("GameController");
  secondMusic->SetName("GameController2");
  AC::nowScreenNo = 112;
  ui->DispTitle();
  EXPECT_EQ(AC::nowScreenNo, 0);
  EXPECT_TRUE(titleFace->activeSelf());
  EXPECT_FALSE(gameFace->activeSelf());
  EXPECT_FALSE(clearFace->activeSelf());
  EXPECT_LT(IndexOf("RoomController:SetRoom"), IndexOf("PanelWall:ClearScreen"));
  EXPECT_TRUE(WasReceived("GameController:StopMusic"));
  EXPECT_TRUE(WasReceived("GameController2:StopMusic"));
  // The title camera row of the table.
  EXPECT_FLOAT_EQ(camera->localPosition().x, 1);
  EXPECT_FLOAT_EQ(camera->localPosition().z, 3);
  // 50 is the row's fov column; 60 or 70 would mean that fov919 or fov12 had been taken.
  EXPECT_FLOAT_EQ(camera->GetComponent<eng::Camera>()->m_FieldOfView, 50);
}

TEST_F(UiControllerTest, TitleShownAgainRereadsTheSave) {
  eng::Object* buttons = w.UiObject("TitleButtonObj", titleFace);
  eng::Object* start = w.UiObject("StartButton", buttons);
  eng::Object* load = w.UiObject("LoadButton", buttons);
  auto* tb = buttons->AddComponent<game::TitleButtonObj>();
  tb->m_StartButtonObj = start->ref();
  tb->m_LoadButtonObj = load->ref();
  AC::saveGameOn = Const::SaveGame::DATA_NASHI;
  ui->DispTitle();
  EXPECT_TRUE(start->activeSelf());
  AC::saveGameOn = Const::SaveGame::DATA_ARI;
  // Setting an already active object active would change nothing, so the controller has to make
  // the title read the flag again even when it is up.
  ui->DispTitle();  // the title is still shown: it is shown afresh
  EXPECT_FALSE(start->activeSelf());
  EXPECT_TRUE(load->activeSelf());
}

TEST_F(UiControllerTest, TitleFromMenuAsksForAnInterstitialExceptInDebugAndDevelopment) {
  struct Case {
    bool debug, development, ad;
  };
  // Either flag alone is enough to hold the ad back. The title itself must come up in all three
  // cases.
  for (const Case c : {Case{false, false, true}, Case{true, false, false}, Case{false, true, false}}) {
    uitest::Received().clear();
    AC::onDebugMode = c.debug;
    w.platform.SetDevelopmentBuild(c.development);
    uitest::LogLines log;
    ui->DispTitleFromMenu();
    EXPECT_TRUE(titleFace->activeSelf());
    EXPECT_EQ(WasReceived("AdController:ShowMovieInterstitialAds"), c.ad) << c.debug << c.development;
    EXPECT_EQ(log.Contains("Interstitial ad requested"), c.ad);
  }
}

TEST_F(UiControllerTest, NewAndContinuedGamesBothEnterPlayThroughTheController) {
  for (bool continued : {false, true}) {
    uitest::Received().clear();
    // The pass before has hidden the title, so it is shown again to make its disappearance count
    // in both passes.
    titleFace->SetActive(true);
    if (continued) {
      ui->StartLoadGame();
    } else {
      ui->StartNewGame();
    }
    EXPECT_TRUE(gameFace->activeSelf()) << continued;
    EXPECT_FALSE(titleFace->activeSelf()) << continued;
    EXPECT_TRUE(WasReceived("GameController:GameStart")) << continued;
  }
}

TEST_F(UiControllerTest, PlayBuildsTheRoomThenTheBarThenStartsTheGame) {
  // Each part is first put in the opposite of its expected state, apart from the play face, so the
  // checks below can pass only if DispGamePlay really sets it.
  lock->SetActive(true);
  cinema->SetActive(true);
  menuGroup->SetActive(false);
  screenShot->SetActive(false);
  titleFace->SetActive(true);
  clearFace->SetActive(true);
  ui->DispGamePlay();
  EXPECT_FALSE(titleFace->activeSelf());
  EXPECT_TRUE(gameFace->activeSelf());
  EXPECT_FALSE(clearFace->activeSelf());
  EXPECT_TRUE(menuGroup->activeSelf());
  EXPECT_TRUE(screenShot->activeSelf());
  EXPECT_FALSE(lock->activeSelf());
  EXPECT_FALSE(cinema->activeSelf());
  const int setRoom = IndexOf("RoomController:SetRoom"), bar = IndexOf("ItemController:InitItemProc"),
            startIdx = IndexOf("GameController:GameStart");
  // Pins the first index as found. The two comparisons after it then also prove that the later
  // messages were received, since their indices must be larger still.
  ASSERT_GE(setRoom, 0);
  EXPECT_LT(setRoom, bar);
  EXPECT_LT(bar, startIdx);
}

TEST_F(UiControllerTest, HintFaceHidesThePlayFaceAndTheScreen) {
  ui->DispHintUI();
  EXPECT_FALSE(gameFace->activeSelf());
  EXPECT_TRUE(WasReceived("PanelWall:UnDispScreen"));
  // Undoes both effects of DispHintUI: the play face returns and the wall shows its screen again.
  ui->UnDispHintUI();
  EXPECT_TRUE(gameFace->activeSelf());
  EXPECT_TRUE(WasReceived("PanelWall:DispScreen"));
}

// --- layout ------------------------------------------------------------------------------

TEST_F(UiControllerTest, LayoutMovesPartsOnlyForItsAspectClasses) {
  // Known starting places, so that each later number can be read as a shift from here.
  menuButton->SetLocalPosition({-300, 0, 0});
  hintButton->SetLocalPosition({200, 0, 0});
  menuRow->SetLocalPosition({0, 580, 0});
  itemBar->SetLocalPosition({0, -560, 0});

  AC::onAspect12 = true;  // like the standard class: nothing moves
  ui->InitUI();
  EXPECT_FLOAT_EQ(menuButton->localPosition().x, -300);
  EXPECT_FLOAT_EQ(menuRow->localPosition().y, 580);
  AC::onAspect12 = false;
  ui->InitUI();
  EXPECT_FLOAT_EQ(itemBar->localPosition().y, -560);

  AC::onAspect4159 = true;
  ui->InitUI();
  // Both buttons move 10 outwards: -300 becomes -310 and 200 becomes 210.
  EXPECT_FLOAT_EQ(menuButton->localPosition().x, -310);
  EXPECT_FLOAT_EQ(hintButton->localPosition().x, 210);
  EXPECT_FLOAT_EQ(menuRow->localPosition().y, 580) << "3:4 and 41:59 move only the two buttons";
  AC::onAspect4159 = false;

  AC::onAspect919 = true;
  ui->InitUI();
  // On the tall class the rows close in on the middle: the menu row drops by 112, from 580 to 468,
  // and the item bar rises by 132, from -560 to -428. The lock icon gets the same height as the
  // menu row.
  EXPECT_FLOAT_EQ(menuRow->localPosition().y, 468);
  EXPECT_FLOAT_EQ(lock->localPosition().y, 468);
  EXPECT_FLOAT_EQ(moveButtons->localPosition().y, -320);
  EXPECT_FLOAT_EQ(itemBar->localPosition().y, -428);
  EXPECT_FLOAT_EQ(itemBar->localPosition().x, 0);
}

TEST_F(UiControllerTest, ClearPicturePlacedForTheAspectClass) {
  struct Case {
    bool a34, a919;
    float y, size, trainY;
  };
  // Only the tall class moves them (the wide ones would push the picture into the train).
  for (const Case c : {Case{true, false, 60, 540, -295}, Case{false, true, 68, 384, -208}, Case{false, false, 60, 540, -295}}) {
    // Each pass starts again from the template's places, because the call overwrites them.
    // Otherwise the last case would begin with the tall class's size of 384 and not 540.
    congrats->SetLocalPosition({0, 60, 0});
    congrats->rect().sizeDelta = {540, 540};
    train->SetLocalPosition({0, -295, 0});
    AC::onAspect34 = c.a34;
    AC::onAspect919 = c.a919;
    ui->DispGameClearUI();
    EXPECT_TRUE(clearFace->activeSelf());
    EXPECT_FALSE(gameFace->activeSelf());
    EXPECT_FLOAT_EQ(congrats->localPosition().y, c.y);
    EXPECT_FLOAT_EQ(congrats->rect().sizeDelta.x, c.size);
    EXPECT_FLOAT_EQ(congrats->rect().sizeDelta.y, c.size);
    EXPECT_FLOAT_EQ(train->localPosition().y, c.trainY);
  }
  // The x of -4 comes from the row for screen 9, so the camera was moved away from the play view.
  EXPECT_FLOAT_EQ(camera->localPosition().x, -4) << "the clear camera row";
}

// --- boards ------------------------------------------------------------------------------

TEST_F(UiControllerTest, HintBoardDoesNotStack) {
  ui->DispHintBoard();
  ui->DispHintBoard();
  EXPECT_EQ(ChildrenNamed(boardCanvas, "HintBoard"), 1u);
}

TEST_F(UiControllerTest, AnswerBoardClosesAnOpenHintBoardFirstAndDoesNotStack) {
  ui->DispHintBoard();
  ui->DispAnswerBoard();
  EXPECT_TRUE(WasReceived("HintBoard:CloseProc"));
  EXPECT_EQ(ChildrenNamed(boardCanvas, "AnswerBoard"), 1u);
  ui->DispAnswerBoard();
  EXPECT_EQ(ChildrenNamed(boardCanvas, "AnswerBoard"), 1u);
  // The repeated request stops at the answer board already open, before it gets as far as closing
  // the hint board, so the count stays at 1.
  EXPECT_EQ(CountReceived("HintBoard:CloseProc"), 1) << "a second answer request does nothing at all";
}

TEST_F(UiControllerTest, OtherBoardsOpenUnderTheBoardCanvasAtItsOrigin) {
  ui->DispMenuBoard();
  ui->DispMenuBoard();  // not guarded here: the buttons guard themselves
  ASSERT_EQ(ChildrenNamed(boardCanvas, "MenuBoard"), 2u);
  // Both copies must lie at the canvas origin, so opening a second one adds no offset.
  for (eng::Object* b : boardCanvas->Children()) EXPECT_EQ(b->localPosition(), eng::Vec3(0, 0, 0));
}

TEST_F(UiControllerTest, BoardWithoutTemplateIsLoggedAndNothingOpens) {
  uitest::LogLines log;
  ui->DispSoundBoard();
  EXPECT_EQ(boardCanvas->childCount(), 0u);
  EXPECT_TRUE(log.Contains("sound board"));
}

TEST_F(UiControllerTest, ItemZoomBoardGetsItsItemAndAnyZoomBoardReplacesIt) {
  ui->DispZoomItemBoard(game::ZoomItemInfo(Const::Item::BOOK, Const::ZoomItemType::ZOOM_ITEM));
  EXPECT_EQ(ChildrenNamed(itemCanvas, "ZoomItemBoard"), 1u);
  // The board receives the record as item and type: 7 is BOOK and 1 is ZOOM_ITEM. Further down, 8
  // and 0 are SUPANA and GET_ITEM.
  EXPECT_TRUE(WasReceived("ZoomItemBoard:DispItem 7,1"));
  ui->DispZoomItemBoard(game::ZoomItemInfo(Const::Item::USB, Const::ZoomItemType::GET_ITEM));
  EXPECT_EQ(ChildrenNamed(itemCanvas, "ZoomItemBoard"), 1u) << "at most one item zoom board";

  EXPECT_FALSE(itemCamera->activeSelf()) << "hidden before any zoom board opens";
  // Switched on again by hand, because the item zoom has already hidden it and the memo board's
  // own hiding would not show.
  itemCamera->SetActive(true);
  ui->DispZoomMemoBoard();
  EXPECT_FALSE(itemCamera->activeSelf());
  EXPECT_EQ(ChildrenNamed(itemCanvas, "ZoomItemBoard"), 0u);
  EXPECT_EQ(ChildrenNamed(itemCanvas, "ZoomMemoBoard"), 1u);
  // The replaced board must also be gone from the tag lookup, or messages sent by tag could still
  // reach it.
  EXPECT_EQ(w.world->bus().FindByTag("ZoomItemBoard"), nullptr);

  // Sent by a board itself through the bus, with the record.
  const game::ZoomItemInfo info(Const::Item::SUPANA, Const::ZoomItemType::GET_ITEM);
  // Goes through the bus by method name and not through a direct call, so it also checks that the
  // controller accepts this message with a ZoomItemInfo as its argument.
  w.world->bus().Send(ui->object().ref().get(), "DispZoomItemBoard", info);
  EXPECT_TRUE(WasReceived("ZoomItemBoard:DispItem 8,0"));
}

TEST_F(UiControllerTest, AdLoadingBoardIsAlwaysNew) {
  ui->DispLoadAdsAdsBoardAdLoading(Const::RewardedVideoType::HINT);
  // Keeps a reference to the first board. It turns false once that object is destroyed, which
  // shows that the next call replaced the board and did not reuse it.
  eng::ObjectRef first = ui->m_LoadAdsBoardObj;
  ASSERT_TRUE(first);
  EXPECT_TRUE(WasReceived("LoadAdsBoard:DispMessageAdLoading 1"));
  ui->DispLoadAdsAdsBoardFailToLoad(Const::RewardedVideoType::ANSWER);
  EXPECT_FALSE(first);
  EXPECT_TRUE(ui->m_LoadAdsBoardObj);
  // The trailing number is the video type passed through to the board: 1 for HINT, 2 for ANSWER, 3
  // for SCREEN_SHOT.
  EXPECT_TRUE(WasReceived("LoadAdsBoard:DispMessageFailToLoad 2"));
  ui->DispLoadAdsAdsBoardNotConnect(Const::RewardedVideoType::SCREEN_SHOT);
  EXPECT_TRUE(WasReceived("LoadAdsBoard:DispMessageNotConnect 3"));
  EXPECT_EQ(ChildrenNamed(boardCanvas, "LoadAdsBoard"), 1u);
}

// --- play face parts ---------------------------------------------------------------------

TEST_F(UiControllerTest, LockIconClosesWhenShownAndUnlockShowsItFirst) {
  ui->DispLockImage(true);
  EXPECT_TRUE(lock->activeSelf());
  EXPECT_TRUE(WasReceived("LockImageObj:LockKey"));
  uitest::Received().clear();
  // Hiding is silent: the record was just cleared and must stay empty.
  ui->DispLockImage(false);
  EXPECT_FALSE(lock->activeSelf());
  EXPECT_TRUE(uitest::Received().empty());
  // The icon is hidden at this point, so it has to be shown before it can play the unlock. LockKey
  // must not be sent on the way, as DispLockImage(true) would do.
  ui->UnlockLockImage();
  EXPECT_TRUE(lock->activeSelf());
  EXPECT_TRUE(WasReceived("LockImageObj:UnlockKey"));
  EXPECT_FALSE(WasReceived("LockImageObj:LockKey"));
}

TEST_F(UiControllerTest, CinemaHidesTheMenuLocksTheArrowsAndHidesTheBar) {
  ui->StartCinema();
  EXPECT_FALSE(menuGroup->activeSelf());
  EXPECT_FALSE(screenShot->activeSelf());
  EXPECT_TRUE(cinema->activeSelf());
  EXPECT_TRUE(WasReceived("PanelWall:UnDispMoveButton"));
  EXPECT_TRUE(WasReceived("ItemController:SetActiveItemSlot false"));
  // DispMenu is the way out of cinema mode and reverses the menu, the screenshot canvas, the
  // cinema object and the item slots.
  ui->DispMenu();
  EXPECT_TRUE(menuGroup->activeSelf());
  EXPECT_TRUE(screenShot->activeSelf());
  EXPECT_FALSE(cinema->activeSelf());
  EXPECT_TRUE(WasReceived("ItemController:SetActiveItemSlot true"));
}

TEST_F(UiControllerTest, ZoomBoardsHideTheScreensGimmicksAndTheArrows) {
  eng::Object* screen = w.UiObject("Screen110", panelWallCanvas);
  eng::Object* gimmick = w.UiObject("Dial", screen);
  // The tag, not the name, decides what is hidden. The screen button next to it has no such tag
  // and stays active.
  gimmick->SetTag("UnitShikake");
  eng::Object* area = w.UiObject("ScreenButton100", screen);
  eng::Object* deep = w.UiObject("Inner", gimmick);
  deep->SetTag("UnitShikake");
  // Turned off beforehand, so the last check shows that DispMenuButtonForZoomBoard brings the menu
  // group back by itself.
  menuGroup->SetActive(false);

  ui->UnDispMenuButtonForZoomBoard();
  EXPECT_FALSE(gameButtons->activeSelf());
  EXPECT_FALSE(screenShot->activeSelf());
  EXPECT_FALSE(gimmick->activeSelf());
  EXPECT_TRUE(area->activeSelf());
  // Checks the object's own flag. It is out of sight through its hidden parent, but it was not
  // switched off itself, so showing the parent is enough to bring it back.
  EXPECT_TRUE(deep->activeSelf()) << "only the screen's direct children";
  EXPECT_TRUE(itemBar->activeSelf());

  ui->DispMenuButtonForZoomBoard();
  EXPECT_TRUE(gameButtons->activeSelf());
  EXPECT_TRUE(screenShot->activeSelf());
  EXPECT_TRUE(gimmick->activeSelf());
  EXPECT_TRUE(menuGroup->activeSelf());
}

TEST_F(UiControllerTest, ScreenShotCanvasFoundUnderCanvasUIWhenNotSet) {
  // This controller has none of its fields set, and the canvas is already found when AddComponent
  // returns.
  auto* other = w.world->CreateObject("Other")->AddComponent<game::UIController>();
  EXPECT_EQ(other->m_ScreenShotCanvasObj.get(), screenShot);
  other->m_MenuButtonGroupObj = menuGroup->ref();
  other->UnDispMenuButton();
  EXPECT_FALSE(screenShot->activeSelf());
}

// --- ending --------------------------------------------------------------------------------

TEST_F(UiControllerTest, EndingRecordsTheClearFlashesWhiteAndShowsTheClearFace) {
  titleFace->SetActive(true);
  clearFace->SetActive(false);
  ui->DispGameClear();
  EXPECT_TRUE(WasReceived("ApplicationController:SaveEventInfoProc 0"));
  EXPECT_FALSE(titleFace->activeSelf());
  // Steps are sixtieths of a second. 20 frames are 0.33 s, still inside the half-second delay; 12
  // more make 0.53 s, just past it.
  w.Step(20);
  EXPECT_FALSE(flash->activeSelf()) << "the flash starts after half a second";
  w.Step(12);
  EXPECT_TRUE(flash->activeSelf());
  auto* image = flash->GetComponent<eng::Image>();
  // Barely begun: about 0.03 s of a 2.5 s rise, so the image is still almost transparent.
  EXPECT_LT(image->m_Color.a, 0.2f);
  w.Step(60);
  EXPECT_GT(image->m_Color.a, 0.2f);
  // The screen is swapped only behind full white. At 92 frames, about 1.5 s, the flash is still
  // rising, so neither the wall nor the clear face may have changed.
  EXPECT_FALSE(WasReceived("PanelWall:ClearScreen"));
  EXPECT_FALSE(clearFace->activeSelf());
  w.Step(100);  // past 0.5 + 2.5 s
  EXPECT_TRUE(WasReceived("PanelWall:ClearScreen"));
  EXPECT_TRUE(clearFace->activeSelf());
  // 192 frames are 3.2 s. The rise ended at 3.0 s and the one-second wait lasts until 4.0 s, so
  // the image is still fully opaque.
  EXPECT_FLOAT_EQ(image->m_Color.a, 1.f);
  w.Step(60 * 3);  // 1 s wait, 1.5 s fade
  // By now 372 frames, or 6.2 s, have passed, and the fade ended at 5.5 s. The image is switched
  // off as well as made transparent.
  EXPECT_FALSE(flash->activeSelf());
  EXPECT_FLOAT_EQ(image->m_Color.a, 0.f);
  EXPECT_EQ(ui->flashImageObj.get(), flash);
}

// --- debug -----------------------------------------------------------------------------------

TEST_F(UiControllerTest, DebugOverlayOnlyInDebugModeStretchedOverCanvasUI) {
  ui->DispDebugUI();
  EXPECT_EQ(canvas->FindChild("DebugUIObj"), nullptr);
  AC::onDebugMode = true;
  ui->DispDebugUI();
  eng::Object* overlay = canvas->FindChild("DebugUIObj");
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->localPosition(), eng::Vec3(0, 0, 0));
  // The template's size of 300 by 200, its pivot and its offset must all give way, so that the
  // canvas covers its parent whatever the screen size.
  const eng::RectTransform& rt = overlay->Find("DebugUICanvas")->rect();
  EXPECT_EQ(rt.anchorMin, eng::Vec2(0, 0));
  EXPECT_EQ(rt.anchorMax, eng::Vec2(1, 1));
  EXPECT_EQ(rt.pivot, eng::Vec2(0.5f, 0.5f));
  EXPECT_EQ(rt.sizeDelta, eng::Vec2(0, 0));
  EXPECT_EQ(overlay->Find("DebugUICanvas")->localPosition(), eng::Vec3(0, 0, 0));
}

TEST_F(UiControllerTest, DebugShareHidesTheTitleButtonsForFiveSeconds) {
  std::vector<eng::Object*> parts;
  // These four are hidden for the share picture. The logo created below them is not in the list
  // and has to stay visible.
  for (const char* name : {"TitleButtonObj", "TitleMenuButtonObj", "MyAdsBannerButton", "MakerBannerButton"})
    parts.push_back(w.UiObject(name, titleFace));
  eng::Object* logo = w.UiObject("TitleObj", titleFace);

  ui->DispDebugShare();
  EXPECT_TRUE(uitest::Received().empty()) << "ignored outside debug mode";
  AC::onDebugMode = true;
  // Any screen other than 0 will do: the reset to 0 shows that the share view passes through the
  // title.
  AC::nowScreenNo = 120;
  ui->DispDebugShare();
  EXPECT_EQ(AC::nowScreenNo, 0);
  EXPECT_TRUE(titleFace->activeSelf());
  EXPECT_TRUE(WasReceived("ApplicationController:SetActiveDebugObj false"));
  for (eng::Object* p : parts) EXPECT_FALSE(p->activeSelf()) << p->name();
  EXPECT_TRUE(logo->activeSelf());
  // 290 frames are 4.83 s, just short of the five seconds, and the 20 after them bring it to 5.17
  // s. Both sides of the limit are checked.
  w.Step(60 * 5 - 10);
  EXPECT_FALSE(parts[0]->activeSelf());
  w.Step(20);
  for (eng::Object* p : parts) EXPECT_TRUE(p->activeSelf()) << p->name();
  EXPECT_TRUE(WasReceived("ApplicationController:SetActiveDebugObj true"));
}

TEST_F(UiControllerTest, DebugScreenShotHidesDebugObjectsForFiveSeconds) {
  AC::onDebugMode = true;
  ui->DispDebugScreenShot();
  EXPECT_TRUE(WasReceived("ApplicationController:SetActiveDebugObj false"));
  EXPECT_FALSE(WasReceived("ApplicationController:SetActiveDebugObj true"));
  // 305 frames are 5.08 s, just past the delay after which the debug objects are switched on
  // again.
  w.Step(60 * 5 + 5);
  EXPECT_TRUE(WasReceived("ApplicationController:SetActiveDebugObj true"));
}

}  // namespace
