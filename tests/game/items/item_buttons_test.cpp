// The item tap areas (pickup, use, set, key, memo) and the two item pictures of
// the screens: their refusal rules and what they send, in order.

#include "game/items/AutoDispItemImage.h"
#include "game/items/DispMemoButton.h"
#include "game/items/GetItemButton.h"
#include "game/items/ItemImage.h"
#include "game/items/SetItemButton.h"
#include "game/items/UseItemButton.h"
#include "game/items/UseKeyButton.h"
#include "tests/game/items/item_fixture.h"

namespace itemtest {
namespace {

class ItemButtonsTest : public ItemWorldTest {
 protected:
  ItemButtonsTest() {
    controller_->InitItemProc();
    screen_ = world_->CreateObject("Screen", canvas_);
    screen_->rect();
  }

  // Builds an area under the screen. The image is added before the component, so a component that
  // looks for one on its own object finds it. The caller sets the fields only after the component
  // has been added, so they count for later calls such as OnTap.
  template <typename T>
  T* Make(const char* name) {
    eng::Object* o = world_->CreateObject(name, screen_);
    o->rect();
    o->AddComponent<eng::Image>();
    return o->AddComponent<T>();
  }
  // GetAgainItem leaves the item in the bar as GET_ITEM, so the selected state has to be written
  // after it; the other way round the selection would be lost.
  void Select(int item) {
    controller_->GetAgainItem(item);
    ItemState(item) = State::SELECT_ITEM;
  }

