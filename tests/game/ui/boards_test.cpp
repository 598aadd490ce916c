// The menu button, the menu board, the new-game confirmation and the special-thanks
// board, on the real board templates.

#include <gtest/gtest.h>

#include "engine/Object.h"
#include "engine/Ui.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"
#include "game/ui/MenuBoard.h"
#include "game/ui/MenuButton.h"
#include "game/ui/NewGameKakuninBoard.h"
#include "game/ui/SpecialThanksBoard.h"
#include "game/ui/UIController.h"
#include "ui_fixture.h"

namespace {

using AC = game::ApplicationController;
using game::Const;
using Key = game::Const::PlayerPrefsKey;
using uitest::CountReceived;
using uitest::WasReceived;

// --- version text --------------------------------------------------------------------

TEST(UiMenuBoardVersion, DigitsOfTheVersionAndTheBuild) {
  struct Case {
    int version, build;
    const char* text;
    bool badSetting;  // fewer than three digits: padded, and logged
  };
  // A four-digit version such as 1234 shows its first three digits, and the dropped digit is not
  // logged. Shorter values are padded on the left, so 7 reads as 007 and 45 as 045, and the
  // negative -3 reads as 000. Those three cases must log as well.
  for (const Case c : {Case{123, 45, "Ver.1.2.3 (45)", false}, Case{100, 1, "Ver.1.0.0 (1)", false},
                       Case{1234, 7, "Ver.1.2.3 (7)", false}, Case{7, 2, "Ver.0.0.7 (2)", true},
                       Case{45, 0, "Ver.0.4.5 (0)", true}, Case{-3, 9, "Ver.0.0.0 (9)", true}}) {
    // Made anew for each case and before VersionText runs, so the line logged for a padded version
    // is not counted for the next one.
    uitest::LogLines log;
    EXPECT_EQ(game::MenuBoard::VersionText(c.version, c.build), c.text) << c.version;
    EXPECT_EQ(log.Contains("fewer than three digits"), c.badSetting) << c.version;
  }
}

// --- menu button ---------------------------------------------------------------------

TEST(UiMenuButton, IgnoredDuringACameraMoveAndOncePerFrame) {
  uitest::UiWorld w;
  w.StandAll();
  auto* button = w.world->CreateObject("MenuButton")->AddComponent<game::MenuButton>();
  AC::onMoveLock = true;
  button->OnTap();
  EXPECT_TRUE(uitest::Received().empty());

  // With the lock off, two taps with no frame between them count as one, for the message and for
  // the sound. The locked tap before must leave nothing behind that would block the first of
  // these.
  AC::onMoveLock = false;
  button->OnTap();
  button->OnTap();
  EXPECT_EQ(CountReceived("UIController:DispMenuBoard"), 1);
  EXPECT_EQ(CountReceived("AudioMixerController:PlaySystemButtonTapSound"), 1);
  // Two frames later the button takes taps again. The received list is not cleared here, so the
  // expected count is the running total of 2.
  w.Step(2);
  button->OnTap();
  EXPECT_EQ(CountReceived("UIController:DispMenuBoard"), 2);
}

// --- boards on the real templates ------------------------------------------------------

class UiBoards : public ::testing::Test {
 protected:
  // Loads the content directory, so that Instantiate finds the real board templates by path.
  UiBoards() : w(OBS_CONTENT_DIR) {}

  // Puts a board from the template at path under a canvas of its own; each call adds another
  // canvas. A missing template is recorded as a failure but null is still returned, because
  // GoogleTest's ASSERT macros only work in functions that return void.
  eng::Object* Open(const char* path) {
    eng::Object* canvas = w.world->CreateObject("Canvas");
    canvas->AddComponent<eng::Canvas>();
    eng::Object* board = w.world->Instantiate(path, canvas);
    EXPECT_NE(board, nullptr) << path;
    return board;
  }

