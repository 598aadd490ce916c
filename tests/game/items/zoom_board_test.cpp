// The zoom boards: showing an item at its zoom size, the two item changes on the
// item board (diamond ornament, last key), and closing with its state rules.

#include "game/items/ZoomBookBoard.h"
#include "game/items/ZoomItemBoard.h"
#include "game/items/ZoomMemoBoard.h"
#include "tests/game/items/item_fixture.h"

namespace itemtest {
namespace {

class ZoomBoardTest : public ItemWorldTest {
 protected:
  ZoomBoardTest() {
    controller_->InitItemProc();
    itemCanvas_ = world_->CreateObject("ItemCanvas");
    itemCanvas_->AddComponent<eng::Canvas>();
  }

  /// Opens the item board as the UI controller does: made, then "DispItem" at once.
  game::ZoomItemBoard* OpenItemBoard(int item, int type) {
    eng::Object* o = world_->Instantiate("Board/ZoomItemBoard", itemCanvas_);
    EXPECT_NE(o, nullptr);
    world_->bus().Send(o, "DispItem", game::ZoomItemInfo(item, type));
    board_ = eng::ObjectRef(o);
    Frames(1);  // the board starts
    return o->GetComponent<game::ZoomItemBoard>();
  }
  // Looks the picture up through board_, so it and the tap helpers may be used only while the
  // board is open.
  eng::Object* Picture() const { return board_.get()->Find("ItemImage"); }
  void TapPicture() const { Picture()->GetComponent<eng::Button>()->OnTap(); }
  void TapClose() const { board_.get()->Find("CloseButton")->GetComponent<eng::Button>()->OnTap(); }

