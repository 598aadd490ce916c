/*
 * Puts one tap area at a time on a fresh screen, taps it or sends it a message, and checks the
 * screen that follows, the messages heard and the state of the images. The tests steer the areas
 * through shared AC state such as eventInfo, itemInfo and onMoveLock, and read the result back
 * from AC::nowScreenNo. Event and item state is set before the area is shown where a rule is
 * decided at creation, and between taps where the rule is decided by the tap. Tests that loop over
 * cases reset the tables each round, because that state outlives a screen.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "game/core/Const.h"
#include "game/navigation/BackButton.h"
#include "game/navigation/LockImageObj.h"
#include "game/navigation/RightButton.h"
#include "game/navigation/ScreenButton.h"
#include "game/navigation/SendMessageButton.h"
#include "game/navigation/ShikakeButton.h"
#include "tests/game/navigation/NavFixture.h"

namespace navtest {
namespace {

using game::Const;

class TapButtonsTest : public NavFixture {
 protected:
  void SetUp() override {
    NavFixture::SetUp();
    // Screens 100 to 105 are the places the areas lead to, so they need templates before a tap can
    // move there.
    for (int no : {100, 101, 102, 103, 104, 105}) WriteScreen(no, R"("m_LeftScreenNo": 100)");
  }
  /// A new screen (700, 701, ...: templates are cached once read) with one tap area
  /// named "Area" carrying `component` (a JSON object); areaNo_ is its number.
  eng::Object* ShowArea(const std::string& component, const std::string& controller = R"("m_LeftScreenNo": 100)") {
    areaNo_ = nextAreaNo_++;
    // The image has alpha 0 but is a raycast target, so the area is invisible and can still be
    // tapped. The component text is pasted after a comma and must be a complete JSON object.
    WriteScreen(areaNo_, controller, R"({ "name": "Area", "rect": {"size": [100, 100]}, "components": [
        { "type": "Image", "m_Color": [255, 255, 255, 0], "m_RaycastTarget": true }, )" +
                                     component + " ] }");
    Show(areaNo_);
    // Null when no screen came up or it has no "Area".
    return Current() ? Current()->FindChild("Area") : nullptr;
  }
  // One frame runs after the tap, so the checks see the state after an update rather than in the
  // middle of the input.
  void TapArea(eng::Object* area) {
    Tap(area);
    Frames(1);
  }
  // A test compares nowScreenNo with this number to prove that a tap did not move.
  int areaNo_ = 0;
  // Googletest builds a new fixture for each test, so numbering restarts at 700. Tests that write
  // screens 710, 720 or 730 by hand do not use ShowArea, so the numbers do not clash.
  int nextAreaNo_ = 700;
};

struct TargetCase {
  const char* name;
  std::vector<int> events;
  int selectedItem;  // -1 = none
  int expect;
};

class ScreenButtonTargetTest : public TapButtonsTest, public ::testing::WithParamInterface<TargetCase> {};

// Rules 1 and 3 on events 1 and 3 (targets 101, 103), rule 2 on event 2 (102),
// the item rule on item 8 (104), default 105.
TEST_P(ScreenButtonTargetTest, ChoosesByPrecedence) {
  // All four redirect rules are switched on in the same button, so the result depends purely on
  // which conditions hold. With events 1 and 3 set, rule 1 offers 101 and rule 3 offers 103, and
  // 103 must win.
  const TargetCase& c = GetParam();
  for (int e : c.events) AC::eventInfo[static_cast<std::size_t>(e)] = true;
  if (c.selectedItem >= 0) AC::itemInfo[static_cast<std::size_t>(c.selectedItem)] = Const::ItemInfo::SELECT_ITEM;
  eng::Object* area = ShowArea(R"({ "type": "ScreenButton", "m_ScreenNo": 105,
      "m_OnChangeScreenForEvent": true, "m_ChangeScreenEventNo": 1, "m_ChangeScreenNo": 101,
      "m_OnChangeScreenForEvent2": true, "m_ChangeScreenEventNo2": 2, "m_ChangeScreenNo2": 102,
      "m_OnChangeScreenForEvent3": true, "m_ChangeScreenEventNo3": 3, "m_ChangeScreenNo3": 103,
      "m_OnChangeScreenForItem": true, "m_ItemNo": 8, "m_UseItemScreenNo": 104 })");
  ASSERT_NE(area, nullptr);
  TapArea(area);
  EXPECT_EQ(AC::nowScreenNo, c.expect);
}

// The names become part of the test names, so they must be unique and made of letters and digits.
// "OtherItemSelected" selects item 9 while the rule asks for 8, which leaves the default 105.
INSTANTIATE_TEST_SUITE_P(Rules, ScreenButtonTargetTest,
                         ::testing::Values(TargetCase{"Default", {}, -1, 105},
                                           TargetCase{"ThirdOverFirst", {1, 3}, -1, 103},
                                           TargetCase{"SecondOverFirst", {1, 2}, -1, 102},
                                           TargetCase{"EventOverItem", {1}, 8, 101},
                                           TargetCase{"Item", {}, 8, 104},
                                           TargetCase{"OtherItemSelected", {}, 9, 105}),
                         [](const ::testing::TestParamInfo<TargetCase>& i) { return std::string(i.param.name); });

TEST_F(TapButtonsTest, UseItemRuleTapsThroughOnlyWithThatItemSelected) {
  const std::string button = R"({ "type": "ScreenButton", "m_ScreenNo": 101, "m_OnUseItem": true, "m_UseItemNo": 8,
      "m_OnSendMessage": true, "m_SendTag": "Receiver", "m_SendMessage": "Ping" })";
  // -1 stands for no selection and 9 for the wrong item; both must stop the move and the message.
  for (int selected : {-1, 9}) {
    // Every item becomes owned but unselected, so owning item 8 is shown to be not enough.
    AC::itemInfo.fill(Const::ItemInfo::GET_ITEM);
    if (selected >= 0) AC::itemInfo[static_cast<std::size_t>(selected)] = Const::ItemInfo::SELECT_ITEM;
    TapArea(ShowArea(button));
    EXPECT_EQ(AC::nowScreenNo, areaNo_) << selected;
    EXPECT_EQ(Heard("Ping"), 0u) << selected;
  }
  // Item 9 is still selected from the last round; selecting 8 as well is enough for the rule to
  // pass.
  AC::itemInfo[8] = Const::ItemInfo::SELECT_ITEM;
  TapArea(ShowArea(button));
  EXPECT_EQ(AC::nowScreenNo, 101);
  EXPECT_EQ(Heard("Ping"), 1u);
}

TEST_F(TapButtonsTest, ScreenButtonBlockingRules) {
  struct Case {
    const char* settings;
    std::vector<int> events;
    bool moves;
  };
  // The two rules work in opposite directions: event 4 blocks the move once it is set, while event
  // 6 blocks it until it is set.
  const Case cases[] = {
      {R"("m_OnNoMoveScreenForEvent": true, "m_NoMoveEventNo": 4)", {}, true},
      {R"("m_OnNoMoveScreenForEvent": true, "m_NoMoveEventNo": 4)", {4}, false},
      {R"("m_OnEndEvent": true, "m_EndEventNo": 6)", {}, false},
      {R"("m_OnEndEvent": true, "m_EndEventNo": 6)", {6}, true},
  };
  for (const Case& c : cases) {
    // Without this, event 4 from the second case would still be set in the later ones.
    AC::eventInfo.fill(false);
    for (int e : c.events) AC::eventInfo[static_cast<std::size_t>(e)] = true;
    TapArea(ShowArea(std::string(R"({ "type": "ScreenButton", "m_ScreenNo": 101, )") + c.settings + " }"));
    EXPECT_EQ(AC::nowScreenNo, c.moves ? 101 : areaNo_) << c.settings;
  }
}

TEST_F(TapButtonsTest, ScreenButtonIgnoresTapsDuringAMoveWhileSendMessageButtonSends) {
  eng::Object* area = ShowArea(R"({ "type": "ScreenButton", "m_ScreenNo": 101,
      "m_OnSendMessage": true, "m_SendTag": "Receiver", "m_SendMessage": "Pong" })");
  // The lock goes on after the area is shown, so it is the tap that meets it and not the screen
  // change.
  AC::onMoveLock = true;
  TapArea(area);
  EXPECT_EQ(AC::nowScreenNo, areaNo_);
  EXPECT_EQ(Heard("Pong"), 0u);
  eng::Object* sender = ShowArea(R"({ "type": "SendMessageButton", "m_SendTag": "Receiver", "m_SendMessage": "Ping" })");
  // Set again, so the check does not depend on what showing the second screen did to the lock.
  AC::onMoveLock = true;
  TapArea(sender);
  EXPECT_EQ(Heard("Ping"), 1u);
}

TEST_F(TapButtonsTest, EnableAndDisableRulesAreDecidedAtCreation) {
  struct Case {
    const char* settings;
    std::vector<int> events;
    bool takesTaps;
  };
  const Case cases[] = {
      {R"("m_OnEnableEvent": true, "m_EnableEventNo": 2)", {}, false},
      {R"("m_OnEnableEvent": true, "m_EnableEventNo": 2)", {2}, true},
      {R"("m_OnDisableEvent": true, "m_DisableEventNo": 3)", {}, true},
      {R"("m_OnDisableEvent": true, "m_DisableEventNo": 3)", {3}, false},
      // Both on: the disable rule decides.
      {R"("m_OnEnableEvent": true, "m_EnableEventNo": 2, "m_OnDisableEvent": true, "m_DisableEventNo": 3)", {}, true},
      {R"("m_OnEnableEvent": true, "m_EnableEventNo": 2, "m_OnDisableEvent": true, "m_DisableEventNo": 3)", {2, 3},
       false},
  };
  for (const Case& c : cases) {
    AC::eventInfo.fill(false);
    for (int e : c.events) AC::eventInfo[static_cast<std::size_t>(e)] = true;
    eng::Object* area = ShowArea(std::string(R"({ "type": "ScreenButton", "m_ScreenNo": 101, )") + c.settings + " }");
    // The template turns m_RaycastTarget on, so a false value here comes from the button's rule.
    EXPECT_EQ(area->GetComponent<eng::Image>()->m_RaycastTarget, c.takesTaps) << c.settings;
    // A later change of the event waits for the next visit.
    AC::eventInfo.fill(false);
    EXPECT_EQ(area->GetComponent<eng::Image>()->m_RaycastTarget, c.takesTaps) << c.settings;
  }
}

TEST_F(TapButtonsTest, DebugTintAndGroupTag) {
  eng::Object* area = ShowArea(R"({ "type": "ScreenButton", "m_ScreenNo": 101 })");
  // The template sets no tag; the component gives its object the group tag that the broadcast
  // below relies on.
  EXPECT_EQ(area->tag(), "ScreenButton");
  EXPECT_FLOAT_EQ(area->GetComponent<eng::Image>()->m_Color.a, 0.f);
  AC::m_OnDispButtonArea = true;
  // The flag alone does not recolour an area that already exists; each one is told by message to
  // read it. The alpha then goes from 0 to 150/255, about 0.59.
  for (eng::Object* o : world_->bus().FindAllByTag("ScreenButton")) world_->bus().Send(o, "SetDispButtonArea");
  EXPECT_NEAR(area->GetComponent<eng::Image>()->m_Color.a, 150.f / 255.f, 1e-4f);
  // A screen created with the tint on starts tinted.
  area = ShowArea(R"({ "type": "ScreenButton", "m_ScreenNo": 101 })");
  // No message was sent to this second area, so it took the tint from the flag while being
  // created.
  EXPECT_NEAR(area->GetComponent<eng::Image>()->m_Color.a, 150.f / 255.f, 1e-4f);
}

TEST_F(TapButtonsTest, NumbersOutsideTheTablesCountAsNotSetAndNameTheirSetting) {
  struct Case {
    const char* component;
    int expectScreen;  // 0 = the tap stays on the area's screen
    const char* key;
  };
  // A bad number in a redirect rule leaves the default target, so the tap goes to 101. A bad
  // number in a rule that demands an item or event can never be met, so the tap stays where it is.
  const Case cases[] = {
      {R"({ "type": "ScreenButton", "m_ScreenNo": 101, "m_OnChangeScreenForEvent3": true,
            "m_ChangeScreenEventNo3": 100, "m_ChangeScreenNo3": 103 })", 101, "m_ChangeScreenEventNo3"},
      {R"({ "type": "ScreenButton", "m_ScreenNo": 101, "m_OnChangeScreenForItem": true, "m_ItemNo": 30,
            "m_UseItemScreenNo": 104 })", 101, "m_ItemNo"},
      {R"({ "type": "ScreenButton", "m_ScreenNo": 101, "m_OnUseItem": true, "m_UseItemNo": -1 })", 0, "m_UseItemNo"},
      {R"({ "type": "ScreenButton", "m_ScreenNo": 101, "m_OnEndEvent": true, "m_EndEventNo": -3 })", 0, "m_EndEventNo"},
      {R"({ "type": "BackButton", "m_ScreenNo": 101, "m_UseEvent": true, "m_EventNo": 400,
            "m_EventScreenNo": 102 })", 101, "m_EventNo"},
  };
  std::vector<std::string> warnings;
  // The listener writes to the local vector by reference, so it has to be removed before the test
  // returns.
  const int id = eng::log::AddListener([&](eng::log::Level l, std::string_view line) {
    if (l == eng::log::Level::Warning) warnings.emplace_back(line);
  });
  for (const Case& c : cases) {
    // Cleared before the area is built, so a warning counts whether it comes at creation or at the
    // tap.
    warnings.clear();
    TapArea(ShowArea(c.component));
    EXPECT_EQ(AC::nowScreenNo, c.expectScreen ? c.expectScreen : areaNo_) << c.component;
    // The setting and the object must be named in the same warning, so that a content author can
    // find the bad value.
    const bool named = std::any_of(warnings.begin(), warnings.end(), [&](const std::string& w) {
      return w.find(c.key) != std::string::npos && w.find("Area") != std::string::npos;
    });
    EXPECT_TRUE(named) << c.component;
  }
  eng::log::RemoveListener(id);
}

TEST_F(TapButtonsTest, SendMessageButtonOneSendPerVisit) {
  const std::string button =
      R"({ "type": "SendMessageButton", "m_SendTag": "Receiver", "m_SendMessage": "Ping", "m_OnOneSend": true })";
  eng::Object* area = ShowArea(button);
  // The three quick taps and the one a second later add up to one send, so the limit does not run
  // out with time.
  for (int i = 0; i < 3; ++i) TapArea(area);
  Wait(1.f);
  TapArea(area);
  EXPECT_EQ(Heard("Ping"), 1u);
  TapArea(ShowArea(button));  // a new visit
  EXPECT_EQ(Heard("Ping"), 2u);
}

TEST_F(TapButtonsTest, SendMessageButtonIntervalAndEventBlock) {
  eng::Object* area = ShowArea(R"({ "type": "SendMessageButton", "m_SendTag": "Receiver", "m_SendMessage": "Ping",
      "m_IntervalTime": 0.5, "m_OnNoSendEvent": true, "m_NoSendEventNo": 9 })");
  TapArea(area);
  // This tap falls inside the 0.5 second interval and is dropped, not queued: after the wait and
  // one more tap the count is 2, where a queued send would make it 3.
  TapArea(area);
  EXPECT_EQ(Heard("Ping"), 1u);
  Wait(0.6f);
  TapArea(area);
  EXPECT_EQ(Heard("Ping"), 2u);
  // The interval is waited out first, so event 9 is the one thing left that can block the next
  // tap.
  Wait(0.6f);
  AC::eventInfo[9] = true;
  TapArea(area);
  EXPECT_EQ(Heard("Ping"), 2u);
  // Without an interval it is ready again at once.
  AC::eventInfo[9] = false;
  area = ShowArea(R"({ "type": "SendMessageButton", "m_SendTag": "Receiver", "m_SendMessage": "Pong" })");
  TapArea(area);
  TapArea(area);
  EXPECT_EQ(Heard("Pong"), 2u);
}

TEST_F(TapButtonsTest, SendMessageButtonWaitingForItsIntervalDiesWithTheScreen) {
  eng::Object* area = ShowArea(
      R"({ "type": "SendMessageButton", "m_SendTag": "Receiver", "m_SendMessage": "Ping", "m_IntervalTime": 1.0 })");
  TapArea(area);
  // Counted while the interval's wait is pending; after the screen is left the number must be
  // lower, which shows the wait was removed.
  const std::size_t live = world_->scheduler().size();
  EXPECT_GE(live, 1u);
  Show(100);
  Wait(1.5f);  // the interval's wait would touch a dead button if it survived (ASan)
  EXPECT_LT(world_->scheduler().size(), live);
}

TEST_F(TapButtonsTest, BackButtonGoesToItsTargetOrTheEventTarget) {
  const std::string button = R"({ "type": "BackButton", "m_ScreenNo": 101, "m_UseEvent": true, "m_EventNo": 12,
      "m_EventScreenNo": 102 })";
  AC::onMoveLock = true;  // not tested by this tap
  TapArea(ShowArea(button));
  EXPECT_EQ(AC::nowScreenNo, 101);
  AC::eventInfo[12] = true;
  TapArea(ShowArea(button));
  EXPECT_EQ(AC::nowScreenNo, 102);
  // A zero target does nothing, also once the event is set.
  TapArea(ShowArea(R"({ "type": "BackButton", "m_ScreenNo": 101, "m_UseEvent": true, "m_EventNo": 12 })"));
  EXPECT_EQ(AC::nowScreenNo, areaNo_);
}

TEST_F(TapButtonsTest, BackButtonHideSwitchesBothImages) {
  // The area has an Image of its own and a child with another one; hiding must switch off both
  // components and showing must bring both back.
  WriteScreen(710, R"("m_LeftScreenNo": 100)", R"({ "name": "Area", "rect": {"size": [100, 100]}, "components": [
        { "type": "Image", "m_Color": [255, 255, 255, 0] }, { "type": "BackButton", "m_ScreenNo": 101 } ],
      "children": [ { "name": "Image", "rect": {"size": [50, 50]}, "components": [ { "type": "Image" } ] } ] })");
  Show(710);
  eng::Object* area = Current()->FindChild("Area");
  auto* own = area->GetComponent<eng::Image>();
  auto* pic = area->FindChild("Image")->GetComponent<eng::Image>();
  world_->bus().Send(area, "HideButton");
  EXPECT_FALSE(own->m_Enabled);
  EXPECT_FALSE(pic->m_Enabled);
  world_->bus().Send(area, "UnHideButton");
  EXPECT_TRUE(own->m_Enabled);
  EXPECT_TRUE(pic->m_Enabled);
}

TEST_F(TapButtonsTest, RightButtonSendsAnUnhandledMessageAndHidesItsImage) {
  WriteScreen(720, R"("m_LeftScreenNo": 100)", R"({ "name": "Area", "rect": {"size": [100, 100]},
      "components": [ { "type": "RightButton" } ],
      "children": [ { "name": "Image", "rect": {"size": [50, 50]}, "components": [ { "type": "Image" } ] } ] })");
  eng::Object* gc = world_->CreateObject("GameController");
  gc->SetTag("GameController");
  Show(720);
  eng::Object* area = Current()->FindChild("Area");
  // Drops anything logged while the screen was built, so the count of one below belongs to the
  // tap.
  errors_.clear();
  TapArea(area);
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("RightButtonProc"), std::string::npos);
  world_->bus().Send(area, "HideButton");
  EXPECT_FALSE(area->FindChild("Image")->GetComponent<eng::Image>()->m_Enabled);
  world_->bus().Send(area, "UnHideButton");
  EXPECT_TRUE(area->FindChild("Image")->GetComponent<eng::Image>()->m_Enabled);
}

TEST_F(TapButtonsTest, ShikakeButtonPressMovesItsPicture) {
  WriteScreen(730, R"("m_LeftScreenNo": 100)", R"({ "name": "Area", "rect": {"size": [100, 100]},
      "components": [ { "type": "Image" }, { "type": "ShikakeButton", "m_Obj": "Area/Face" } ],
      "children": [ { "name": "Face", "rect": {"size": [90, 90]}, "components": [ { "type": "Image" } ] } ] })");
  Show(730);
  eng::Object* area = Current()->FindChild("Area");
  auto* b = area->GetComponent<game::ShikakeButton>();
  // Press and release are called directly, so the shifted position can be checked while the button
  // is held. The picture moves by (2, -2) and must return exactly to its start.
  b->OnPress();
  EXPECT_EQ(area->FindChild("Face")->localPosition(), eng::Vec3(2, -2, 0));
  b->OnRelease();
  EXPECT_EQ(area->FindChild("Face")->localPosition(), eng::Vec3(0, 0, 0));
}

class LockImageTest : public TapButtonsTest {
 protected:
  // Writes the files the template names, then builds the lock outside any screen. Returns null,
  // with the last logged error in the test output, when it cannot be built; the world keeps
  // ownership.
  game::LockImageObj* MakeLock() {
    Write("UI/lock_closed.png", "");
    Write("UI/lock_open.png", "");
    Write("Sound/unlock.wav", "");
    Write("UI/Lock.json", R"({ "name": "Lock", "rect": {"size": [60, 60]},
        "components": [ { "type": "Image" }, { "type": "LockImageObj", "m_LockImage": ".",
          "m_LockSprite": "UI/lock_closed", "m_UnLockSprite": "UI/lock_open", "m_AudioSource": "Sound/unlock" } ] })");
    eng::Object* lock = world_->Instantiate("UI/Lock", container_->parent());
    EXPECT_NE(lock, nullptr) << (errors_.empty() ? "" : errors_.back());
    return lock ? lock->GetComponent<game::LockImageObj>() : nullptr;
  }
};

TEST_F(LockImageTest, LockAndUnlockSwapThePicture) {
  auto* lock = MakeLock();
  ASSERT_NE(lock, nullptr);
  // Sound state and volume are set before the unlock message, as the sound is played in answer to
  // it.
  AC::soundOn = Const::Sound::SOUND_ON;
  AC::effectVolume = 0.4f;
  world_->bus().Send(&lock->object(), "LockKey");
  EXPECT_EQ(lock->object().GetComponent<eng::Image>()->m_Sprite.path, "UI/lock_closed");
  world_->bus().Send(&lock->object(), "UnlockKey");
  EXPECT_EQ(lock->object().GetComponent<eng::Image>()->m_Sprite.path, "UI/lock_open");
  ASSERT_NE(lock->sourceId(), 0);
  EXPECT_EQ(audio_.sourceClip(lock->sourceId()), "Sound/unlock");
  // The source must carry the player's effect volume, here 0.4, not a full-volume default.
  EXPECT_FLOAT_EQ(audio_.sourceVolume(lock->sourceId()), 0.4f);
}

TEST_F(LockImageTest, UnlockWithSoundOffIsSilent) {
  auto* lock = MakeLock();
  ASSERT_NE(lock, nullptr);
  AC::soundOn = Const::Sound::SOUND_OFF;
  world_->bus().Send(&lock->object(), "UnlockKey");
  // Turning sound off silences the unlock but must not stop the picture from changing.
  EXPECT_EQ(lock->object().GetComponent<eng::Image>()->m_Sprite.path, "UI/lock_open");
  EXPECT_TRUE(audio_.TakePlayed().empty());
}

}  // namespace
}  // namespace navtest
