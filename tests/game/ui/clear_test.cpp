// The clear face on the real content: the Arabic text, the back-to-title and review
// buttons, and the share button with its message.

#include <gtest/gtest.h>

#include "engine/Object.h"
#include "engine/Ui.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"
#include "game/ui/ClearButtonObj.h"
#include "game/ui/ShareButton.h"
#include "game/ui/UIController.h"
#include "ui_fixture.h"

namespace {

using AC = game::ApplicationController;
using game::Const;
using uitest::CountReceived;
using uitest::WasReceived;

class UiClear : public ::testing::Test {
 protected:
  explicit UiClear(bool realController = false) : w(OBS_CONTENT_DIR) {
    for (const char* tag : {"AudioMixerController", "AdController"}) w.Stand(tag);
    if (realController) {
      eng::Object* o = w.world->CreateObject("UIController");
      o->SetTag("UIController");
      controller = o->AddComponent<game::UIController>();
      controller->m_AppStoreUrl = "https://apps.example.com/ios";
      controller->m_GooglePlayUrl = "https://apps.example.com/android";
    } else {
      w.Stand("UIController");
    }
  }

  eng::Object* Show() {
    eng::Object* canvas = w.world->CreateObject("Canvas");
    canvas->AddComponent<eng::Canvas>();
    face = w.world->Instantiate("UI/ClearObj", canvas);
    EXPECT_NE(face, nullptr);
    buttons = face->Find("ClearButtonObj")->GetComponent<game::ClearButtonObj>();
    return face;
  }

