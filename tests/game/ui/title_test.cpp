// The title face on the real content: which main buttons show, the switch, the
// new-game and continue buttons, captions and the small-button row.

#include <gtest/gtest.h>

#include "engine/Object.h"
#include "engine/Ui.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"
#include "game/ui/LoadGameButton.h"
#include "game/ui/StartButton.h"
#include "game/ui/TitleButtonObj.h"
#include "game/ui/TitleUIObj.h"
#include "ui_fixture.h"

namespace {

using AC = game::ApplicationController;
using game::Const;
using uitest::Received;
using uitest::WasReceived;

// Builds the title from its real template in a fresh world for each test. AC's fields are static,
// so a test sets the ones it depends on before MakeTitle or before the message that makes the
// title read them.
class UiTitle : public ::testing::Test {
 protected:
  UiTitle() : w(OBS_CONTENT_DIR) { w.StandAll(); }

  // Each call makes a new canvas and title and overwrites the title pointer, so the tests that
  // loop destroy the old title at the end of each pass. The check is an EXPECT because ASSERT
  // macros cannot be used in a function that returns a value.
  eng::Object* MakeTitle() {
    eng::Object* canvas = w.world->CreateObject("Canvas");
    canvas->AddComponent<eng::Canvas>();
    title = w.world->Instantiate("UI/TitleUIObj", canvas);
    EXPECT_NE(title, nullptr);
    return title;
  }
  // Needs MakeTitle first, since the path is looked up from the title object.
  eng::Object* Part(const char* path) const { return title->Find(path); }
  // Looks at the whole parent chain, so a part under a hidden parent counts as not shown, and so
  // does a missing part.
  bool Shown(const char* path) const { return Part(path) && Part(path)->activeInHierarchy(); }

