/*
 * Runs the controller's start-up, its two overlays, the loading screen and the real loading and
 * title scenes frame by frame. In the worlds built in code, recorders note the messages they get
 * in the one list behind coretest::Received(), so a test can compare both the messages and their
 * order. A test sets screen, locale and static flags first, then calls Start(), and Step() lets
 * start-up and the consent answer happen. The controller's state is static and read through the
 * class, so some tests give it a wrong value first to prove that start-up overwrites it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core_fixture.h"
#include "engine/Scene3D.h"
#include "engine/Ui.h"
#include "game/LaunchOptions.h"
#include "game/core/AspectCamera.h"
#include "game/core/Const.h"
#include "game/ads/GoogleUmpController.h"
#include "game/core/Localization.h"
#include "game/core/NowLoading.h"
#include "game/core/NowLoadingTitle.h"

namespace {

using game::ApplicationController;
using AC = game::ApplicationController;
using Strings = std::vector<std::string>;

// The main scene's objects that start-up talks to, built in code with recorders.
struct TitleWorld : coretest::CoreWorld {
  // The controller itself is left out, so that a test can still set the screen size, the locale,
  // static flags or the overlay colours before Start() adds it.
  TitleWorld() {
    Tagged("UIController");
    Tagged("AudioMixerController");
    eng::Object* ad = Tagged("AdController");
    // The consent controller is the real component and not a recorder: its answer is what leads to
    // SetTitleMunuButton and InitAdProc in the lists below.
    ad->AddComponent<game::GoogleUmpController>();
    eng::Object* canvas = Tagged("CanvasUI", false);
    eng::Object* panel = world->CreateObject("Panel", canvas);
    StandIn("TitleUIObj", panel);
    eng::Object* fade = world->CreateObject("FadeObj");
    fadeImage = world->CreateObject("FadeImage", fade)->AddComponent<eng::Image>();
    flashImage = world->CreateObject("FlashImage", fade)->AddComponent<eng::Image>();
  }
  // Created last, as scene loading creates every object before any start.
  AC* Start(bool debug = false) {
    eng::Object* o = world->CreateObject("ApplicationController");
    o->SetTag("ApplicationController");
    // Settings are in place before creation, as content sets them.
    auto owned = std::make_unique<AC>();
    owned->m_OnDebug = debug;
    owned->m_FadeImage.Set(fadeImage);
    owned->m_FlashImage.Set(flashImage);
    // Attach takes over ownership, so the raw pointer is taken before the move. It is good only
    // while the object lives in the world.
    AC* ac = owned.get();
    o->Attach(std::move(owned), /*wake=*/true);
    return ac;
  }
  eng::Image* fadeImage;
  eng::Image* flashImage;
};

TEST(StartUpTest, RunsItsStepsInOrderAndCompletesTheConsentStep) {
  TitleWorld w;
  // 1536 / 2048 = 0.75, a 3:4 portrait screen, which is what turns onAspect34 on.
  w.platform.SetScreenSize(1536, 2048);
  w.platform.SetSystemLocale("ko_KR");
  w.Start();
  // One frame covers start-up and the consent answer. The indented entry in the list is noted at
  // InitUI and holds the values of that moment: slot 0 is already 99 and the version already 1.
  w.Step();
  // Loading is done before the interface is laid out; the consent answer comes after
  // the rest of start-up.
  EXPECT_EQ(coretest::Received(), (Strings{"UIController:InitUI", "  itemTBL[0]=99 versionNo=1",
                                           "UIController:DispTitle", "AudioMixerController:InitSoundVolume",
                                           "TitleUIObj:SetTitleMunuButton", "AdController:InitAdProc"}));
  EXPECT_TRUE(AC::onAspect34);
  EXPECT_EQ(AC::language, game::Const::Language::KOREAN);
  EXPECT_EQ(game::Localization::currentLanguageCode(), "ko");
  // The lock tables are all zero after a process reset, so these entries show that the tables have
  // been set up by now.
  EXPECT_EQ(AC::shikakeNarabikae4Pass, (std::array<int, 4>{2, 3, 1, 0}));
  EXPECT_FALSE(AC::onGDPR);
  EXPECT_FALSE(AC::onDispConsentForm);
  w.Step(3);
  EXPECT_EQ(coretest::Received().size(), 6u);  // each only once
}

