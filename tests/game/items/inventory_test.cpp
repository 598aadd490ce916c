// The inventory: slot filling and packing, the arrow rule, rebuilding the bar from
// the saved slots, selection and zoom by tapping cells, scrolling, and the item
// changes that keep a slot.

#include "engine/UiInput.h"
#include "tests/game/items/item_fixture.h"

namespace itemtest {
namespace {

// Expected messages and picture paths below spell these items as numbers: kA is 7, kB is 8 and kC
// is 11.
constexpr int kA = Item::BOOK;
constexpr int kB = Item::SUPANA;
constexpr int kC = Item::USB;
constexpr int kD = Item::KEY_STAR;

// Each test gets a fresh fixture whose bar has already been initialized with no items. An empty
// slot holds 99.
class InventoryTest : public ItemWorldTest {
 protected:
  InventoryTest() { controller_->InitItemProc(); }
};

// Deleting only marks the slot, and the next pickup closes the gap. A, B, C becomes A, 99, C when
// B goes, and then A, C, D when D is picked up.
TEST_F(InventoryTest, DeletedItemLeavesHoleThatTheNextPickupPacks) {
  for (int item : {kA, kB, kC}) controller_->GetAgainItem(item);
  EXPECT_EQ(SlotsPrefix(4), (std::vector<int>{kA, kB, kC, 99}));

  controller_->DeleteItem(kB);
  EXPECT_EQ(SlotsPrefix(4), (std::vector<int>{kA, 99, kC, 99}));
  EXPECT_EQ(ItemState(kB), State::DELETE_ITEM);
  EXPECT_EQ(StoredState(kB), '9');
  // The stored keys count from 1 and the slots from 0, so slot 1 is kept under Item2.
  EXPECT_EQ(store_->GetInt("Item2"), 99);
  // The cells close up at once.
  EXPECT_EQ(CellItems(), (std::vector<int>{kA, kC}));
  // Cells stand 100 apart and follow the order of held items, not the slot index: C is right
  // beside A although slot 1 between them is empty.
  EXPECT_FLOAT_EQ(CellOf(kC)->object().localPosition().x, CellOf(kA)->object().localPosition().x + 100.f);

  // Clear the slot keys to see that the next pickup writes all twelve.
  for (int i = 1; i <= 12; ++i) store_->Delete("Item" + std::to_string(i));
  controller_->GetAgainItem(kD);
  EXPECT_EQ(SlotsPrefix(4), (std::vector<int>{kA, kC, kD, 99}));
  // D lands in slot 2 and not in the hole at slot 1, because C moves down first and the order of
  // pickup is kept.
  const std::vector<int> expected{kA, kC, kD, 99, 99, 99, 99, 99, 99, 99, 99, 99};
  for (int i = 0; i < 12; ++i) {
    const std::string key = "Item" + std::to_string(i + 1);
    // The key's presence is checked before its value, so a default returned for a missing key
    // cannot pass as a written one.
    ASSERT_TRUE(store_->HasInt(key)) << key;
    EXPECT_EQ(store_->GetInt(key), expected[static_cast<std::size_t>(i)]) << key;
  }
  EXPECT_EQ(CellItems(), (std::vector<int>{kA, kC, kD}));
}

// A full bar does not refuse the item. Its state is set and stored as usual, and only the slot and
// the cell are left out.
TEST_F(InventoryTest, ThirteenthItemGetsItsStateButNoSlotOrCell) {
  for (int item = 0; item < 12; ++item) controller_->GetAgainItem(item);
  ASSERT_EQ(CellItems().size(), 12u);
  controller_->GetAgainItem(Item::JEWEL_MARU);
  EXPECT_EQ(ItemState(Item::JEWEL_MARU), State::GET_ITEM);
  EXPECT_EQ(StoredState(Item::JEWEL_MARU), '1');
  EXPECT_EQ(CellItems().size(), 12u);
  EXPECT_EQ(std::count(AC::itemTBL.begin(), AC::itemTBL.end(), Item::JEWEL_MARU), 0);
}

TEST_F(InventoryTest, GetItemPlaysTheSoundHidesThePickupAndOpensTheZoomBoard) {
  AC::soundOn = game::Const::Sound::SOUND_ON;
  AC::effectVolume = 0.25f;
  controller_->GetItem(kA);
  EXPECT_EQ(ItemState(kA), State::GET_ITEM);
  EXPECT_EQ(StoredState(kA), '1');
  EXPECT_EQ(Slot(0), kA);
  // The second number tells how the board was opened: 0 after a pickup, 1 after a tap on the
  // selected cell. Taking the messages also empties the list, so the check further down sees only
  // later ones.
  EXPECT_EQ(TakeReceived(), (std::vector<std::string>{"RoomController:UnDispGetItemObj 7",
                                                      "UIController:DispZoomItemBoard 7,0"}));
  const auto played = audio_.TakePlayed();
  ASSERT_EQ(played.size(), 1u);
  EXPECT_EQ(played[0].kind, eng::RecordingAudio::Played::Source);
  EXPECT_EQ(played[0].clip, "Items/get_item");

  // Sound off: silent, the rest as before. A placed item coming back: no sound, no board.
  AC::soundOn = game::Const::Sound::SOUND_OFF;
  controller_->GetItem(kB);
  EXPECT_TRUE(audio_.TakePlayed().empty());
  AC::soundOn = game::Const::Sound::SOUND_ON;
  controller_->GetAgainItem(kC);
  EXPECT_TRUE(audio_.TakePlayed().empty());
  // This one list covers both calls above: B's two messages are there in spite of the muted sound,
  // and C adds none.
  EXPECT_EQ(TakeReceived(), (std::vector<std::string>{"RoomController:UnDispGetItemObj 8",
                                                      "UIController:DispZoomItemBoard 8,0"}));
}

// The three calls cover a number beyond the items, a negative one and 99, the mark of an empty
// slot. None of them may alter a slot, make a cell or send a message.
TEST_F(InventoryTest, BadItemNumbersAreLoggedAndChangeNothing) {
  LogCapture log;
  controller_->GetItem(30);
  controller_->GetAgainItem(-1);
  controller_->DeleteItem(99);
  EXPECT_TRUE(log.Contains("no item number"));
  EXPECT_EQ(Slot(0), 99);
  EXPECT_TRUE(CellItems().empty());
  EXPECT_TRUE(TakeReceived().empty());
}

// Putting A down empties slot 0, and the next pickup moves B into it. A therefore comes back
// behind B and does not regain its old place.
TEST_F(InventoryTest, PutItemRemovesTheCellAndGetAgainBringsItBack) {
  controller_->GetAgainItem(kA);
  controller_->GetAgainItem(kB);
  controller_->PutItem(kA);
  EXPECT_EQ(ItemState(kA), State::PUT_ITEM);
  EXPECT_EQ(CellItems(), (std::vector<int>{kB}));
  controller_->GetAgainItem(kA);
  EXPECT_EQ(ItemState(kA), State::GET_ITEM);
  EXPECT_EQ(SlotsPrefix(3), (std::vector<int>{kB, kA, 99}));
  EXPECT_EQ(CellItems(), (std::vector<int>{kB, kA}));
}

// A second pickup of a held item must not use up another slot, or the bar would show the same item
// twice.
TEST_F(InventoryTest, AnItemAlreadyInTheBarGetsNoSecondSlot) {
  controller_->GetAgainItem(kA);
  controller_->GetAgainItem(kA);
  EXPECT_EQ(SlotsPrefix(2), (std::vector<int>{kA, 99}));
  EXPECT_EQ(CellItems(), (std::vector<int>{kA}));
}

struct ArrowCase {
  const char* aspect;
  int items;
  bool shown;
};

// Each screen shape is tried at its limit and one above it: 8 cells fit on 3:4, 7 on 41:59 and 6
// on a standard screen. A bar that is exactly full needs no arrows.
TEST_F(InventoryTest, ArrowsShowWhenMoreItemsThanTheAreaShows) {
  const ArrowCase cases[] = {
      {"3:4", 8, false}, {"3:4", 9, true},       {"41:59", 7, false},
      {"41:59", 8, true}, {"standard", 6, false}, {"standard", 7, true},
  };
  for (const auto& c : cases) {
    const std::string aspect = c.aspect;
    // Both flags are static and outlive the loop pass, so both are set every time. The standard
    // screen is the case where both are false.
    AC::onAspect34 = aspect == "3:4";
    AC::onAspect4159 = aspect == "41:59";
    // Only the slot table is filled here and no cells are made, which shows that the arrow rule
    // counts slots.
    for (int i = 0; i < 12; ++i) Slot(i) = i < c.items ? i : 99;
    controller_->SetDispArrow();
    EXPECT_EQ(Arrows()->activeSelf(), c.shown) << c.aspect << " with " << c.items;
  }
}

// The widths fit the number of visible cells, as in 800 for 8 and 600 for 6. The arrows stand just
// outside the edge: half of 800 is 400, and the arrow is at 410.
TEST_F(InventoryTest, InitItemProcSizesTheAreaAndPlacesTheArrowsByAspect) {
  struct Case {
    bool a34, a4159;
    float w, h, arrowX;
  };
  for (const Case& c : {Case{true, false, 800, 100, 410}, Case{false, true, 730, 110, 380},
                        Case{false, false, 600, 100, 305}}) {
    AC::onAspect34 = c.a34;
    AC::onAspect4159 = c.a4159;
    // The aspect flags are read during this call, so they have to be set before it.
    controller_->InitItemProc();
    const auto& area = bar_->Find("ScrollView")->rect().sizeDelta;
    EXPECT_FLOAT_EQ(area.x, c.w);
    EXPECT_FLOAT_EQ(area.y, c.h);
    EXPECT_FLOAT_EQ(Arrows()->FindChild("Robj")->localPosition().x, c.arrowX);
    EXPECT_FLOAT_EQ(Arrows()->FindChild("Lobj")->localPosition().x, -c.arrowX);
  }
}

TEST_F(InventoryTest, BarIsRebuiltFromTheSavedSlotsWithoutFrames) {
  // The bar is hidden first, so finding it active later proves that InitItemProc shows it.
  controller_->SetActiveItemSlot(false);
  // A continued game: slots with a hole, one of the items still selected.
  Slot(0) = kA;
  Slot(1) = 99;
  Slot(2) = kC;
  ItemState(kA) = State::GET_ITEM;
  ItemState(kC) = State::SELECT_ITEM;
  controller_->InitItemProc();
  EXPECT_TRUE(bar_->activeSelf());
  EXPECT_EQ(CellItems(), (std::vector<int>{kA, kC}));
  // The frame stays off although C keeps its selected state. Frame and state are separate here,
  // and the state is what the next tap goes by.
  EXPECT_FALSE(CellOf(kC)->frameShown());
  EXPECT_FALSE(Arrows()->activeSelf());
  // The rebuild does not repack the table; cells sit side by side anyway.
  EXPECT_EQ(SlotsPrefix(3), (std::vector<int>{kA, 99, kC}));
  // Picture and size come from the sprite list and the size table.
  auto* image = CellOf(kC)->m_ItemImage.get();
  EXPECT_EQ(image->m_Sprite.path, "Items/item11");
  EXPECT_EQ(CellOf(kC)->object().name(), "ItemCell11");

  // Rebuilding twice leaves no stale cells behind.
  controller_->InitItemProc();
  EXPECT_EQ(CellItems(), (std::vector<int>{kA, kC}));
}

TEST_F(InventoryTest, EmptyPictureEntryShowsTheEmptyImage) {
  // An empty entry stands for a picture that was never assigned. The cell must then fall back to
  // the empty image.
  controller_->m_ItemSprite[static_cast<std::size_t>(kA)] = {};
  controller_->GetAgainItem(kA);
  EXPECT_EQ(CellOf(kA)->m_ItemImage->m_Sprite.path, "Items/bar_empty");
  // Numbers outside the list give an empty path, and the list keeps its size afterwards.
  EXPECT_TRUE(controller_->GetItemImage(35).empty());
  EXPECT_TRUE(controller_->GetItemImage(-1).empty());
  EXPECT_EQ(controller_->m_ItemSprite.size(), game::ItemController::kItemSpriteCount);
}

// Taps move an item from held to selected to zoomed, stored as '1', '2' and '4'. At most one item
// is selected, so tapping B first puts A back to held.
TEST_F(InventoryTest, TapSelectsThenZoomsAndTheFrameFollowsTheSelection) {
  controller_->GetAgainItem(kA);
  controller_->GetAgainItem(kB);
  CellOf(kA)->OnTap();
  EXPECT_EQ(ItemState(kA), State::SELECT_ITEM);
  EXPECT_EQ(StoredState(kA), '2');
  EXPECT_TRUE(CellOf(kA)->frameShown());

  // Another item: the selection and the frame move.
  CellOf(kB)->OnTap();
  EXPECT_EQ(ItemState(kA), State::GET_ITEM);
  EXPECT_EQ(ItemState(kB), State::SELECT_ITEM);
  EXPECT_FALSE(CellOf(kA)->frameShown());
  EXPECT_TRUE(CellOf(kB)->frameShown());

  // The selected one again: zoomed, board asked for, frame stays.
  CellOf(kB)->OnTap();
  EXPECT_EQ(ItemState(kB), State::ZOOM_ITEM);
  EXPECT_EQ(StoredState(kB), '4');
  EXPECT_TRUE(CellOf(kB)->frameShown());
  // The three taps so far each sent one sound, and only the third, on the item already selected,
  // also asked for the board.
  EXPECT_EQ(TakeReceived(),
            (std::vector<std::string>{"AudioMixerController:PlaySystemButtonTapSound",
                                      "AudioMixerController:PlaySystemButtonTapSound",
                                      "AudioMixerController:PlaySystemButtonTapSound",
                                      "UIController:DispZoomItemBoard 8,1"}));

  // A zoomed item's cell: only the sound.
  CellOf(kB)->OnTap();
  EXPECT_EQ(ItemState(kB), State::ZOOM_ITEM);
  EXPECT_EQ(TakeReceived(), (std::vector<std::string>{"AudioMixerController:PlaySystemButtonTapSound"}));
}

TEST_F(InventoryTest, ZoomingOneItemReturnsAnEarlierZoomedItem) {
  controller_->GetAgainItem(kA);
  controller_->GetAgainItem(kB);
  // Both states are set by hand, because ordinary taps would not leave one item zoomed while
  // another is selected.
  ItemState(kA) = State::ZOOM_ITEM;  // left zoomed by a board that was replaced
  ItemState(kB) = State::SELECT_ITEM;
  CellOf(kB)->OnTap();
  EXPECT_EQ(ItemState(kA), State::GET_ITEM);
  EXPECT_EQ(ItemState(kB), State::ZOOM_ITEM);
}

// The selection comes from the saved state and not from a tap, so no frame is shown. The first tap
// must still count as the second step and zoom the item.
TEST_F(InventoryTest, RestoredSelectionZoomsOnTheFirstTap) {
  Slot(0) = kA;
  ItemState(kA) = State::SELECT_ITEM;
  controller_->InitItemProc();
  CellOf(kA)->OnTap();
  EXPECT_EQ(ItemState(kA), State::ZOOM_ITEM);
  // Only the last message is compared, as the tap sound comes before it.
  EXPECT_EQ(TakeReceived().back(), "UIController:DispZoomItemBoard 7,1");
}

// The lock is checked before anything else happens in the tap, so not even the sound message goes
// out.
TEST_F(InventoryTest, TapsDuringACameraMoveDoNothing) {
  controller_->GetAgainItem(kA);
  AC::onMoveLock = true;
  CellOf(kA)->OnTap();
  EXPECT_EQ(ItemState(kA), State::GET_ITEM);
  EXPECT_FALSE(CellOf(kA)->frameShown());
  EXPECT_TRUE(TakeReceived().empty());
}

TEST_F(InventoryTest, TriangleButtonChangeKeepsTheSlotAndStaysSelected) {
  controller_->GetAgainItem(kA);
  controller_->GetAgainItem(Item::SANKAKU_BUTTON);
  CellOf(Item::SANKAKU_BUTTON)->OnTap();
  // The new item takes over the old one's slot directly. Going through a delete and a pickup would
  // pack the table and could move it to another place.
  controller_->ChangeItemTaiyoParts();
  EXPECT_EQ(ItemState(Item::SANKAKU_BUTTON), State::DELETE_ITEM);
  EXPECT_EQ(ItemState(Item::SANKAKU_BUTTON_1KO), State::SELECT_ITEM);
  EXPECT_EQ(Slot(1), Item::SANKAKU_BUTTON_1KO);
  EXPECT_EQ(store_->GetInt("Item2"), Item::SANKAKU_BUTTON_1KO);
  game::ItemCell* cell = CellOf(Item::SANKAKU_BUTTON_1KO);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->m_ItemImage->m_Sprite.path, "Items/item18");
  EXPECT_TRUE(cell->frameShown());
  // The size is kept from the old item (80 for the pair, 76 for one).
  EXPECT_FLOAT_EQ(cell->m_ItemImage->object().rect().sizeDelta.x, 80.f);
}

// With the old item in no slot there is nothing to replace. Both states still change, but the new
// item gets neither a slot nor a cell.
TEST_F(InventoryTest, TriangleButtonChangeWithoutASlotChangesOnlyTheStates) {
  controller_->GetAgainItem(kA);
  ItemState(Item::SANKAKU_BUTTON) = State::PUT_ITEM;
  controller_->ChangeItemTaiyoParts();
  EXPECT_EQ(ItemState(Item::SANKAKU_BUTTON), State::DELETE_ITEM);
  EXPECT_EQ(ItemState(Item::SANKAKU_BUTTON_1KO), State::SELECT_ITEM);
  EXPECT_EQ(StoredState(Item::SANKAKU_BUTTON_1KO), '2');
  EXPECT_EQ(SlotsPrefix(2), (std::vector<int>{kA, 99}));
  EXPECT_EQ(CellItems(), (std::vector<int>{kA}));
}

TEST_F(InventoryTest, DeletesReachTheCellsWhileTheBarIsHidden) {
  controller_->GetAgainItem(kA);
  controller_->GetAgainItem(kB);
  // Hiding the bar must not stop its upkeep. While it is hidden, A, B becomes 99, B and then B, C,
  // and the cells have to agree once it is shown again.
  controller_->SetActiveItemSlot(false);  // cinema mode
  controller_->DeleteItem(kA);
  controller_->GetAgainItem(kC);
  controller_->SetActiveItemSlot(true);
  EXPECT_EQ(CellItems(), (std::vector<int>{kB, kC}));
  EXPECT_EQ(CellOf(kC)->m_ItemImage->m_Sprite.path, "Items/item11");
}

TEST_F(InventoryTest, ScrollingShowsOneCellMoreAndStaysInRange) {
  // Standard screen: six cells show at once.
  for (int item = 0; item < 8; ++item) controller_->GetAgainItem(item);
  EXPECT_TRUE(Arrows()->activeSelf());
  // Cells outside the view still exist and stay in Cells(), with only their images switched off.
  // That is why the enabled flag is read here and not the number of cells.
  auto inView = [this] {
    std::vector<int> shown;
    for (game::ItemCell* c : controller_->Cells())
      if (c->object().GetComponent<eng::Image>()->m_Enabled) shown.push_back(c->m_ItemNo);
    return shown;
  };
  EXPECT_EQ(inView(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  // The area is 600 wide with its middle at 0, so the first visible cell of width 100 has its
  // centre at -300 + 50 = -250.
  EXPECT_FLOAT_EQ(CellOf(0)->object().localPosition().x, -250.f);

  Scroll()->ScrollRight();
  EXPECT_EQ(inView(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_FLOAT_EQ(CellOf(1)->object().localPosition().x, -250.f);
  // Together with the press above this makes six, but eight items with six in view allow an index
  // of at most 8 - 6 = 2.
  for (int i = 0; i < 5; ++i) Scroll()->ScrollRight();
  EXPECT_EQ(Scroll()->m_ScrollIndex, 2);
  EXPECT_EQ(inView(), (std::vector<int>{2, 3, 4, 5, 6, 7}));
  // A hidden cell neither draws its picture nor its frame.
  EXPECT_FALSE(CellOf(0)->m_ItemImage->m_Enabled);

  // Removing items pulls the view back into range.
  controller_->DeleteItem(7);
  // Seven items would still allow index 1. With six left everything fits, so the index has to drop
  // to 0.
  controller_->DeleteItem(6);
  EXPECT_EQ(Scroll()->m_ScrollIndex, 0);
  EXPECT_EQ(inView(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  Scroll()->ScrollLeft();
  EXPECT_EQ(Scroll()->m_ScrollIndex, 0);
}

TEST_F(InventoryTest, ScrollArrowsAreWiredToTheScrollArea) {
  for (int item = 0; item < 8; ++item) controller_->GetAgainItem(item);
  auto* right = Arrows()->FindChild("Robj")->GetComponent<eng::Button>();
  auto* left = Arrows()->FindChild("Lobj")->GetComponent<eng::Button>();
  ASSERT_NE(right, nullptr);
  ASSERT_NE(left, nullptr);
  // The tap goes through the button and not through ScrollRight, so a wrong target or message name
  // in the bar's content would show up here.
  right->OnTap();
  EXPECT_EQ(Scroll()->m_ScrollIndex, 1);
  left->OnTap();
  EXPECT_EQ(Scroll()->m_ScrollIndex, 0);
}

TEST_F(InventoryTest, DraggingAcrossTheBarScrollsItAndSelectsNothing) {
  for (int item = 0; item < 8; ++item) controller_->GetAgainItem(item);
  const int w = 1080, h = 1920;
  auto area = eng::ui::ScreenRect(Scroll()->object(), w, h);
  ASSERT_TRUE(area);
  // Drag distances are given in cell widths, which keeps the test independent of the size of the
  // area on screen.
  const float step = area->w / 6;  // six cells show on a standard screen
  // Three and a half steps from the left is the middle of cell 3. The height is subtracted from h
  // because the rectangle and the finger position measure y from opposite edges.
  const eng::Vec2 start{area->x + step * 3.5f, static_cast<float>(h) - (area->y + area->h / 2)};
  game::ItemCell* cell = CellOf(3);
  cell->OnPress();
  cell->OnDrag({start, w, h});
  cell->OnDrag({{start.x - step * 0.3f, start.y}, w, h});  // not yet a cell's width
  EXPECT_EQ(Scroll()->m_ScrollIndex, 0);
  // The distance counts from where the drag began, not from the previous point. Moves of 0.3, 1.6
  // and 0.6 cells to the left give index 0, 2 and 1.
  cell->OnDrag({{start.x - step * 1.6f, start.y}, w, h});
  EXPECT_EQ(Scroll()->m_ScrollIndex, 2);
  cell->OnDrag({{start.x - step * 0.6f, start.y}, w, h});  // back the other way
  EXPECT_EQ(Scroll()->m_ScrollIndex, 1);
  // A release is followed by a tap even after a drag, so the cell has to remember the drag and
  // ignore that tap.
  cell->OnRelease();
  cell->OnTap();
  EXPECT_EQ(AC::itemInfo[3], game::Const::ItemInfo::GET_ITEM);  // the drag selected nothing
  // A plain tap afterwards still selects.
  cell->OnPress();
  // The new press has cleared the memory of the drag, so this tap counts again.
  cell->OnRelease();
  cell->OnTap();
  EXPECT_EQ(AC::itemInfo[3], game::Const::ItemInfo::SELECT_ITEM);
}

}  // namespace
}  // namespace itemtest