  uitest::UiWorld w;
  eng::Object* title = nullptr;
};

TEST_F(UiTitle, MainButtonsFollowWhetherAGameWasEverStarted) {
  struct Case {
    int saveGameOn;
    bool start, load, move;
  };
  for (const Case c : {Case{Const::SaveGame::DATA_NASHI, true, false, false},
                       Case{Const::SaveGame::DATA_ARI, false, true, true}}) {
    AC::saveGameOn = c.saveGameOn;
    MakeTitle();
    EXPECT_EQ(Shown("TitleButtonObj/StartButton"), c.start) << c.saveGameOn;
    EXPECT_EQ(Shown("TitleButtonObj/LoadButton"), c.load) << c.saveGameOn;
    EXPECT_EQ(Shown("TitleButtonObj/MoveButton"), c.move) << c.saveGameOn;
    w.world->Destroy(title);
  }
}

TEST_F(UiTitle, ShowingAgainRereadsTheSaveState) {
  AC::saveGameOn = Const::SaveGame::DATA_NASHI;
  MakeTitle();
  AC::saveGameOn = Const::SaveGame::DATA_ARI;
  // The flag alone changes nothing on a title that is already up. Turning the object off and on is
  // what makes it read the flag again.
  title->SetActive(false);
  title->SetActive(true);
  EXPECT_FALSE(Shown("TitleButtonObj/StartButton"));
  EXPECT_TRUE(Shown("TitleButtonObj/LoadButton"));
}

TEST_F(UiTitle, SwitchSwapsNewGameAndContinueWithATapSound) {
  AC::saveGameOn = Const::SaveGame::DATA_ARI;
  MakeTitle();
  auto* buttons = Part("TitleButtonObj")->GetComponent<game::TitleButtonObj>();
  // With a saved game the title opens on continue. The first switch brings up new game, the second
  // returns to continue, and the switch itself stays visible throughout.
  buttons->OnMoveButton();
  EXPECT_TRUE(Shown("TitleButtonObj/StartButton"));
  EXPECT_FALSE(Shown("TitleButtonObj/LoadButton"));
  EXPECT_TRUE(Shown("TitleButtonObj/MoveButton"));
  buttons->OnMoveButton();
  EXPECT_FALSE(Shown("TitleButtonObj/StartButton"));
  EXPECT_TRUE(Shown("TitleButtonObj/LoadButton"));
  EXPECT_EQ(uitest::CountReceived("AudioMixerController:PlaySystemButtonTapSound"), 2);
}

TEST_F(UiTitle, FirstStartBeginsPlayWithoutConfirmationAndRecordsTheGame) {
  AC::saveGameOn = Const::SaveGame::DATA_NASHI;
  MakeTitle();
  auto* start = Part("TitleButtonObj/StartButton")->GetComponent<game::StartButton>();
  start->OnTap();
  EXPECT_TRUE(WasReceived("AudioMixerController:PlayTapSound"));
  EXPECT_FALSE(WasReceived("UIController:StartNewGame")) << "play starts only when the punch completes";
  // The tap only starts the button's punch animation, and the action hangs on its end. Both halves
  // are checked: sound at once, play afterwards.
  w.AfterPunch();
  EXPECT_TRUE(WasReceived("UIController:StartNewGame"));
  EXPECT_FALSE(WasReceived("UIController:DispNewGameKakuninBoard"));
  // The start is recorded twice, in the static flag for this run and in the store for later ones.
  EXPECT_EQ(AC::saveGameOn, Const::SaveGame::DATA_ARI);
  EXPECT_EQ(w.store->GetInt(Const::PlayerPrefsKey::SaveGameOn, -1), Const::SaveGame::DATA_ARI);
  EXPECT_FALSE(start->m_OnButton);
}

TEST_F(UiTitle, StartOverASavedGameAsksFirstAndWritesNothing) {
  AC::saveGameOn = Const::SaveGame::DATA_ARI;
  MakeTitle();
  // With a saved game the start button is hidden at first, so the switch has to be used before it
  // can be tapped.
  Part("TitleButtonObj")->GetComponent<game::TitleButtonObj>()->OnMoveButton();
  Part("TitleButtonObj/StartButton")->GetComponent<game::StartButton>()->OnTap();
  w.AfterPunch();
  EXPECT_TRUE(WasReceived("UIController:DispNewGameKakuninBoard"));
  EXPECT_FALSE(WasReceived("UIController:StartNewGame"));
  // Merely asking must leave the store untouched, or declining would still have changed the save.
  EXPECT_FALSE(w.store->Has(Const::PlayerPrefsKey::SaveGameOn));
}

TEST_F(UiTitle, SecondTapDuringThePunchDoesNothing) {
  AC::saveGameOn = Const::SaveGame::DATA_NASHI;
  MakeTitle();
  auto* start = Part("TitleButtonObj/StartButton")->GetComponent<game::StartButton>();
  start->OnTap();
  // Three frames in, the punch is still running, so the second tap must give neither a sound nor
  // another start.
  w.Step(3);
  start->OnTap();
  w.AfterPunch();
  EXPECT_EQ(uitest::CountReceived("AudioMixerController:PlayTapSound"), 1);
  EXPECT_EQ(uitest::CountReceived("UIController:StartNewGame"), 1);
  // Ready again afterwards.
  start->OnTap();
  // The first and third taps count and the second does not, which makes two sounds.
  w.AfterPunch();
  EXPECT_EQ(uitest::CountReceived("AudioMixerController:PlayTapSound"), 2);
}

TEST_F(UiTitle, ContinueStartsTheSavedGameOncePerPunch) {
  AC::saveGameOn = Const::SaveGame::DATA_ARI;
  MakeTitle();
  auto* load = Part("TitleButtonObj/LoadButton")->GetComponent<game::LoadGameButton>();
  load->OnTap();
  // No frame passes between these two taps, so the button has to lock inside the first one and not
  // on the next update.
  load->OnTap();
  w.AfterPunch();
  EXPECT_EQ(uitest::CountReceived("AudioMixerController:PlayTapSound"), 1);
  EXPECT_EQ(uitest::CountReceived("UIController:StartLoadGame"), 1);
  EXPECT_FALSE(load->m_OnButton);
}

TEST_F(UiTitle, CaptionsAreJapaneseOnlyForJapanese) {
  // Simplified Chinese stands for the languages that are neither Japanese nor English: it gets the
  // TextENG caption.
  for (int lang : {Const::Language::JAPANESE, Const::Language::ENGLISH, Const::Language::CHINESE_SIMPLIFIED}) {
    AC::language = lang;
    AC::saveGameOn = Const::SaveGame::DATA_NASHI;
    MakeTitle();
    const bool ja = lang == Const::Language::JAPANESE;
    EXPECT_EQ(Shown("TitleButtonObj/StartButton/TextJPN"), ja) << lang;
    EXPECT_EQ(Shown("TitleButtonObj/StartButton/TextENG"), !ja) << lang;
    // The load button is hidden when no game was started, so Shown would be false for both of its
    // captions. Their own flags still tell which one was chosen.
    EXPECT_EQ(Part("TitleButtonObj/LoadButton/TextJPN")->activeSelf(), ja) << lang;
    EXPECT_EQ(Part("TitleButtonObj/LoadButton/TextENG")->activeSelf(), !ja) << lang;
    w.world->Destroy(title);
  }
}

TEST_F(UiTitle, LanguageChangeReachesTheCaptionsByGroupTag) {
  AC::language = Const::Language::ENGLISH;
  MakeTitle();
  AC::language = Const::Language::JAPANESE;
  // Captions already built do not follow AC::language by themselves. The SetLocalize message makes
  // them choose again.
  for (eng::Object* o : w.world->bus().FindAllByTag("TitleLocalize")) w.world->bus().Send(o, "SetLocalize");
  EXPECT_TRUE(Shown("TitleButtonObj/StartButton/TextJPN"));
  EXPECT_FALSE(Shown("TitleButtonObj/StartButton/TextENG"));
}

TEST_F(UiTitle, SmallButtonRowMakesRoomForTheConsentButton) {
  MakeTitle();
  // The temporary string lives until the end of the full expression, so its c_str stays valid
  // during the lookup.
  auto x = [&](const char* name) { return Part((std::string("TitleMenuButtonObj/") + name).c_str())->localPosition().x; };
  AC::onDispConsentForm = true;
  w.world->bus().Send(title, "SetTitleMunuButton");
  EXPECT_TRUE(Shown("TitleMenuButtonObj/GDPRConsentFormButton"));
  // Four buttons stand 150 apart, centred on zero: -225, -75, 75, 225.
  EXPECT_FLOAT_EQ(x("LanguageButton"), -225);
  EXPECT_FLOAT_EQ(x("HowToPlayButton"), -75);
  EXPECT_FLOAT_EQ(x("PrivacyPolicyButton"), 75);
  EXPECT_FLOAT_EQ(x("GDPRConsentFormButton"), 225);
  EXPECT_FLOAT_EQ(Part("TitleMenuButtonObj/LanguageButton")->localPosition().y, 0);

  AC::onDispConsentForm = false;
  w.world->bus().Send(title, "SetTitleMunuButton");
  EXPECT_FALSE(Shown("TitleMenuButtonObj/GDPRConsentFormButton"));
  // With three buttons the gap widens to 200, again centred on zero, so the row is laid out anew
  // and not just cut short by one.
  EXPECT_FLOAT_EQ(x("LanguageButton"), -200);
  EXPECT_FLOAT_EQ(x("HowToPlayButton"), 0);
  EXPECT_FLOAT_EQ(x("PrivacyPolicyButton"), 200);
}

}  // namespace