// Uses a bare world without an application controller, so the lambda is the one receiver of the
// answer. The count is 0 right after the request and still 1 after three frames: the answer comes
// in a later frame and does not repeat.
TEST(StartUpTest, TheConsentStandInAnswersLaterAndOnce) {
  coretest::CoreWorld w;
  auto* ump = w.world->CreateObject("AdController")->AddComponent<game::GoogleUmpController>();
  int calls = 0;
  ump->UpdateConsentInformation([&](bool gdpr, bool form) {
    ++calls;
    EXPECT_FALSE(gdpr);
    EXPECT_FALSE(form);
  });
  EXPECT_EQ(calls, 0);  // never inside the request
  w.Step(3);
  EXPECT_EQ(calls, 1);
  ump->UpdateConsentInformation(nullptr);  // harmless
  w.Step();
}

TEST(StartUpTest, DebugModeAddsTheDebugOverlayBeforeConsentCompletes) {
  TitleWorld w;
  // Set beforehand, so that the false below proves start-up clears the flag and not merely that it
  // began as false.
  AC::m_OnDispButtonArea = true;
  w.Start(/*debug=*/true);
  w.Step(2);
  EXPECT_TRUE(AC::onDebugMode);
  EXPECT_FALSE(AC::m_OnDispButtonArea);
  EXPECT_EQ(coretest::Received(),
            (Strings{"UIController:InitUI", "  itemTBL[0]=99 versionNo=1", "UIController:DispTitle",
                     "AudioMixerController:InitSoundVolume", "UIController:DispDebugUI",
                     "TitleUIObj:SetTitleMunuButton", "AdController:InitAdProc"}));
}

TEST(StartUpTest, TheLaunchOptionOverridesTheSceneDebugSetting) {
  // The launch options are process-wide. Resetting in a destructor clears the override however the
  // test ends, so later tests get the scene's own setting again.
  struct Restore {
    ~Restore() { game::launchOptions().debug.reset(); }
  } restore;
  for (bool option : {true, false}) {
    TitleWorld w;
    game::launchOptions().debug = option;
    // The scene setting is the opposite of the option in both rounds, so a match below can come
    // only from the option.
    w.Start(/*debug=*/!option);
    EXPECT_EQ(AC::onDebugMode, option);
  }
}

TEST(StartUpTest, InsideTheEditorThereIsNoConsentStep) {
  TitleWorld w;
  w.platform.SetEditor(true);
  w.Start();
  // Elsewhere one frame is enough for both messages, so five frames leave ample room for them to
  // show up here if the consent step ran.
  w.Step(5);
  for (const auto& r : coretest::Received()) {
    EXPECT_EQ(r.find("InitAdProc"), std::string::npos) << r;
    EXPECT_EQ(r.find("SetTitleMunuButton"), std::string::npos) << r;
  }
}

TEST(StartUpTest, ConsentResultsAreStoredAndAdsStartAfterThem) {
  TitleWorld w;
  AC* ac = w.Start();
  // Let the consent controller's own false/false answer pass first and drop its messages. What is
  // heard afterwards comes from the message sent by hand, with both flags true.
  w.Step(2);
  coretest::Received().clear();
  w.world->bus().Send(&ac->object(), "UmpCallback", game::ConsentResult(true, true));
  EXPECT_TRUE(AC::onGDPR);
  EXPECT_TRUE(AC::onDispConsentForm);
  EXPECT_EQ(coretest::Received(), (Strings{"TitleUIObj:SetTitleMunuButton", "AdController:InitAdProc"}));
}

// This answer leads to InitAdProc alone; unlike the consent answer it does not touch the title
// buttons.
TEST(StartUpTest, TrackingPermissionAnswerIsLoggedThenAdsStart) {
  TitleWorld w;
  AC* ac = w.Start();
  w.Step(2);
  coretest::Received().clear();
  coretest::LogCapture log;
  w.world->bus().Send(&ac->object(), "CallbackRequestTrackingAuthorization", 3);
  EXPECT_TRUE(log.Contains("ATT CallbackRequest = 3"));
  EXPECT_EQ(coretest::Received(), (Strings{"AdController:InitAdProc"}));
}

TEST(StartUpTest, AConsentAnswerForAGoneSceneIsDropped) {
  TitleWorld w;
  AC* ac = w.Start();
  w.Step();  // consent asked
  w.world->Destroy(&ac->object());
  // Cleared after the destruction, so that the check below is about the later frames alone.
  coretest::Received().clear();
  w.Step(3);
  EXPECT_TRUE(coretest::Received().empty());
}