  // Parent of the areas made by Make; destroying it takes them along, which the pending move test
  // uses.
  eng::Object* screen_ = nullptr;
};

// --- pickup -------------------------------------------------------------------

TEST_F(ItemButtonsTest, PickupRefusesSilently) {
  // One reason to refuse. setUp is a plain function pointer, so its lambdas cannot capture and get
  // the button as a parameter instead.
  struct Case {
    const char* why;
    void (*setUp)(game::GetItemButton&);
  };
  // The loop below prepares a pickup that would be accepted; each row then adds the one thing that
  // must block it.
  const Case cases[] = {
      {"camera move", [](game::GetItemButton&) { AC::onMoveLock = true; }},
      {"already taken", [](game::GetItemButton& b) { AC::itemInfo[static_cast<std::size_t>(b.m_ItemNo)] = 3; }},
      {"tool only in the bar",
       [](game::GetItemButton& b) {
         // Owning the tool is not enough: GET_ITEM only means it lies in the bar, while the area
         // asks for SELECT_ITEM.
         b.m_OnUseItem = true;
         b.m_UseItemNo = Item::SUPANA;
         AC::itemInfo[Item::SUPANA] = State::GET_ITEM;
       }},
      {"end event not set",
       [](game::GetItemButton& b) {
         // Event 60 is still clear after the reset, so the condition that it must have happened
         // fails.
         b.m_OnEndEvent = true;
         b.m_EndEventNo = 60;
       }},
      {"not-get event set",
       [](game::GetItemButton& b) {
         // The opposite condition: here an event that is set blocks the pickup.
         b.m_OnNotGetEvent = true;
         b.m_NotGetEventNo = 61;
         AC::eventInfo[61] = true;
       }},
      {"end and not-get on one event, unset",
       [](game::GetItemButton& b) {
         // Both conditions name event 62, one wanting it set and the other unset, so no value
         // satisfies both. This row fails on the end event, the next one on the not-get event.
         b.m_OnEndEvent = b.m_OnNotGetEvent = true;
         b.m_EndEventNo = b.m_NotGetEventNo = 62;
       }},
      {"end and not-get on one event, set",
       [](game::GetItemButton& b) {
         b.m_OnEndEvent = b.m_OnNotGetEvent = true;
         b.m_EndEventNo = b.m_NotGetEventNo = 62;
         AC::eventInfo[62] = true;
       }},
  };
  for (const Case& c : cases) {
    // These values are static and outlive a row. Without the reset, the lock from the first row
    // would make all later rows refuse for the wrong reason.
    AC::onMoveLock = false;
    AC::itemInfo = {};
    AC::eventInfo = {};
    auto* b = Make<game::GetItemButton>("Pickup");
    b->m_ItemNo = Item::KEY_STAR;
    b->m_OnEvent = true;
    // Event 63 is a witness: it would be recorded if the pickup went through.
    b->m_EventNo = 63;
    c.setUp(*b);
    // Read after setUp because the "already taken" row changes this state to 3; the tap must leave
    // whatever is there.
    const int before = ItemState(Item::KEY_STAR);
    b->OnTap();
    EXPECT_EQ(ItemState(Item::KEY_STAR), before) << c.why;
    EXPECT_FALSE(AC::eventInfo[63]) << c.why;
    EXPECT_TRUE(TakeReceived().empty()) << c.why;
    world_->Destroy(&b->object());
  }
}

TEST_F(ItemButtonsTest, PickupWithAToolGivesRecordsUsesUpSendsAndMoves) {
  Select(Item::SUPANA);
  eng::Object* target = world_->CreateObject("Target");
  target->SetTag("Target");
  recorder_->StandIn(target);
  auto* b = Make<game::GetItemButton>("Pickup");
  b->m_ItemNo = Item::KEY_STAR;
  b->m_OnEvent = true;
  b->m_EventNo = 63;
  b->m_OnUseItem = true;
  b->m_UseItemNo = Item::SUPANA;
  b->m_OnDeleteUseItem = true;
  b->m_OnSendMessage = true;
  b->m_SendMessageTag = "Target";
  b->m_SendMessage = "Ping";
  b->m_OnMoveScreen = true;
  b->m_MoveScreenNo = 113;
  b->m_MoveScreenDelayTime = 0.5f;
  TakeReceived();
  // Each send carries event 63 and the tool's state: the pickup comes first, then the
  // event and the tool used up, then the message.
  Probe([] {
    // Read "[- 2]" as event 63 unset and the tool still selected (2), and "[event 9]" as event
    // recorded and tool deleted (9).
    return std::string(AC::eventInfo[63] ? "event" : "-") + " " + std::to_string(ItemState(Item::SUPANA));
  });

  b->OnTap();
  EXPECT_EQ(ItemState(Item::KEY_STAR), State::GET_ITEM);
  EXPECT_TRUE(AC::eventInfo[63]);
  EXPECT_EQ(ItemState(Item::SUPANA), State::DELETE_ITEM);
  // The tool's cell has gone and only the new key, item 10, remains.
  EXPECT_EQ(CellItems(), (std::vector<int>{Item::KEY_STAR}));
  EXPECT_EQ(TakeReceived(), (std::vector<std::string>{"RoomController:UnDispGetItemObj 10 [- 2]",
                                                      "UIController:DispZoomItemBoard 10,0 [- 2]",
                                                      "Target:Ping [event 9]"}));
  Probe(nullptr);
  // The delay of 0.5 s is about 30 frames. This steps 24 of them, so the move must still be
  // waiting; the 12 frames after it pass the mark.
  Seconds(0.4f);
  EXPECT_TRUE(TakeReceived().empty());
  Seconds(0.2f);
  EXPECT_EQ(TakeReceived(), (std::vector<std::string>{"PanelWall:OnScreenButton 113"}));

  // Taken: a second tap is refused.
  b->OnTap();
  EXPECT_TRUE(TakeReceived().empty());
}

TEST_F(ItemButtonsTest, PendingMoveDiesWithItsScreen) {
  auto* b = Make<game::GetItemButton>("Pickup");
  b->m_ItemNo = Item::USB;
  b->m_OnMoveScreen = true;
  b->m_MoveScreenNo = 101;
  b->m_MoveScreenDelayTime = 0.5f;
  b->OnTap();
  // Destroyed while the 0.5 s delay is still running. The messages sent by the tap itself are then
  // dropped, so anything found after a further second could only be the late move.
  world_->Destroy(screen_);
  TakeReceived();
  Seconds(1.f);
  EXPECT_TRUE(TakeReceived().empty());
}

// --- use ----------------------------------------------------------------------------

TEST_F(ItemButtonsTest, UseWithoutTheItemPlaysTheConfiguredLockSound) {
  controller_->GetAgainItem(Item::SUPANA);  // in the bar, not selected
  auto* b = Make<game::UseItemButton>("Bolts");
  b->m_ItemNo = Item::SUPANA;
  b->OnTap();
  EXPECT_TRUE(TakeReceived().empty());
  // The lock sound is opt-in for a use area: the same refused tap was silent before this flag.
  b->m_OnLockSound = true;
  b->OnTap();
  EXPECT_EQ(TakeReceived(), (std::vector<std::string>{"AudioMixerController:PlayLockKeySound"}));
  EXPECT_EQ(ItemState(Item::SUPANA), State::GET_ITEM);
}

TEST_F(ItemButtonsTest, UseConsumesRecordsAndMovesEvenDuringALock) {
  Select(Item::SUPANA);
  auto* b = Make<game::UseItemButton>("Bolts");
  b->m_ItemNo = Item::SUPANA;
  b->m_OnEvent = true;
  b->m_EventNo = 53;
  b->m_OnUseItemSound = true;
  b->m_UseItemSoundName = "PlayNejiSound";
  b->m_OnMoveScreen = true;
  b->m_MoveScreenNo = 113;
  // The lock that blocks a pickup and the memo area must not stop a use area.
  AC::onMoveLock = true;
  TakeReceived();
  Probe([] { return std::to_string(ItemState(Item::SUPANA)); });
  b->OnTap();
  EXPECT_EQ(ItemState(Item::SUPANA), State::DELETE_ITEM);
  EXPECT_TRUE(CellItems().empty());
  EXPECT_TRUE(AC::eventInfo[53]);
  // The use sound comes before the item is used up.
  EXPECT_EQ(TakeReceived(), (std::vector<std::string>{"AudioMixerController:PlayNejiSound [2]"}));
  Probe(nullptr);
  // The move is not part of the tap even though no delay is set here: it is absent from the list
  // above and arrives within the next two frames.
  Frames(2);
  EXPECT_EQ(TakeReceived(), (std::vector<std::string>{"PanelWall:OnScreenButton 113"}));
}

// A filled place that lies over a lock's piece hands its taps on to that piece.
TEST_F(ItemButtonsTest, AFilledPlaceStopsCatchingTapsOnlyWhenAskedTo) {
  for (const bool pass : {false, true}) {
    // The round before has set event 70 and used up the button, so both are put back before the
    // area is tried again.
    AC::eventInfo[70] = false;
    Select(Item::SANKAKU_BUTTON);
    auto* b = Make<game::UseItemButton>("Place6");
    b->m_ItemNo = Item::SANKAKU_BUTTON;
    b->m_OnEvent = true;
    b->m_EventNo = 70;
    b->m_OnPassTapsAfterEvent = pass;
    auto* image = b->object().GetComponent<eng::Image>();
    // Called by hand because Make adds the component before its settings exist; this run sees
    // event 70 unset and must leave the image catching taps in both rounds.
    b->OnCreate();
    EXPECT_TRUE(image->m_RaycastTarget) << "before the event, pass " << pass;
    b->OnTap();
    EXPECT_TRUE(AC::eventInfo[70]);
    EXPECT_EQ(image->m_RaycastTarget, !pass);
    // Created again on a later visit, with the event set.
    image->m_RaycastTarget = true;
    // No tap follows, so the result must come from OnCreate reading the event: with pass true the
    // image stops catching taps, with pass false it stays true.
    b->OnCreate();
    EXPECT_EQ(image->m_RaycastTarget, !pass);
  }
}

TEST_F(ItemButtonsTest, UseWithoutDeletingKeepsTheItemSelectedAndFiresAgain) {
  Select(Item::USB);
  auto* b = Make<game::UseItemButton>("Slot");
  b->m_ItemNo = Item::USB;
  // Using up the item is the default, as the test above shows. Switched off, the item stays
  // SELECT_ITEM and the second tap meets the same condition as the first.
  b->m_OnDeleteItem = false;
  b->m_OnUseItemSound = true;
  b->m_UseItemSoundName = "PlaySetItemSound";
  TakeReceived();
  b->OnTap();
  b->OnTap();
  EXPECT_EQ(ItemState(Item::USB), State::SELECT_ITEM);
  EXPECT_EQ(CellItems(), (std::vector<int>{Item::USB}));
  EXPECT_EQ(TakeReceived(), (std::vector<std::string>{"AudioMixerController:PlaySetItemSound",
                                                      "AudioMixerController:PlaySetItemSound"}));
}

// --- set ------------------------------------------------------------------------------

TEST_F(ItemButtonsTest, SetAreaRefusesWithoutASound) {
  Select(Item::JEWEL_MARU);
  auto* b = Make<game::SetItemButton>("Socket");
  b->m_ItemNo = Item::JEWEL_MARU;
  TakeReceived();
  b->m_EventNo = 0;  // disabled, whatever is selected
  b->OnTap();
  // Each step lifts the previous obstacle and adds another, so each of the three taps is refused
  // for a single reason.
  b->m_EventNo = 64;
  AC::eventInfo[64] = true;  // already placed
  b->OnTap();
  AC::eventInfo[64] = false;
  ItemState(Item::JEWEL_MARU) = State::GET_ITEM;  // not selected
  b->OnTap();
  EXPECT_TRUE(TakeReceived().empty());
  EXPECT_EQ(CellItems(), (std::vector<int>{Item::JEWEL_MARU}));
}

TEST_F(ItemButtonsTest, SetAreaPlacesTheItemThenEntersCinemaAndMoves) {
  Select(Item::JEWEL_MARU);
  auto* b = Make<game::SetItemButton>("Socket");
  b->m_ItemNo = Item::JEWEL_MARU;
  b->m_EventNo = 64;
  b->m_OnPlaySound = true;
  b->m_PlaySoundName = "PlaySetItemSound";
  b->m_OnMoveScreen = true;
  b->m_OnCinema = true;
  b->m_MoveScreenNo = 120;
  TakeReceived();
  b->OnTap();
  EXPECT_EQ(ItemState(Item::JEWEL_MARU), State::DELETE_ITEM);
  EXPECT_TRUE(AC::eventInfo[64]);
  // With no delay set, the move is sent within the tap, after the room has been told to show event
  // 64's item and the move buttons are hidden. The use area sends its move later.
  EXPECT_EQ(TakeReceived(),
            (std::vector<std::string>{"AudioMixerController:PlaySetItemSound", "RoomController:DispSetItemObj 64",
                                      "UIController:StartCinema", "PanelWall:UnDispMoveButton",
                                      "PanelWall:OnScreenButton 120"}));

  // With a delay the move waits.
  Select(Item::JEWEL_ROKKAKU);
  // The area is reused with a new event as well as a new item, since event 64 is now set and would
  // make it refuse.
  b->m_ItemNo = Item::JEWEL_ROKKAKU;
  b->m_EventNo = 65;
  b->m_OnCinema = false;
  b->m_DelayTime = 0.5f;
  b->OnTap();
  // The buttons are hidden at once, while the move itself waits for the 0.5 s; 0.6 s is 36 frames,
  // past the 30 needed.
  EXPECT_EQ(TakeReceived().back(), "PanelWall:UnDispMoveButton");
  Seconds(0.6f);
  EXPECT_EQ(TakeReceived(), (std::vector<std::string>{"PanelWall:OnScreenButton 120"}));
}

TEST_F(ItemButtonsTest, SetAreaChangingTheItemKeepsItsSlotAndSelection) {
  // The book takes slot 0, so the button sits in slot 1, and that is where the changed item is
  // expected.
  controller_->GetAgainItem(Item::BOOK);
  Select(Item::SANKAKU_BUTTON);
  auto* b = Make<game::SetItemButton>("Socket");
  b->m_ItemNo = Item::SANKAKU_BUTTON;
  b->m_EventNo = 66;
  b->m_ChangeItem = true;
  b->m_ChangeItemNo = Item::SANKAKU_BUTTON_1KO;
  b->OnTap();
  EXPECT_EQ(ItemState(Item::SANKAKU_BUTTON), State::DELETE_ITEM);
  // The selection passes to the new item, so the player can go on using it without tapping its
  // cell.
  EXPECT_EQ(ItemState(Item::SANKAKU_BUTTON_1KO), State::SELECT_ITEM);
  EXPECT_EQ(SlotsPrefix(2), (std::vector<int>{Item::BOOK, Item::SANKAKU_BUTTON_1KO}));
  // Sprites are listed by item number, so path item18 shows that the cell has taken the new item's
  // picture too.
  EXPECT_EQ(CellOf(Item::SANKAKU_BUTTON_1KO)->m_ItemImage->m_Sprite.path, "Items/item18");
  EXPECT_TRUE(AC::eventInfo[66]);
}

// --- key ------------------------------------------------------------------------------

TEST_F(ItemButtonsTest, KeyAreaWithoutTheKeyPlaysTheLockSound) {
  // The key is in the bar but not selected, which the keyhole treats like not having it.
  controller_->GetAgainItem(Item::KEY_STAR);
  auto* b = Make<game::UseKeyButton>("Keyhole");
  b->m_ItemKeyNo = Item::KEY_STAR;
  b->m_UnlockEventNo = 54;
  b->m_UnlockScreenNo = 122;
  TakeReceived();
  b->OnTap();
  EXPECT_EQ(TakeReceived(), (std::vector<std::string>{"AudioMixerController:PlayLockKeySound"}));
  EXPECT_FALSE(AC::eventInfo[54]);
  EXPECT_EQ(ItemState(Item::KEY_STAR), State::GET_ITEM);
}

TEST_F(ItemButtonsTest, KeyAreaUnlocksInOrder) {
  Select(Item::KEY_STAR);
  auto* b = Make<game::UseKeyButton>("Keyhole");
  b->m_ItemKeyNo = Item::KEY_STAR;
  b->m_UnlockEventNo = 54;
  b->m_UnlockScreenNo = 122;
  TakeReceived();
  // Each send carries what was done before it: event 54 and the key's state.
  Probe([] {
    // At the unlock sound the entry must read "[- 2]", event unset and key selected; the two later
    // ones read "[event 9]".
    return std::string(AC::eventInfo[54] ? "event" : "-") + " " + std::to_string(ItemState(Item::KEY_STAR));
  });
  b->OnTap();
  EXPECT_TRUE(AC::eventInfo[54]);
  EXPECT_EQ(ItemState(Item::KEY_STAR), State::DELETE_ITEM);
  EXPECT_TRUE(CellItems().empty());
  // Unlock sound first, then the event and the delete, then cinema mode and the move.
  EXPECT_EQ(TakeReceived(), (std::vector<std::string>{"AudioMixerController:PlayUnlockKeySound [- 2]",
                                                      "UIController:StartCinema [event 9]",
                                                      "PanelWall:OnScreenButton 122 [event 9]"}));
  Probe(nullptr);
  // Without the unlock sound.
  Select(Item::KEY_SEIZA_CASE);
  // Event 54 is still set from the first unlock. The key area does not refuse for that, unlike the
  // set area, so it can be used again with another key.
  b->m_ItemKeyNo = Item::KEY_SEIZA_CASE;
  b->m_OnSound = false;
  b->OnTap();
  EXPECT_EQ(TakeReceived().front(), "UIController:StartCinema");
}

// --- memo -----------------------------------------------------------------------------

TEST_F(ItemButtonsTest, MemoAreaOpensTheMemoBoardUnlessLocked) {
  auto* b = Make<game::DispMemoButton>("Note");
  // The lock is read at the moment of the tap: the same button opens the board as soon as the lock
  // is lifted.
  AC::onMoveLock = true;
  b->OnTap();
  EXPECT_TRUE(TakeReceived().empty());
  AC::onMoveLock = false;
  b->OnTap();
  EXPECT_EQ(TakeReceived(), (std::vector<std::string>{"UIController:DispZoomMemoBoard"}));
}

// --- pictures -------------------------------------------------------------------------

TEST_F(ItemButtonsTest, ItemImageTakesThePictureEachTimeItShows) {
  eng::Object* o = world_->CreateObject("Shown", screen_);
  // Switched off before the components are added, so the item number is in place before the first
  // showing and the image is still empty until then.
  o->SetActive(false);
  auto* image = o->AddComponent<eng::Image>();
  o->AddComponent<game::ItemImage>()->m_ItemNo = Item::BOOK;
  EXPECT_TRUE(image->m_Sprite.empty());
  o->SetActive(true);
  EXPECT_EQ(image->m_Sprite.path, "Items/item7");
  // Cleared by hand, so the last check can pass only if showing the object sets the picture again.
  image->m_Sprite = {};
  o->SetActive(false);
  o->SetActive(true);
  EXPECT_EQ(image->m_Sprite.path, "Items/item7");
}

TEST_F(ItemButtonsTest, AutoDispItemImageHidesATakenItemsPicture) {
  ItemState(Item::USB) = State::PUT_ITEM;  // anything but NO_ITEM counts as taken
  eng::Object* taken = world_->CreateObject("Taken", screen_);
  taken->AddComponent<game::AutoDispItemImage>()->m_ItemNo = Item::USB;
  eng::Object* waiting = world_->CreateObject("Waiting", screen_);
  // The book was never picked up and is NO_ITEM, so its picture must stay.
  waiting->AddComponent<game::AutoDispItemImage>()->m_ItemNo = Item::BOOK;
  Frames(1);
  EXPECT_FALSE(taken->activeSelf());
  EXPECT_TRUE(waiting->activeSelf());
  // Decided once: a later pickup does not hide it on the same visit.
  ItemState(Item::BOOK) = State::GET_ITEM;
  Frames(1);
  // The book now counts as taken, yet the object stays active because its check ran in the first
  // frame.
  EXPECT_TRUE(waiting->activeSelf());
}

}  // namespace
}  // namespace itemtest
