// The language board and the how-to-play guide, and the two title buttons that open them.
#include <gtest/gtest.h>

#include "engine/SaveStore.h"
#include "engine/Ui.h"
#include "game/core/Const.h"
#include "game/core/Localize.h"
#include "game/settings/HowToPlayBoard.h"
#include "game/settings/HowToPlayButton.h"
#include "game/settings/HowToPlayPage.h"
#include "game/settings/LanguageBoard.h"
#include "game/settings/LanguageButton.h"
#include "tests/game/settings/settings_fixture.h"

namespace settingstest {
namespace {

using AC = game::ApplicationController;
using game::Const;
using L = game::Const::Language;

// Indexed by language number, so the order has to follow Const::Language. Each name is used twice:
// as the path of a child of the board and, with "On" in front, as the message that its button
// sends.
constexpr const char* kChecks[L::COUNT] = {"EnglishButton", "JapaneseButton", "CSButton",         "CTButton",
                                           "KoreanButton",  "SpanishButton",  "GermanButton",     "FrenchButton",
                                           "RussianButton", "ItalianButton",  "PortugueseButton", "ArabicButton"};

// Which languages the board shows checked.
std::vector<int> Checked(eng::Object* board) {
  // Collects every checked language instead of stopping at the first, so a board with two marks or
  // none fails the comparison with a one-element list.
  std::vector<int> on;
  for (int l = 0; l < L::COUNT; ++l) {
    auto* img = board->Find(std::string(kChecks[l]) + "/Check")->GetComponent<eng::Image>();
    if (img->m_Sprite.path == "Board/Settings/CheckOn") on.push_back(l);
  }
  return on;
}

TEST(LanguageBoard, AChoiceIsSavedAppliedToEveryTextAndCheckedAfterReopening) {
  SettingsWorld w;
  // The language has to be set before the board is opened, because the first check reads the marks
  // straight after opening, with no tap or step between.
  AC::language = L::GERMAN;
  eng::Object* caption = w.world->CreateObject("Caption");
  auto* text = caption->AddComponent<eng::Text>();
  caption->AddComponent<game::Localize>()->SetTerm("Menu/Sound");
  eng::Object* board = w.Open("Board/LanguageBoard");
  EXPECT_EQ(Checked(board), std::vector<int>{L::GERMAN});

  w.Send(board, "OnJapaneseButton");
  EXPECT_EQ(AC::language, L::JAPANESE);
  // The default of -1 is no language number, so a key that was never written cannot pass for a
  // saved choice.
  EXPECT_EQ(w.store->GetInt("Language", -1), L::JAPANESE);
  EXPECT_EQ(game::Localization::currentLanguageCode(), "ja");
  EXPECT_EQ(text->m_Text, "サウンド");
  EXPECT_EQ(Asked(), std::vector<std::string>{"SetLocalize"});
  EXPECT_EQ(Checked(board), std::vector<int>{L::JAPANESE});
  EXPECT_EQ(w.audio.currentEffect(), w.mixer->m_TapSystemButtonSound.path);

  // The language already chosen repeats every step.
  w.Send(board, "OnJapaneseButton");
  // The list is not cleared between the taps, so two entries mean one request for each tap.
  EXPECT_EQ(Asked().size(), 2u);

  board->GetComponent<game::LanguageBoard>()->OnCloseButton();
  // Wait turns seconds into steps at 60 a second, so 0.15 s is 9 steps, enough for the board to
  // close and be gone from the world.
  w.Wait(0.15f);
  EXPECT_EQ(w.world->FindPath("/LanguageBoard"), nullptr);
  EXPECT_EQ(Checked(w.Open("Board/LanguageBoard")), std::vector<int>{L::JAPANESE});
}

TEST(LanguageBoard, EveryButtonChoosesItsOwnCodeAndAValueOutsideChecksEnglish) {
  SettingsWorld w;
  AC::language = 42;
  eng::Object* board = w.Open("Board/LanguageBoard");
  EXPECT_EQ(Checked(board), std::vector<int>{L::ENGLISH});
  // Counting down makes the first tap choose a language other than English, which is already
  // checked, so the mark has to move from the start.
  for (int l = L::COUNT - 1; l >= 0; --l) {
    w.Send(board, "On" + std::string(kChecks[l]));
    EXPECT_EQ(AC::language, l) << kChecks[l];
    EXPECT_EQ(game::Localization::currentLanguageCode(), game::Localization::CodeFor(l)) << kChecks[l];
    EXPECT_EQ(Checked(board), std::vector<int>{l}) << kChecks[l];
  }
}

// Shared by both title buttons, with the handler to tap passed as a member pointer. It taps twice
// in a row, lets the punch end, then taps once more under a locked input, and tells by the
// recorded clips and requests which taps counted.
template <typename Button>
void ExpectOpens(void (Button::*tap)(), const char* asked) {
  SettingsWorld w;
  eng::Object* o = w.world->CreateObject("Button");
  w.world->CreateObject("Image", o);
  auto* b = o->AddComponent<Button>();
  (b->*tap)();
  (b->*tap)();  // busy: ignored
  EXPECT_EQ(w.audio.currentEffect(), w.mixer->m_TapSound.path);
  // Two taps but one clip: the second tap was dropped before it could make a sound.
  EXPECT_EQ(w.audio.TakePlayed().size(), 1u);
  EXPECT_TRUE(Asked().empty()) << "asked before the punch ended";
  w.Wait(0.25f);
  EXPECT_EQ(Asked(), std::vector<std::string>{asked});
  // Not busy any more, but a locked input (camera move) ignores the tap.
  AC::onMoveLock = true;
  (b->*tap)();
  w.Wait(0.25f);
  // The entry from the first tap is still in the list, so a size of 1 means that the locked tap
  // added nothing.
  EXPECT_EQ(Asked().size(), 1u);
}

TEST(SettingsButtons, OpenTheirBoardAfterTheirPunch) {
  ExpectOpens(&game::LanguageButton::OnLanguageButton, "DispLanguageBoard");
  ExpectOpens(&game::HowToPlayButton::OnHowToPlayButton, "DispHowToPlayBoard");
}

// Gives the page number from 1 to 5 only when exactly one page is active. Otherwise the result is
// the negated count, so no page gives 0 and two pages give -2, neither of which can be mistaken
// for a page.
int Shown(eng::Object* board) {
  int shown = 0, which = -1;
  for (int p = 1; p <= 5; ++p) {
    if (board->Find("Page" + std::to_string(p))->activeSelf()) {
      ++shown;
      which = p;
    }
  }
  return shown == 1 ? which : -shown;
}

TEST(HowToPlay, PagesWrapAroundBothWaysOneStepPerTap) {
  SettingsWorld w;
  eng::Object* board = w.Open("Board/HowToPlayBoard");
  auto* b = board->GetComponent<game::HowToPlayBoard>();
  EXPECT_EQ(Shown(board), 1);
  // Going left from page 1 wraps to page 5. If the second tap were not dropped, page 4 would be
  // showing.
  b->OnLeftButton();
  b->OnLeftButton();  // busy until the punch ends
  w.Wait(0.15f);
  EXPECT_EQ(Shown(board), 5);
  // The field counts from 0 while the objects are named from 1, so Page5 is number 4.
  EXPECT_EQ(b->m_PageNo, 4);
  b->OnRightButton();
  w.Wait(0.15f);
  EXPECT_EQ(Shown(board), 1);
  // Each tap needs its own wait, since one made during the punch is lost. Four steps right from
  // page 1 end on page 5.
  for (int i = 0; i < 4; ++i) {
    b->OnRightButton();
    w.Wait(0.15f);
  }
  EXPECT_EQ(Shown(board), 5);
}

TEST(HowToPlay, CaptionsSitWhereTheirLanguageNeeds) {
  struct Case {
    int page, language;
    float x;
  };
  // Language 99 is no known one and gets 115 on page 1, the same as English.
  for (const Case c :
       {Case{1, L::KOREAN, 37}, Case{1, 99, 115}, Case{1, L::ENGLISH, 115}, Case{2, L::CHINESE_TRADITIONAL, 140},
        Case{3, L::GERMAN, 39}, Case{4, L::ARABIC, 204}, Case{5, L::PORTUGUESE, 68}, Case{5, L::ITALIAN, 82}}) {
    EXPECT_EQ(game::HowToPlayPage::CaptionX(c.page, c.language), c.x)
        << "page " << c.page << " language " << c.language;
  }
  // The table alone does not show that a page uses it, so a Korean board is opened and its caption
  // must sit at the 37 of the first case.
  SettingsWorld w;
  AC::language = L::KOREAN;
  eng::Object* board = w.Open("Board/HowToPlayBoard");
  const auto pos = board->Find("Page1/LocalizeObj/Text")->localPosition();
  EXPECT_EQ(pos.x, 37);
  EXPECT_EQ(pos.y, 160);
}

TEST(HowToPlay, ADemonstrationLeftHalfwayRestartsFromItsResetStateAndFirstDelay) {
  SettingsWorld w;
  eng::Object* board = w.Open("Board/HowToPlayBoard");
  eng::Object* page4 = board->Find("Page4");
  eng::Object* hand = board->Find("Page4/Hand");
  // The pages are switched directly and not through the buttons, so Page4's demonstration is timed
  // from this call with no punch in between.
  page4->SetActive(true);
  board->Find("Page1")->SetActive(false);
  // Into step 3: 1 s delay + 1.5 s move + 1 s stay + 0.5 s delay + 0.7 s of the slide.
  w.Wait(4.7f);
  EXPECT_TRUE(board->Find("Page4/Select1")->activeSelf());
  EXPECT_TRUE(board->Find("Page4/Zoom")->activeSelf());
  // Strictly between both ends of the slide, which shows that the page is left in the middle of a
  // move.
  EXPECT_GT(hand->localPosition().x, -90.f);
  EXPECT_LT(hand->localPosition().x, -26.f);

  page4->SetActive(false);
  w.Wait(1.0f);
  page4->SetActive(true);
  // No step has run since the page was activated again, so the reset must happen within SetActive
  // itself.
  EXPECT_EQ(hand->localPosition(), (eng::Vec3{0, -90, 0}));
  EXPECT_FALSE(board->Find("Page4/Select1")->activeSelf());
  EXPECT_FALSE(board->Find("Page4/Zoom")->activeSelf());
  EXPECT_TRUE(board->Find("Page4/Zoom/Item")->activeSelf());
  w.Wait(0.9f);
  EXPECT_EQ(hand->localPosition(), (eng::Vec3{0, -90, 0})) << "the first delay runs again";
  // Together with the 0.9 s before, this is 2.6 s, just past the 1 s delay and the 1.5 s move, so
  // the hand has arrived.
  w.Wait(1.7f);
  EXPECT_EQ(hand->localPosition(), (eng::Vec3{-90, -275, 0}));
  EXPECT_TRUE(board->Find("Page4/Select1")->activeSelf());
}

TEST(HowToPlay, TheDemonstrationLoopsAndTheTapPromptBlinks) {
  SettingsWorld w;
  eng::Object* board = w.Open("Board/HowToPlayBoard");
  auto* prompt = board->Find("Page1/TapImage")->GetComponent<eng::Image>();
  EXPECT_EQ(prompt->m_Sprite.path, "Board/HowToPlay/TapOff");
  w.Wait(0.75f);
  EXPECT_EQ(prompt->m_Sprite.path, "Board/HowToPlay/TapOn");
  w.Wait(0.7f);
  EXPECT_EQ(prompt->m_Sprite.path, "Board/HowToPlay/TapOff");

  board->Find("Page1")->SetActive(false);
  board->Find("Page2")->SetActive(true);
  // One round is 1 + 1.5 + 1.5 + 2 s; just after it the door is closed again.
  w.Wait(4.5f);
  EXPECT_TRUE(board->Find("Page2/OpenDoor")->activeSelf());
  w.Wait(1.7f);
  EXPECT_TRUE(board->Find("Page2/Door")->activeSelf());
  EXPECT_FALSE(board->Find("Page2/OpenDoor")->activeSelf());
  // Now at 8.8 s, which is 2.8 s into the second round and so past its first 1 + 1.5 s.
  w.Wait(2.6f);
  EXPECT_TRUE(board->Find("Page2/Select")->activeSelf()) << "the second round runs";
}

}  // namespace
}  // namespace settingstest