TEST(OverlayTest, BothOverlaysAreClearAndLetTapsThroughDuringStartUp) {
  TitleWorld w;
  w.fadeImage->m_Color = {0, 0, 0, 1};  // whatever the scene says
  w.flashImage->m_Color = {1, 0, 0, 1};
  w.Start();
  w.Step(3);
  // The fade overlay rests as transparent black and the flash overlay as transparent white. Their
  // colours are set as a whole, so a red left in the scene cannot tint the first flash.
  EXPECT_EQ(w.fadeImage->m_Color, (eng::Color{0, 0, 0, 0}));
  EXPECT_EQ(w.flashImage->m_Color, (eng::Color{1, 1, 1, 0}));
  EXPECT_FALSE(w.fadeImage->m_RaycastTarget);
  EXPECT_FALSE(w.flashImage->m_RaycastTarget);
}

TEST(OverlayTest, FadeOutBlocksTapsAtOnceAndFadeInReleasesThemAtTheEnd) {
  TitleWorld w;
  AC* ac = w.Start();
  w.Step(2);
  // Steps are 1/60 s by default. The 0.5 s fade takes 30 frames: after 15 it is about half way,
  // and after 35 it is over.
  ac->FadeOut(0.5f);
  EXPECT_TRUE(w.fadeImage->m_RaycastTarget);
  // Blocking taps and darkening are separate: the overlay takes taps from the call on, while the
  // alpha only begins to rise with the next frames.
  EXPECT_EQ(w.fadeImage->m_Color.a, 0.f);
  w.Step(15);
  EXPECT_GT(w.fadeImage->m_Color.a, 0.f);
  EXPECT_LT(w.fadeImage->m_Color.a, 1.f);
  w.Step(20);
  EXPECT_EQ(w.fadeImage->m_Color, (eng::Color{0, 0, 0, 1}));
  // The black screen keeps blocking after the fade has ended; it takes a FadeIn to release the
  // taps.
  EXPECT_TRUE(w.fadeImage->m_RaycastTarget);

  // Sent by name over the bus this time, which checks that the message with its float argument
  // reaches the same fade as a direct call.
  w.world->bus().Send(&ac->object(), "FadeIn", 0.5f);
  w.Step(15);
  EXPECT_TRUE(w.fadeImage->m_RaycastTarget);  // still fading
  w.Step(20);
  EXPECT_EQ(w.fadeImage->m_Color, (eng::Color{0, 0, 0, 0}));
  EXPECT_FALSE(w.fadeImage->m_RaycastTarget);
  // The flash overlay was never touched.
  EXPECT_EQ(w.flashImage->m_Color, (eng::Color{1, 1, 1, 0}));
}

TEST(OverlayTest, FlashGoesWhiteAndAFadeInCutsAFadeOutShort) {
  TitleWorld w;
  AC* ac = w.Start();
  w.Step(2);
  ac->FlashOut(0.2f);
  w.Step(20);
  EXPECT_EQ(w.flashImage->m_Color, (eng::Color{1, 1, 1, 1}));
  ac->FlashIn(0.2f);
  w.Step(20);
  EXPECT_EQ(w.flashImage->m_Color, (eng::Color{1, 1, 1, 0}));
  EXPECT_FALSE(w.flashImage->m_RaycastTarget);

  // The fade-out would need 60 frames and is cut off after 10; the fade-in needs 12. By frame 90 a
  // fade-out still running beside it would have left the screen black and blocking taps.
  ac->FadeOut(1.f);
  w.Step(10);
  ac->FadeIn(0.2f);
  w.Step(80);  // long after the fade-out would have ended
  EXPECT_EQ(w.fadeImage->m_Color, (eng::Color{0, 0, 0, 0}));
  EXPECT_FALSE(w.fadeImage->m_RaycastTarget);
}

// --- loading screen ------------------------------------------------------------------

struct LoadingWorld : coretest::CoreWorld {
  LoadingWorld() {
    eng::Object* root = world->CreateObject("NowLoading");
    dots[0] = world->CreateObject("Dot1", root);
    dots[1] = world->CreateObject("Dot2", root);
    dots[2] = world->CreateObject("Dot3", root);
    loading = root->AddComponent<game::NowLoading>();
    loading->m_NLDot1Obj = dots[0]->ref();
    loading->m_NLDot2Obj = dots[1]->ref();
    loading->m_NLDot3Obj = dots[2]->ref();
  }
  // One character per dot in order, so "110" means that the first two are shown and the third is
  // hidden.
  std::string Shown() const {
    std::string s;
    for (auto* d : dots) s += d->activeSelf() ? '1' : '0';
    return s;
  }
  eng::Object* dots[3];
  game::NowLoading* loading;
};

