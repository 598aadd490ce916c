// The clear face on the real content: the Arabic text, the back-to-title and review
// buttons, and the share button with its message.

#include <gtest/gtest.h>

#include <set>

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/Ui.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"
#include "game/core/Localization.h"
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

  // Creates the face under a new canvas and points face and buttons at it, replacing those of an
  // earlier call. Set the language and debug mode first, because tests check the result without
  // running a frame.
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
    // Removed before the next language, since Show overwrites the only pointer to it.
    w.world->Destroy(face);
  }
}

TEST_F(UiClear, BackToTitleShowsAnAdThenTheTitleAndLocksBothButtons) {
  Show();
  // The first tap locks both buttons, so the review tap and the repeated title tap do nothing and
  // one sound is heard.
  buttons->OnGoTitleButton();
  buttons->OnReviewButton();
  buttons->OnGoTitleButton();
  EXPECT_EQ(CountReceived("AudioMixerController:PlaySystemButtonTapSound"), 1);
  w.AfterPunch();
  // The ad request goes out as soon as the punch ends, but the title must still be held back at
  // this point. It follows within the next 33 steps, and only once.
  EXPECT_TRUE(WasReceived("UIController:DispAdInterstitial"));
  EXPECT_FALSE(WasReceived("UIController:DispTitle"));
  w.Step(33);
  EXPECT_EQ(CountReceived("UIController:DispTitle"), 1);
  EXPECT_TRUE(w.platform.openedUrls().empty());
  EXPECT_FALSE(buttons->m_OnReviewButton);
  // Still busy until the face is shown again.
  buttons->OnReviewButton();
  EXPECT_FALSE(buttons->m_OnReviewButton);
  // Hiding and showing the face again is what releases the lock. The tap after it is accepted,
  // which brings the running total of sounds to 2.
  face->SetActive(false);
  face->SetActive(true);
  EXPECT_FALSE(buttons->m_OnButton);
  buttons->OnGoTitleButton();
  EXPECT_EQ(CountReceived("AudioMixerController:PlaySystemButtonTapSound"), 2);
}

TEST_F(UiClear, InDebugModeTheTitleComesAtOnceWithoutAnAd) {
  // Debug mode drops both the ad and the wait after it: the title is requested as soon as the
  // punch is over.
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
  // The flag is raised by the tap itself, while the page has to wait for the punch.
  EXPECT_TRUE(buttons->m_OnReviewButton);
  EXPECT_TRUE(w.platform.openedUrls().empty()) << "the page opens after the punch";
  w.AfterPunch();
  ASSERT_EQ(w.platform.openedUrls().size(), 1u);
  // Both addresses are set, and the test platform gets the Google Play one.
  EXPECT_EQ(w.platform.openedUrls()[0], "https://apps.example.com/android");
  // Unlike going back to the title, a review releases the lock by itself after the punch, because
  // the player stays on this face.
  EXPECT_FALSE(buttons->m_OnButton);
  EXPECT_EQ(CountReceived("AudioMixerController:PlaySystemButtonTapSound"), 1);
}

TEST_F(UiClearWithController, ShareButtonTakesItsPictureAndBuildsTheMessage) {
  AC::language = Const::Language::JAPANESE;
  Show();
  eng::Object* shareObj = face->Find("ClearButtonObj/ShareButton");
  auto* share = shareObj->GetComponent<game::ShareButton>();
  // The button chose this picture for itself while the face was created; like the review page, it
  // is the Google variant on the test platform.
  EXPECT_EQ(shareObj->GetComponent<eng::Image>()->m_Sprite.path, "UI/Clear/ShareGoogle");
  // The picture to share is also ready before the first tap.
  ASSERT_TRUE(share->m_ShareImage);
  EXPECT_FALSE(share->m_ShareImage->empty());

  share->OnTap();
  share->OnTap();
  // The message is built after the punch, not by the tap, so it is still empty here.
  EXPECT_TRUE(share->shareMessage.empty());
  w.AfterPunch();
  EXPECT_EQ(CountReceived("AudioMixerController:PlaySystemButtonTapSound"), 1);
  EXPECT_FALSE(share->m_OnButton);
  // Both store links appear whatever the platform, iOS first. The Japanese text ends with two
  // hashtags.
  EXPECT_EQ(share->shareMessage,
            "「星降る天文台」から脱出した！ iOS[https://apps.example.com/ios] Android[https://apps.example.com/android] "
            "#StarfallGames #脱出ゲーム");
}

TEST(UiShareMessage, LinksAndHashtagsFollowTheTitle) {
  // The result depends on the arguments alone. In English the last one, "#escape", is passed but
  // left out, and no trailing space remains.
  EXPECT_EQ(game::ShareButton::BuildShareMessage(Const::Language::ENGLISH, "T", "i", "a", "#maker", "#escape"),
            "T iOS[i] Android[a] #maker");
  // Only Japanese adds the escape-game hashtag.
  EXPECT_EQ(game::ShareButton::BuildShareMessage(Const::Language::JAPANESE, "T", "i", "a", "#maker", "#escape"),
            "T iOS[i] Android[a] #maker #escape");
}

// The title line comes from the term table with the game's name put in, in every
// language; a value outside the table shares English's.
TEST(UiShareMessage, TitleLineIsTheTermWithTheGameNameInEveryLanguage) {
  uitest::UiWorld w(OBS_CONTENT_DIR);
  eng::Resources* res = w.world->resources();
  std::set<std::string> titles;
  // Relies on the language values running from 0 to COUNT - 1 without a gap.
  for (int language = 0; language < Const::Language::COUNT; ++language) {
    const std::string code(game::Localization::CodeFor(language));
    const std::string title = game::ShareButton::ShareTitle(res, language);
    SCOPED_TRACE(code + ": " + title);
    // A brace left in the title would mean that the placeholder for the game's name was not filled
    // in.
    EXPECT_EQ(title.find('{'), std::string::npos);
    EXPECT_NE(title.find(game::Localization::Text(res, "Title/GameName", code)), std::string::npos);
    titles.insert(title);
  }
  // A set keeps equal strings once, so a full count proves that no language borrows another's
  // title.
  EXPECT_EQ(titles.size(), static_cast<std::size_t>(Const::Language::COUNT));
  EXPECT_EQ(game::ShareButton::ShareTitle(res, 42), game::ShareButton::ShareTitle(res, Const::Language::ENGLISH));
  EXPECT_EQ(game::ShareButton::ShareTitle(res, Const::Language::ENGLISH), "I escaped from The Starry Observatory!");
}

}  // namespace