  uitest::UiWorld w;
  game::UIController* controller = nullptr;
  eng::Object* face = nullptr;
  game::ClearButtonObj* buttons = nullptr;
};

class UiClearWithController : public UiClear {
 protected:
  UiClearWithController() : UiClear(true) {}
};

TEST_F(UiClear, TextIsArabicOnlyForArabic) {
  for (int lang : {Const::Language::ARABIC, Const::Language::ENGLISH, Const::Language::JAPANESE}) {
    AC::language = lang;
    Show();
    const bool ar = lang == Const::Language::ARABIC;
    EXPECT_EQ(face->Find("ARText")->activeSelf(), ar) << lang;
    EXPECT_EQ(face->Find("Text")->activeSelf(), !ar) << lang;
    w.world->Destroy(face);
  }
}

TEST_F(UiClear, BackToTitleShowsAnAdThenTheTitleAndLocksBothButtons) {
  Show();
  buttons->OnGoTitleButton();
  buttons->OnReviewButton();
  buttons->OnGoTitleButton();
  EXPECT_EQ(CountReceived("AudioMixerController:PlaySystemButtonTapSound"), 1);
  w.AfterPunch();
  EXPECT_TRUE(WasReceived("UIController:DispAdInterstitial"));
  EXPECT_FALSE(WasReceived("UIController:DispTitle"));
  w.Step(33);
  EXPECT_EQ(CountReceived("UIController:DispTitle"), 1);
  EXPECT_TRUE(w.platform.openedUrls().empty());
  EXPECT_FALSE(buttons->m_OnReviewButton);
  // Still busy until the face is shown again.
  buttons->OnReviewButton();
  EXPECT_FALSE(buttons->m_OnReviewButton);
  face->SetActive(false);
  face->SetActive(true);
  EXPECT_FALSE(buttons->m_OnButton);
  buttons->OnGoTitleButton();
  EXPECT_EQ(CountReceived("AudioMixerController:PlaySystemButtonTapSound"), 2);
}

TEST_F(UiClear, InDebugModeTheTitleComesAtOnceWithoutAnAd) {
  AC::onDebugMode = true;
  Show();
  buttons->OnGoTitleButton();
  w.AfterPunch();
  EXPECT_TRUE(WasReceived("UIController:DispTitle"));
  EXPECT_FALSE(WasReceived("UIController:DispAdInterstitial"));
}

TEST_F(UiClearWithController, ReviewOpensTheStorePageAndFreesTheButtons) {
  Show();
  buttons->OnReviewButton();
  buttons->OnReviewButton();
  EXPECT_TRUE(buttons->m_OnReviewButton);
  EXPECT_TRUE(w.platform.openedUrls().empty()) << "the page opens after the punch";
  w.AfterPunch();
  ASSERT_EQ(w.platform.openedUrls().size(), 1u);
  EXPECT_EQ(w.platform.openedUrls()[0], "https://apps.example.com/android");
  EXPECT_FALSE(buttons->m_OnButton);
  EXPECT_EQ(CountReceived("AudioMixerController:PlaySystemButtonTapSound"), 1);
}

TEST_F(UiClearWithController, ShareButtonTakesItsPictureAndBuildsTheMessage) {
  AC::language = Const::Language::JAPANESE;
  Show();
  eng::Object* shareObj = face->Find("ClearButtonObj/ShareButton");
  auto* share = shareObj->GetComponent<game::ShareButton>();
  EXPECT_EQ(shareObj->GetComponent<eng::Image>()->m_Sprite.path, "UI/Clear/ShareGoogle");
  ASSERT_TRUE(share->m_ShareImage);
  EXPECT_FALSE(share->m_ShareImage->empty());

  share->OnTap();
  share->OnTap();
  EXPECT_TRUE(share->shareMessage.empty());
  w.AfterPunch();
  EXPECT_EQ(CountReceived("AudioMixerController:PlaySystemButtonTapSound"), 1);
  EXPECT_FALSE(share->m_OnButton);
  EXPECT_EQ(share->shareMessage,
            "「星降る天文台」から脱出した！ iOS[https://apps.example.com/ios] Android[https://apps.example.com/android] "
            "#StarfallGames #脱出ゲーム");
}

TEST(UiShareMessage, TitleLineByLanguageLinksAndHashtags) {
  std::vector<std::string> lines(12);
  for (int i = 0; i < 12; ++i) lines[static_cast<std::size_t>(i)] = "L" + std::to_string(i);
  lines[Const::Language::GERMAN] = "";  // a missing line falls back to English
  struct Case {
    int language;
    const char* expected;
  };
  for (const Case c : {
           Case{Const::Language::ENGLISH, "L0 iOS[i] Android[a] #maker"},
           Case{Const::Language::JAPANESE, "L1 iOS[i] Android[a] #maker #escape"},
           Case{Const::Language::ARABIC, "L11 iOS[i] Android[a] #maker"},
           Case{Const::Language::KOREAN, "L4 iOS[i] Android[a] #maker"},
           Case{Const::Language::GERMAN, "L0 iOS[i] Android[a] #maker"},
           Case{42, "L0 iOS[i] Android[a] #maker"},
       })
    EXPECT_EQ(game::ShareButton::BuildShareMessage(c.language, lines, "i", "a", "#maker", "#escape"), c.expected)
        << c.language;
  // Fewer lines than languages.
  EXPECT_EQ(game::ShareButton::BuildShareMessage(Const::Language::FRENCH, {"Hello"}, "i", "a", "#m", "#e"),
            "Hello iOS[i] Android[a] #m");
}

TEST(UiShareMessage, ContentHasALineForEveryLanguage) {
  uitest::UiWorld w(OBS_CONTENT_DIR);
  eng::Object* face = w.world->Instantiate("UI/ClearObj", w.world->CreateObject("Root"));
  ASSERT_NE(face, nullptr);
  auto* share = face->Find("ClearButtonObj/ShareButton")->GetComponent<game::ShareButton>();
  ASSERT_EQ(share->m_ShareTitleTexts.size(), static_cast<std::size_t>(Const::Language::COUNT));
  for (const auto& line : share->m_ShareTitleTexts) EXPECT_FALSE(line.empty());
  EXPECT_EQ(share->m_MakerHashtag.front(), '#');
  EXPECT_EQ(share->m_EscapeGameHashtag.front(), '#');
}

}  // namespace