TEST(NowLoadingTest, DotsCycleOneTwoThreeNone) {
  LoadingWorld w;
  // A phase lasts 0.6 s, so two frames of 0.3 s make one. This starting frame already counts as
  // the first half, and the first step in the loop completes it.
  w.Step(1, 0.3f);  // starts: every dot hidden
  EXPECT_EQ(w.Shown(), "000");
  const char* phases[] = {"100", "110", "111", "000", "100", "110"};
  for (const char* expected : phases) {
    w.Step(1, 0.3f);  // timer reaches 0.6 s: one phase on
    EXPECT_EQ(w.Shown(), expected);
    // The timer begins again at zero with each phase, so the following 0.3 s frame must leave the
    // dots alone.
    EXPECT_EQ(w.loading->m_Timer, 0.f);
    w.Step(1, 0.3f);
    EXPECT_EQ(w.Shown(), expected) << "half a phase later";
  }
}

TEST(NowLoadingTest, SwitchesToTheMainSceneAfterFourSeconds) {
  coretest::CoreWorld w(/*withContent=*/true);
  w.world->RequestScene("Scenes/loading");
  // The limit of 600 frames ends the wait if the switch never comes, and the assertion after the
  // loop then reports it.
  int frames = 0;
  while (w.world->sceneName() != "Scenes/title" && frames < 600) {
    w.Step();
    ++frames;
  }
  ASSERT_EQ(w.world->sceneName(), "Scenes/title");
  // The request comes after 4 s of frames; the switch happens at the next frame.
  EXPECT_GE(frames, 240);
  // 4 s at 60 frames a second are 240 frames; the three spare ones allow for the frames around the
  // request and the switch.
  EXPECT_LE(frames, 243);
  EXPECT_EQ(w.world->FindPath("/CanvasLoading"), nullptr);
}

// The loading scene shows "Now Loading" in the language the main scene then applies:
// the stored one when valid, else the device's; the dots trail the text on its reading
// end, the left one in Arabic.
TEST(NowLoadingTest, LoadingAndMainSceneShowTheSameLanguage) {
  // An empty `stored` means that no language was saved, and `code` is the language expected in
  // both scenes. Dutch falls back to English, and 99 is no valid language, so the Korean device
  // decides.
  struct Case {
    const char* locale;
    std::optional<int> stored;
    const char* code;
  };
  const Case cases[] = {{"ja_JP", std::nullopt, "ja"},
                        {"ja_JP", game::Const::Language::GERMAN, "de"},
                        {"nl_NL", std::nullopt, "en"},
                        {"ko_KR", 99, "ko"},  // a damaged value: the device's
                        {"ar_SA", std::nullopt, "ar"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.locale) + " -> " + c.code);
    coretest::CoreWorld w(/*withContent=*/true);
    w.platform.SetSystemLocale(c.locale);
    if (c.stored) w.store->SetInt(game::Const::PlayerPrefsKey::Language, *c.stored);
    // The language code is process-wide, so each round begins from a known one instead of the
    // previous round's result.
    game::Localization::SetCurrentLanguageCode("en");
    w.world->RequestScene("Scenes/loading");
    w.Step();
    const eng::Object* label = w.world->FindPath("/CanvasLoading/NowLoading/Label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetComponent<eng::Text>()->m_Text,
              game::Localization::Text(w.world->resources(), "Loading/NowLoading", c.code));
    EXPECT_EQ(game::Localization::currentLanguageCode(), c.code);
    // The sign turns one comparison into both reading directions. In Arabic a dot at -10 after a
    // text at 0 gives -1 * (-10 - 0) = 10, which passes just as a dot at 10 does elsewhere.
    const float side = std::string_view(c.code) == "ar" ? -1.f : 1.f;
    float last = label->localPosition().x;
    for (const char* dot : {"Dot1", "Dot2", "Dot3"}) {
      const float x = w.world->FindPath(std::string("/CanvasLoading/NowLoading/") + dot)->localPosition().x;
      EXPECT_GT(side * (x - last), 0.f) << dot << " goes on after the text and the dot before it";
      last = x;
    }
    // 250 frames go past the switch, so the main scene has applied its own choice of language by
    // the check below.
    w.Step(250);
    ASSERT_EQ(w.world->sceneName(), "Scenes/title");
    EXPECT_EQ(game::Localization::currentLanguageCode(), c.code);
  }
}

struct TitleCase {
  const char* locale;
  bool japanese;
};