  eng::Object* itemCanvas_ = nullptr;
  // A reference instead of a pointer, because the board is destroyed on closing; it then tests
  // false.
  eng::ObjectRef board_;
};

TEST_F(ZoomBoardTest, ShowsTheItemAtItsZoomSizeAndHidesTheGameButtons) {
  controller_->GetAgainItem(Item::BOOK);
  OpenItemBoard(Item::BOOK, game::Const::ZoomItemType::ZOOM_ITEM);
  EXPECT_EQ(Picture()->GetComponent<eng::Image>()->m_Sprite.path, "Items/item7");
  EXPECT_FLOAT_EQ(Picture()->rect().sizeDelta.x, 500.f);  // zoomsizex of the book
  EXPECT_FLOAT_EQ(Picture()->rect().sizeDelta.y, 500.f);
  EXPECT_EQ(TakeReceived(), (std::vector<std::string>{"UIController:UnDispMenuButtonForZoomBoard"}));
  // The open board can be found by its tag, and it is the one just made.
  EXPECT_EQ(world_->bus().FindByTag("ZoomItemBoard"), board_.get());
}

TEST_F(ZoomBoardTest, DiamondOrnamentTurnsIntoTheTriangleButtonOnce) {
  controller_->GetAgainItem(Item::BOOK);
  controller_->GetAgainItem(Item::DIA_OKIMONO);
  // The first tap on a cell selects the item and the second zooms it, which gives the ZOOM_ITEM
  // state that the board works on.
  CellOf(Item::DIA_OKIMONO)->OnTap();
  CellOf(Item::DIA_OKIMONO)->OnTap();  // zoomed
  auto* board = OpenItemBoard(Item::DIA_OKIMONO, game::Const::ZoomItemType::ZOOM_ITEM);
  const float sizeBefore = Picture()->rect().sizeDelta.x;
  TakeReceived();

  TapPicture();
  EXPECT_TRUE(AC::eventInfo[52]);
  EXPECT_EQ(ItemState(Item::DIA_OKIMONO), State::DELETE_ITEM);
  EXPECT_EQ(ItemState(Item::SANKAKU_BUTTON), State::ZOOM_ITEM);
  // The store keeps one character for each item, and '4' is ZOOM_ITEM: the change is saved at
  // once, before the board closes.
  EXPECT_EQ(StoredState(Item::SANKAKU_BUTTON), '4');
  EXPECT_EQ(board->m_ItemNo, Item::SANKAKU_BUTTON);
  // Slot 1 is stored under "Item2", as the stored names count from 1. The new item takes over the
  // ornament's slot behind the book.
  EXPECT_EQ(Slot(1), Item::SANKAKU_BUTTON);
  EXPECT_EQ(store_->GetInt("Item2"), Item::SANKAKU_BUTTON);
  EXPECT_EQ(CellItems(), (std::vector<int>{Item::BOOK, Item::SANKAKU_BUTTON}));
  EXPECT_EQ(CellOf(Item::SANKAKU_BUTTON)->m_ItemImage->m_Sprite.path, "Items/item14");
  EXPECT_EQ(Picture()->GetComponent<eng::Image>()->m_Sprite.path, "Items/item14");
  EXPECT_FLOAT_EQ(Picture()->rect().sizeDelta.x, sizeBefore);  // the old item's size stays
  EXPECT_EQ(TakeReceived(), (std::vector<std::string>{"AudioMixerController:PlayGetItemSound"}));

  TapPicture();  // no longer the ornament
  EXPECT_TRUE(TakeReceived().empty());

  // Closing returns the triangle button to the bar, unselected, without its frame.
  TapClose();
  Seconds(0.4f);
  EXPECT_EQ(ItemState(Item::SANKAKU_BUTTON), State::GET_ITEM);
  EXPECT_FALSE(CellOf(Item::SANKAKU_BUTTON)->frameShown());
}

// A cinema can start while the board is open and hide the whole bar: the cells must
// still follow the change and the close, or they show what is no longer held.
TEST_F(ZoomBoardTest, CellsFollowTheBoardWhileTheBarIsHidden) {
  controller_->GetAgainItem(Item::DIA_OKIMONO);
  CellOf(Item::DIA_OKIMONO)->OnTap();
  CellOf(Item::DIA_OKIMONO)->OnTap();  // zoomed, frame on
  OpenItemBoard(Item::DIA_OKIMONO, game::Const::ZoomItemType::ZOOM_ITEM);
  // Hidden after the board has opened, so both the change and the close happen while the bar is
  // off.
  controller_->SetActiveItemSlot(false);

  TapPicture();
  // Asserted because the next line follows the pointer, which is null when no cell holds the new
  // item.
  ASSERT_NE(CellOf(Item::SANKAKU_BUTTON), nullptr) << "the cell still holds the ornament";
  EXPECT_EQ(CellOf(Item::SANKAKU_BUTTON)->m_ItemImage->m_Sprite.path, "Items/item14");
  TapClose();
  Seconds(0.4f);
  controller_->SetActiveItemSlot(true);
  EXPECT_EQ(ItemState(Item::SANKAKU_BUTTON), State::GET_ITEM);
  EXPECT_FALSE(CellOf(Item::SANKAKU_BUTTON)->frameShown());
}

TEST_F(ZoomBoardTest, DiamondOrnamentOutsideTheBarChangesOnlyStatesAndBoard) {
  // Only the state is written and the item is never put into the bar, so there is no slot or cell
  // to change.
  ItemState(Item::DIA_OKIMONO) = State::ZOOM_ITEM;
  auto* board = OpenItemBoard(Item::DIA_OKIMONO, game::Const::ZoomItemType::ZOOM_ITEM);
  TapPicture();
  EXPECT_EQ(board->m_ItemNo, Item::SANKAKU_BUTTON);
  EXPECT_EQ(ItemState(Item::SANKAKU_BUTTON), State::ZOOM_ITEM);
  // 99 marks an empty slot: the change must not add the new item to the bar.
  EXPECT_EQ(Slot(0), 99);
}

TEST_F(ZoomBoardTest, LastKeyIsMagnifiedOnceWithOneSound) {
  auto* board = OpenItemBoard(Item::LAST_KEY, game::Const::ZoomItemType::GET_ITEM);
  TakeReceived();
  TapPicture();
  // m_OnZoom is already set by the first tap, so this one must neither magnify again nor play a
  // second sound.
  TapPicture();
  EXPECT_TRUE(board->m_OnZoom);
  EXPECT_FLOAT_EQ(Picture()->localPosition().x, 227.f);
  EXPECT_FLOAT_EQ(Picture()->localPosition().y, 61.f);
  EXPECT_FLOAT_EQ(Picture()->rect().sizeDelta.x, 1200.f);
  EXPECT_FLOAT_EQ(Picture()->rect().sizeDelta.y, 1200.f);
  EXPECT_EQ(TakeReceived(), (std::vector<std::string>{"AudioMixerController:PlaySystemButtonTapSound"}));
}

TEST_F(ZoomBoardTest, OtherItemsIgnoreTapsOnThePicture) {
  OpenItemBoard(Item::USB, game::Const::ZoomItemType::GET_ITEM);
  TakeReceived();
  TapPicture();
  EXPECT_TRUE(TakeReceived().empty());
  // The picture has not moved, whereas the last key's goes to 227, 61.
  EXPECT_FLOAT_EQ(Picture()->localPosition().x, 0.f);
}

TEST_F(ZoomBoardTest, TwoFastTapsOnCloseGiveOneSoundAndOneClose) {
  controller_->GetAgainItem(Item::BOOK);
  CellOf(Item::BOOK)->OnTap();
  CellOf(Item::BOOK)->OnTap();
  OpenItemBoard(Item::BOOK, game::Const::ZoomItemType::ZOOM_ITEM);
  TakeReceived();
  TapClose();
  // Falls into the running punch and must be ignored, or there would be two sounds and two closes.
  TapClose();
  EXPECT_EQ(TakeReceived(), (std::vector<std::string>{"AudioMixerController:PlaySystemButtonTapSound"}));
  // The board closes only once the punch is over.
  EXPECT_TRUE(board_);
  // The state changes together with the closing, not with the tap, so the item is still zoomed
  // here.
  EXPECT_EQ(ItemState(Item::BOOK), State::ZOOM_ITEM);
  Seconds(0.4f);
  EXPECT_FALSE(board_);
  EXPECT_EQ(ItemState(Item::BOOK), State::GET_ITEM);
  // '1' is GET_ITEM, so the return to the bar has also been saved.
  EXPECT_EQ(StoredState(Item::BOOK), '1');
  EXPECT_FALSE(CellOf(Item::BOOK)->frameShown());
  EXPECT_EQ(TakeReceived(), (std::vector<std::string>{"UIController:DispMenuButtonForZoomBoard"}));
}

TEST_F(ZoomBoardTest, ClosingANewItemsBoardKeepsStatesAndOnlyTheSelectedFrame) {
  controller_->GetAgainItem(Item::BOOK);
  CellOf(Item::BOOK)->OnTap();  // selected, frame on
  // Picked up while the book stays selected. The new item is not in ZOOM_ITEM, so closing its
  // board has no state to give back and must leave the book's selection and frame alone.
  controller_->GetItem(Item::SUPANA);
  OpenItemBoard(Item::SUPANA, game::Const::ZoomItemType::GET_ITEM);
  TapClose();
  Seconds(0.4f);
  EXPECT_EQ(ItemState(Item::BOOK), State::SELECT_ITEM);
  EXPECT_EQ(ItemState(Item::SUPANA), State::GET_ITEM);
  EXPECT_TRUE(CellOf(Item::BOOK)->frameShown());
  EXPECT_FALSE(CellOf(Item::SUPANA)->frameShown());
}

TEST_F(ZoomBoardTest, CloseReturnsTheLowestNumberedZoomedItem) {
  ItemState(Item::USB) = State::ZOOM_ITEM;
  ItemState(Item::BOOK) = State::ZOOM_ITEM;  // left over from a board that was replaced
  OpenItemBoard(Item::USB, game::Const::ZoomItemType::ZOOM_ITEM);
  TapClose();
  Seconds(0.4f);
  // The close looks for a zoomed item by number and not by what the board shows: the book, item 7,
  // is returned although the board was opened for the USB item, which stays zoomed.
  EXPECT_EQ(ItemState(Item::BOOK), State::GET_ITEM);
  EXPECT_EQ(ItemState(Item::USB), State::ZOOM_ITEM);
}

TEST_F(ZoomBoardTest, MemoBoardRecordsItsEventAndClosesOnce) {
  eng::Object* o = world_->Instantiate("Board/ZoomMemoBoard", itemCanvas_);
  ASSERT_NE(o, nullptr);
  auto* memo = o->GetComponent<game::ZoomMemoBoard>();
  // Set after the board is made but before its first frame, which is when it records the event;
  // set later, event 57 would be missed.
  memo->m_OnEvent = true;
  memo->m_EventNo = 57;
  eng::ObjectRef ref(o);
  Frames(1);
  EXPECT_TRUE(AC::eventInfo[57]);
  // The image below the close button is found by the board itself, as nothing here assigns it.
  EXPECT_EQ(memo->m_CloseImageObj.get(), o->Find("CloseButton/Image"));
  EXPECT_EQ(TakeReceived(), (std::vector<std::string>{"UIController:UnDispMenuButtonForZoomBoard",
                                                      "AudioMixerController:PlayOpenMemoSound"}));
  memo->OnCloseButton();
  // The second call comes while the board is closing; the list below must hold one tap sound and
  // one closing message.
  memo->OnCloseButton();
  Seconds(0.4f);
  EXPECT_FALSE(ref);
  EXPECT_EQ(TakeReceived(), (std::vector<std::string>{"AudioMixerController:PlaySystemButtonTapSound",
                                                      "UIController:DispMenuButtonForZoomBoard"}));
}

TEST_F(ZoomBoardTest, BookBoardTurnsAPageAndCloses) {
  eng::Object* o = world_->Instantiate("Board/ZoomBookBoard", itemCanvas_);
  ASSERT_NE(o, nullptr);
  eng::ObjectRef ref(o);
  Frames(1);
  // The page sound belongs to opening the board: no page has been tapped yet.
  EXPECT_EQ(TakeReceived(), (std::vector<std::string>{"UIController:UnDispMenuButtonForZoomBoard",
                                                      "AudioMixerController:PlayBookTurnPageSound"}));
  o->Find("CloseButton")->GetComponent<eng::Button>()->OnTap();
  Seconds(0.4f);
  EXPECT_FALSE(ref);
  // Only the last message is checked, which shows that the menu buttons come back once the board
  // has gone.
  EXPECT_EQ(TakeReceived().back(), "UIController:DispMenuButtonForZoomBoard");
}

}  // namespace
}  // namespace itemtest