  uitest::UiWorld w;
};

TEST_F(UiBoards, MenuBoardShowsTheVersionAndEitherDebugButtonsOrThanks) {
  w.StandAll();
  AC::versionNo = 123;
  AC::buildNo = 45;
  for (bool debug : {false, true}) {
    // Set before Open, because the buttons are checked without a frame in between: the board
    // chooses its debug buttons or the thanks button while it is being created.
    AC::onDebugMode = debug;
    eng::Object* board = Open("Board/MenuBoard");
    auto* menu = board->GetComponent<game::MenuBoard>();
    ASSERT_NE(menu->m_VersionText.get(), nullptr);
    EXPECT_EQ(menu->m_VersionText->m_Text, "Ver.1.2.3 (45)");
    EXPECT_EQ(board->Find("GrpDebugButton")->activeSelf(), debug);
    EXPECT_EQ(board->Find("SpecialThanksButton")->activeSelf(), !debug);
    w.world->Destroy(board);
  }
}

TEST_F(UiBoards, MenuBoardNavigatesOnceAndCloses) {
  w.StandAll();
  struct Case {
    // The handlers share one signature, so a member pointer lets a single loop tap each of them.
    void (game::MenuBoard::*tap)();
    const char* sent;
  };
  // These five share one contract: two taps in a frame send one message and one sound, and the
  // board is gone without waiting for a punch. The close and privacy handlers behave differently
  // and have tests of their own.
  for (const Case c : {Case{&game::MenuBoard::OnGoTitleButton, "UIController:DispTitleFromMenu"},
                       Case{&game::MenuBoard::OnSoundButton, "UIController:DispSoundBoard"},
                       Case{&game::MenuBoard::OnHowToPlayButton, "UIController:DispHowToPlayBoard"},
                       Case{&game::MenuBoard::OnLanguageButton, "UIController:DispLanguageBoard"},
                       Case{&game::MenuBoard::OnSpecialThanksButton, "UIController:DispSpecialThanksBoard"}}) {
    // The tap sound is the same for the five buttons, so without this the second pass would count
    // 2 instead of 1.
    uitest::Received().clear();
    eng::Object* board = Open("Board/MenuBoard");
    // The reference turns false once the board is destroyed, which the raw pointer could not tell.
    eng::ObjectRef alive(board);
    auto* menu = board->GetComponent<game::MenuBoard>();
    (menu->*c.tap)();
    (menu->*c.tap)();  // the same frame: the board is already on its way out
    EXPECT_EQ(CountReceived(c.sent), 1) << c.sent;
    EXPECT_EQ(CountReceived("AudioMixerController:PlaySystemButtonTapSound"), 1) << c.sent;
    EXPECT_FALSE(alive) << c.sent;
    w.Step();
  }
}

TEST_F(UiBoards, MenuBoardCloseWaitsForThePunchAndTakesOneTap) {
  w.StandAll();
  eng::Object* board = Open("Board/MenuBoard");
  eng::ObjectRef alive(board);
  auto* menu = board->GetComponent<game::MenuBoard>();
  // Unlike the navigating buttons, closing keeps the board alive until the punch is over. The
  // first tap makes the whole board busy, so a different button is refused as well as a second
  // close.
  menu->OnCloseButton();
  menu->OnCloseButton();
  menu->OnGoTitleButton();  // busy: ignored too
  EXPECT_TRUE(alive);
  w.AfterPunch();
  EXPECT_FALSE(alive);
  // One sound for three taps: an ignored tap is silent too.
  EXPECT_EQ(CountReceived("AudioMixerController:PlaySystemButtonTapSound"), 1);
  EXPECT_FALSE(WasReceived("UIController:DispTitleFromMenu"));
}

TEST_F(UiBoards, PrivacyPolicyOpensThePageAndTheBoardStays) {
  w.Stand("AudioMixerController");
  eng::Object* ui = w.world->CreateObject("UIController");
  ui->SetTag("UIController");
  ui->AddComponent<game::UIController>()->m_PrivacyPolicyUrl = "https://www.example.com/privacy";
  eng::Object* board = Open("Board/MenuBoard");
  eng::ObjectRef alive(board);
  auto* menu = board->GetComponent<game::MenuBoard>();
  menu->OnPrivacyPolicyButton();
  menu->OnPrivacyPolicyButton();
  // Both taps open the page, so this button neither locks itself nor makes the board busy. The
  // size is asserted because the next line reads element 0.
  ASSERT_EQ(w.platform.openedUrls().size(), 2u);
  EXPECT_EQ(w.platform.openedUrls()[0], "https://www.example.com/privacy");
  EXPECT_TRUE(uitest::Received().empty()) << "no sound";
  w.AfterPunch();
  EXPECT_TRUE(alive);
  // Still takes its one navigating tap.
  menu->OnSoundButton();
  // The board goes at once, without a punch, just as it does when the sound button is the first
  // thing tapped.
  EXPECT_FALSE(alive);
}

TEST_F(UiBoards, DestroyBoardMessageClosesAtOnce) {
  eng::Object* board = Open("Board/MenuBoard");
  eng::ObjectRef alive(board);
  w.world->bus().Send(board, "DestroyBoard");
  EXPECT_FALSE(alive);
}

TEST_F(UiBoards, SpecialThanksClosesAfterThePunchOfItsCloseImage) {
  w.StandAll();
  eng::Object* board = Open("Board/SpecialThanksBoard");
  // The punch plays on this child, so its path in the template is checked before the timing is.
  ASSERT_NE(board->Find("CloseButton/CloseImage"), nullptr);
  eng::ObjectRef alive(board);
  auto* thanks = board->GetComponent<game::SpecialThanksBoard>();
  thanks->OnCloseButton();
  thanks->OnCloseButton();
  EXPECT_TRUE(alive);
  w.AfterPunch();
  EXPECT_FALSE(alive);
  EXPECT_EQ(CountReceived("AudioMixerController:PlaySystemButtonTapSound"), 1);
}

// --- new-game confirmation with the real save operations ------------------------------

class UiKakunin : public UiBoards {
 protected:
  // Fills the store first and creates the controller afterwards, because the controller reads the
  // store only as it starts up. The board is opened last, on top of a loaded game.
  void SetUp() override {
    // A saved game in progress, with settings that must survive.
    auto& s = *w.store;
    s.SetInt(Key::SaveGameOn, 1);
    s.SetInt(Key::Language, Const::Language::JAPANESE);
    s.SetInt(Key::SoundOn, 0);
    // The two volumes differ, so a mix-up between music and effects would be noticed as well as a
    // loss.
    s.SetFloat(Key::MusicVolume, 0.25f);
    s.SetFloat(Key::EffectVolume, 0.75f);
    // One character per event, where '1' means it has happened, so the flag at index 5 loads as
    // true. The tests use that flag to see whether the game in memory was erased.
    s.SetString(Key::EventInfo, std::string(100, '1'));
    s.SetString(Key::ItemInfo, "1" + std::string(29, '0'));
    s.SetInt(Key::Item1, Const::Item::LAST_KEY);
    s.SetString(Key::SeizaPos, "12000");
    s.Flush();
    // These four only record what they are sent. The application controller below is real, so that
    // erasing works on the actual store and the static game state.
    for (const char* tag : {"UIController", "AudioMixerController", "ScreenShotController", "AdController"})
      w.Stand(tag);
    eng::Object* o = w.world->CreateObject("ApplicationController");
    o->SetTag("ApplicationController");
    o->AddComponent<game::ApplicationController>();
    w.Step(2);  // its start-up loads the store
    // Proves that the save was really loaded. If it were not, the flags would be false from the
    // start and the checks for an erased game would pass without testing anything.
    ASSERT_EQ(AC::saveGameOn, Const::SaveGame::DATA_ARI);
    ASSERT_TRUE(AC::eventInfo[5]);
    // Drops whatever start-up sent, so the counts in the tests begin with the taps on the board.
    uitest::Received().clear();
    board = Open("Board/NewGameKakuninBoard");
    alive = eng::ObjectRef(board);
    kakunin = board->GetComponent<game::NewGameKakuninBoard>();
  }