TEST(NowLoadingTitleTest, ShowsTheJapaneseTitleOnlyOnJapaneseDevices) {
  const TitleCase cases[] = {{"ja_JP.UTF-8", true}, {"ja", true},       {"en_US", false},
                             {"ko_KR", false},      {"zh-Hant", false}, {"", false}};
  for (const auto& c : cases) {
    coretest::CoreWorld w;
    w.platform.SetSystemLocale(c.locale);
    eng::Object* root = w.world->CreateObject("Title");
    eng::Object* jpn = w.world->CreateObject("JPN", root);
    eng::Object* en = w.world->CreateObject("ENG", root);
    // Both titles begin the wrong way round, so the component has to change the two of them to
    // pass. For "ja" the Japanese one begins hidden and the English one shown.
    jpn->SetActive(!c.japanese);
    en->SetActive(c.japanese);
    auto* t = root->AddComponent<game::NowLoadingTitle>();
    t->m_JPNObj = jpn->ref();
    t->m_ENGObj = en->ref();
    w.Step();
    EXPECT_EQ(jpn->activeSelf(), c.japanese) << c.locale;
    EXPECT_EQ(en->activeSelf(), !c.japanese) << c.locale;
  }
}

// --- the real scenes ------------------------------------------------------------------

TEST(CoreScenesTest, LoadingAndTitleScenesAreValidContent) {
  coretest::RegisterTypes();
  eng::Resources res(OBS_CONTENT_DIR);
  // The validation covers all content, but rfind at position 0 matches only a path that begins
  // with the given text. Errors in other files therefore do not fail this test.
  for (const auto& e : res.ValidateAll()) {
    EXPECT_NE(e.file.rfind("Scenes/loading", 0), 0u) << e.ToString();
    EXPECT_NE(e.file.rfind("Scenes/title", 0), 0u) << e.ToString();
  }
}

TEST(CoreScenesTest, TheGameComesUpFromTheLoadingScene) {
  coretest::CoreWorld w(/*withContent=*/true);
  w.platform.SetScreenSize(1080, 2400);
  // The capture begins before the scene is requested, so that the checks for missing-object
  // messages near the end cover the whole start-up.
  coretest::LogCapture log;
  w.world->RequestScene("Scenes/loading");
  w.Step(250);
  ASSERT_EQ(w.world->sceneName(), "Scenes/title");
  w.Step(3);

  AC* ac = AC::Find(*w.world);
  ASSERT_NE(ac, nullptr);
  EXPECT_EQ(AC::versionNo, ac->setVersionNo);
  // The scene's version has to reach the save store as well as the static field.
  EXPECT_EQ(w.store->GetInt(game::Const::PlayerPrefsKey::VersionNo), ac->setVersionNo);
  for (int v : AC::itemTBL) EXPECT_EQ(v, game::Const::Item::EMPTY_SLOT);
  // Every tagged object start-up and the consent step talk to is there.
  for (const char* tag : {"ApplicationController", "UIController", "PanelWall", "RoomController", "ItemController",
                          "AudioMixerController", "GameController", "AdController", "ScreenShotController", "CanvasUI",
                          "FadeObj", "MainCamera"})
    EXPECT_NE(w.world->bus().FindByTag(tag), nullptr) << tag;
  eng::Object* canvas = w.world->bus().FindByTag("CanvasUI");
  EXPECT_NE(canvas->Find("Panel/TitleUIObj"), nullptr);
  EXPECT_NE(canvas->Find("Panel/GameObj/GameScreenShotCanvas"), nullptr);
  EXPECT_NE(w.world->bus().FindByTag("FadeObj")->Find("EscapeFlashImage"), nullptr);
  // The consent stand-in answered and start-up reached the ad hand-off.
  EXPECT_FALSE(log.Contains("InitAd: no GoogleUmpController"));
  EXPECT_FALSE(log.Contains("UmpCallback: no Panel/TitleUIObj"));
  // Overlays clear, camera fitted with bars above and below, one bar camera.
  EXPECT_FALSE(ac->m_FadeImage->m_RaycastTarget);
  EXPECT_EQ(ac->m_FadeImage->m_Color.a, 0.f);
  auto* cam = w.world->bus().FindByTag("MainCamera")->GetComponent<eng::Camera>();
  // The picture keeps 9:16: 1080 wide gives 1920 high, which leaves 480 of 2400 for the bars. Half
  // of that below the picture is 240 / 2400 = 0.1.
  EXPECT_NEAR(cam->m_Viewport.y, 0.1f, 1e-5f);
  int bars = 0;
  for (eng::Object* r : w.world->Roots()) bars += r->name() == "Background Color Camera";
  EXPECT_EQ(bars, 1);
}

}  // namespace