  eng::Object* board = nullptr;
  eng::ObjectRef alive;
  game::NewGameKakuninBoard* kakunin = nullptr;
};

TEST_F(UiKakunin, ConfirmErasesTheGameKeepsSettingsAndStartsPlay) {
  // The first tap decides: the second confirm and the close that follow are ignored while the
  // punch runs.
  kakunin->OnCheckButton();
  kakunin->OnCheckButton();
  kakunin->OnCloseButton();
  EXPECT_TRUE(AC::eventInfo[5]) << "nothing is erased before the punch completes";
  w.AfterPunch();
  EXPECT_FALSE(alive);
  // Confirming has its own sound; the system button sound belongs to cancelling. Checking both
  // shows that the ignored close tap stayed silent.
  EXPECT_EQ(CountReceived("AudioMixerController:PlayTapSound"), 1);
  EXPECT_FALSE(WasReceived("AudioMixerController:PlaySystemButtonTapSound"));
  EXPECT_EQ(CountReceived("UIController:StartNewGame"), 1);
  EXPECT_TRUE(WasReceived("ScreenShotController:AllDeleteFile"));
  // The order matters as well as the presence: the old game's pictures are deleted before the new
  // game is started.
  EXPECT_LT(uitest::IndexOf("ScreenShotController:AllDeleteFile"), uitest::IndexOf("UIController:StartNewGame"));

  const auto& s = *w.store;
  // The keys must be gone altogether, not overwritten with empty values.
  EXPECT_FALSE(s.Has(Key::EventInfo));
  EXPECT_FALSE(s.Has(Key::ItemInfo));
  EXPECT_FALSE(s.Has(Key::Item1));
  EXPECT_FALSE(s.Has(Key::SeizaPos));
  // The save flag is set again after the erase, so the fresh game already counts as a saved one.
  // The default of -1 tells a missing key from a stored 0, which matters for SoundOn below.
  EXPECT_EQ(s.GetInt(Key::SaveGameOn, -1), Const::SaveGame::DATA_ARI);
  EXPECT_EQ(s.GetInt(Key::Language, -1), Const::Language::JAPANESE);
  EXPECT_EQ(s.GetInt(Key::SoundOn, -1), 0);
  EXPECT_FLOAT_EQ(s.GetFloat(Key::MusicVolume), 0.25f);
  EXPECT_FLOAT_EQ(s.GetFloat(Key::EffectVolume), 0.75f);
  // SetUp wrote neither riddle key, so their values come from the controller and must be present
  // once the new game begins.
  EXPECT_TRUE(s.HasString(Key::RiddleMoon));
  EXPECT_TRUE(s.HasString(Key::RiddleSuji3));

  EXPECT_EQ(AC::saveGameOn, Const::SaveGame::DATA_ARI);
  EXPECT_EQ(AC::language, Const::Language::JAPANESE);
  // The static state must match the store: events false, slots empty and no item held, while the
  // language is kept.
  for (bool e : AC::eventInfo) EXPECT_FALSE(e);
  for (int slot : AC::itemTBL) EXPECT_EQ(slot, Const::Item::EMPTY_SLOT);
  for (int item : AC::itemInfo) EXPECT_EQ(item, Const::ItemInfo::NO_ITEM);
}

TEST_F(UiKakunin, CancelLeavesTheSaveUntouched) {
  // The reverse order of the confirm test: the close tap comes first, so the confirm after it must
  // not erase anything.
  kakunin->OnCloseButton();
  kakunin->OnCheckButton();
  w.AfterPunch();
  EXPECT_FALSE(alive);
  EXPECT_EQ(CountReceived("AudioMixerController:PlaySystemButtonTapSound"), 1);
  EXPECT_FALSE(WasReceived("AudioMixerController:PlayTapSound"));
  EXPECT_FALSE(WasReceived("UIController:StartNewGame"));
  EXPECT_FALSE(WasReceived("ScreenShotController:AllDeleteFile"));
  // The save is compared in the store here and in memory below, since an erase could touch either
  // one alone.
  EXPECT_EQ(w.store->GetString(Key::EventInfo), std::string(100, '1'));
  EXPECT_EQ(w.store->GetInt(Key::Item1, -1), Const::Item::LAST_KEY);
  EXPECT_TRUE(AC::eventInfo[5]);
}

}  // namespace
