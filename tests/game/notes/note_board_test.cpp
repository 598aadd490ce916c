// The note board and the screenshot ad gate on the real templates: what the board
// opens on, thumbnail taps, a capture and what is blocked while it runs, delete and
// replace, leaving mid-capture, and the gate, up to the simulated ad network.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/SimulatedAds.h"
#include "engine/Ui.h"
#include "engine/UiInput.h"
#include "game/ads/AdController.h"
#include "game/ads/AdmobRewardedVideo.h"
#include "game/core/Localize.h"
#include "game/core/SetCanvasScale.h"
#include "game/notes/NoteBoard.h"
#include "game/notes/ScreenShotButton.h"
#include "tests/game/notes/notes_fixture.h"

namespace {

using AC = game::ApplicationController;
using game::NoteBoard;
using game::ScreenShotController;
using notestest::NotesWorld;
namespace fs = std::filesystem;

constexpr const char* kParts[] = {"PhotoFrameImage", "PhotoFrameWakuImage", "CaptureImage",
                                  "CaptureButton",   "ReturnButton",        "DeleteButton"};
// The six parts above, shown (1) or hidden (0), per display mode.
constexpr const char* kCaptureMode = "010110";
constexpr const char* kPictureMode = "101011";
constexpr const char* kCapturingMode = "000000";

// The real note board and gate under a canvas like the game's, with stand-ins for the
// controllers the board talks to.
struct BoardWorld : NotesWorld {
  explicit BoardWorld(const char* stored = nullptr, std::vector<int> files = {}, int sw = 1080, int sh = 1920)
      : NotesWorld(/*withContent=*/true) {
    platform.SetScreenSize(sw, sh);
    for (const char* tag :
         {"UIController", "PanelWall", "ItemController", "AudioMixerController", "AdController", "GameController"})
      Tagged(tag);
    eng::Object* canvas = Tagged("CanvasUI", false);
    canvas->AddComponent<eng::Canvas>();
    canvas->AddComponent<game::SetCanvasScale>();
    eng::Object* panel = Stretched("Panel", canvas);
    boards = Stretched("BoardCanvas", panel);
    if (stored) store->SetString("ThumbnailInfo", stored);
    for (int s : files) GoodFile(s);
    ssc = Controller();
    Received().clear();
  }
  eng::Object* Stretched(const char* name, eng::Object* parent) {
    eng::Object* o = world->CreateObject(name, parent);
    eng::RectTransform& r = o->rect();
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 1};
    r.sizeDelta = {0, 0};
    return o;
  }
  static std::vector<std::string>& Received() { return coretest::Received(); }
  static bool Got(const std::string& entry) {
    for (const auto& e : Received())
      if (e == entry) return true;
    return false;
  }

  NoteBoard* Open() {
    ssc->OnScreenShotButton();
    eng::Object* o = ssc->m_NoteBoardObj.get();
    board = o ? o->GetComponent<NoteBoard>() : nullptr;
    return board;
  }
  eng::Object* Part(const std::string& path) const { return board->object().Find(path); }
  std::string Shown() const {
    std::string s;
    for (const char* p : kParts) s += Part(p)->activeSelf() ? '1' : '0';
    return s;
  }
  // Per slot: P picture, L lock, C camera (what its thumbnail button shows).
  std::string Thumbs() const {
    std::string s;
    for (int i = 1; i <= 4; ++i) {
      const std::string b = "ThumbnailButton" + std::to_string(i) + "/";
      const bool pic = Part(b + "ThumbnailImage")->activeSelf(), lock = Part(b + "LockImage")->activeSelf(),
                 cam = Part(b + "CameraImage")->activeSelf();
      s += pic + lock + cam != 1 ? '?' : pic ? 'P' : lock ? 'L' : 'C';
    }
    return s;
  }
  // The slot whose frame has the selection colour (-1: none, or more than one).
  int Selected() const {
    int found = -1;
    for (int i = 0; i < 4; ++i) {
      const auto& c = board->m_ThumbnailFrameImage[i]->m_Color;
      const bool sel = c.r == NoteBoard::CONST_SELECT_COLOR.r && c.g == NoteBoard::CONST_SELECT_COLOR.g;
      if (sel) found = found < 0 ? i : -2;
    }
    return found;
  }
  eng::PicturePtr Large() const { return board->m_CaputureImage->texture; }
  eng::Object* Gate() const { return boards->FindChild("WatchAdsScreenShotBoard"); }
  std::string GateTerm() const { return Gate()->FindChild("Text")->GetComponent<game::Localize>()->m_Term; }

  ScreenShotController* ssc = nullptr;
  NoteBoard* board = nullptr;
  eng::Object* boards = nullptr;
};

TEST(NoteBoard, OpensOnTheFirstEmptySlotElseOnSlot0sPicture) {
  struct Case {
    const char* name;
    const char* stored;
    std::vector<int> files;
    const char* thumbs;
    int selected;
    const char* mode;
  };
  const Case cases[] = {
      {"two pictures, rest locked", "1122", {0, 1}, "PPLL", 0, kPictureMode},
      {"first empty slot is 1", "1022", {0}, "PCLL", 1, kCaptureMode},
      {"all empty", "0000", {}, "CCCC", 0, kCaptureMode},
      {"all full", "1111", {0, 1, 2, 3}, "PPPP", 0, kPictureMode},
      {"a note's file is gone", "1122", {0}, "PCLL", 1, kCaptureMode},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BoardWorld w(c.stored, c.files);
    ASSERT_NE(w.Open(), nullptr);
    EXPECT_EQ(w.Thumbs(), c.thumbs);
    EXPECT_EQ(w.Selected(), c.selected);
    EXPECT_EQ(w.Shown(), c.mode);
    EXPECT_FALSE(w.Part("FlashImage")->activeSelf());
    if (c.mode == kPictureMode) {
      EXPECT_EQ(w.Large(), w.ssc->m_ScreenShotTexture[0]);
    }
    // The play buttons make way for the board.
    EXPECT_TRUE(w.Got("UIController:UnDispMenuButton"));
    EXPECT_TRUE(w.Got("PanelWall:UnDispMoveButton"));
    EXPECT_TRUE(w.Got("ItemController:SetActiveItemSlot false"));
  }
}

TEST(NoteBoard, ThumbnailTapsShowPictureOrCaptureAndALockedSlotHandsOverToTheGate) {
  BoardWorld w("1022", {0});
  w.Open();
  w.board->OnThumbnailButton1();
  EXPECT_EQ(w.Selected(), 0);
  EXPECT_EQ(w.Shown(), kPictureMode);
  EXPECT_EQ(w.Large(), w.ssc->m_ScreenShotTexture[0]);
  w.board->OnThumbnailButton2();
  EXPECT_EQ(w.Selected(), 1);
  EXPECT_EQ(w.Shown(), kCaptureMode);
  EXPECT_FALSE(w.board->m_OnButton);

  AC::onMoveLock = true;
  w.board->OnThumbnailButton3();
  w.Step();
  EXPECT_EQ(w.ssc->m_NoteBoardObj.get(), nullptr) << "the board closed";
  ASSERT_NE(w.Gate(), nullptr);
  EXPECT_EQ(w.GateTerm(), "WatchAdsSSThumbnailUnlock");
  EXPECT_TRUE(w.Got("UIController:DispMenuButton"));
  EXPECT_TRUE(w.Got("PanelWall:DispMoveButton"));
  EXPECT_TRUE(w.Got("ItemController:SetActiveItemSlot true"));
  EXPECT_FALSE(AC::onMoveLock);
}

// The flash and the shutter, every part hidden, other taps refused, and the band read
// only once the flash has gone; then the note fills the slot.
TEST(NoteBoard, CaptureFlashesHidesTheBoardAndBlocksOtherTaps) {
  BoardWorld w("0022");
  w.Open();
  std::string atRead;
  w.reader.onRead = [&] { atRead = w.Shown() + (w.Part("FlashImage")->activeSelf() ? " flash" : ""); };
  w.Received().clear();
  w.board->OnCaptureButton();
  EXPECT_TRUE(w.Part("FlashImage")->activeSelf());
  EXPECT_EQ(w.Shown(), kCapturingMode);
  EXPECT_EQ(w.Received(), std::vector<std::string>{"AudioMixerController:PlayShutterSound"});
  // Everything else waits for the capture.
  w.board->OnCaptureButton();
  w.board->OnDeleteButton();
  w.board->OnThumbnailButton2();
  EXPECT_EQ(w.Selected(), 0);
  EXPECT_EQ(w.Received().size(), 1u);

  w.Step(10);
  ASSERT_EQ(w.reader.asked.size(), 1u);
  EXPECT_EQ(atRead, kCapturingMode);
  EXPECT_FALSE(w.Part("FlashImage")->activeSelf());
  EXPECT_EQ(w.Shown(), kPictureMode);
  EXPECT_EQ(w.Thumbs(), "PCLL");
  EXPECT_FALSE(w.board->m_OnButton);
  ASSERT_NE(w.ssc->m_ScreenShotTexture[0], nullptr);
  EXPECT_EQ(w.Large(), w.ssc->m_ScreenShotTexture[0]);
  EXPECT_EQ(w.board->m_ThumbnailImage[0]->texture, w.ssc->m_ScreenShotTexture[0]);
  EXPECT_EQ(w.Stored(), "1022");
}

TEST(NoteBoard, DeleteLeavesTheSlotSelectedReadyForANewCapture) {
  BoardWorld w("1022", {0});
  w.Open();
  w.board->OnThumbnailButton1();
  w.board->OnDeleteButton();
  EXPECT_EQ(w.Shown(), kCaptureMode);
  EXPECT_EQ(w.Selected(), 0);
  EXPECT_EQ(w.Thumbs(), "CCLL");
  EXPECT_FALSE(w.board->m_OnButton);
  EXPECT_EQ(w.Stored(), "0022");
  w.ssc->WaitForFiles();
  EXPECT_FALSE(fs::exists(w.File(0)));

  w.board->OnCaptureButton();
  w.Step(10);
  EXPECT_EQ(w.Thumbs(), "PCLL");
  EXPECT_EQ(w.Shown(), kPictureMode);
  EXPECT_EQ(w.Stored(), "1022");
  w.ssc->WaitForFiles();
  EXPECT_TRUE(fs::exists(w.File(0)));
}

// Leaving before the shutter has gone off takes no note and leaves nothing running.
TEST(NoteBoard, LeavingDuringACaptureTakesNoNote) {
  BoardWorld w("0022");
  w.Open();
  w.board->OnCaptureButton();
  w.Step(3);  // the flash is still on
  AC::onMoveLock = false;
  w.board->OnReturnButton();
  w.Step(20);
  EXPECT_EQ(w.ssc->m_NoteBoardObj.get(), nullptr);
  EXPECT_TRUE(w.Got("UIController:DispMenuButton"));
  EXPECT_TRUE(w.Got("ItemController:SetActiveItemSlot true"));
  EXPECT_TRUE(w.reader.asked.empty());
  EXPECT_EQ(w.Stored(), "0022");
  w.ssc->WaitForFiles();
  EXPECT_FALSE(fs::exists(w.File(0)));
}

TEST(NoteBoard, ANoteIsShownAgainAfterARestart) {
  BoardWorld w("0022");
  w.Open();
  w.board->OnCaptureButton();
  w.Step(10);
  const eng::PicturePtr taken = w.ssc->m_ScreenShotTexture[0];
  ASSERT_NE(taken, nullptr);
  w.board->OnReturnButton();
  w.ssc->WaitForFiles();
  // The next start.
  w.world->Destroy(&w.ssc->object());
  w.Step();
  w.ssc = w.Controller();
  ASSERT_NE(w.Open(), nullptr);
  EXPECT_EQ(w.Thumbs(), "PCLL");
  EXPECT_EQ(w.Selected(), 1);
  const eng::PicturePtr shown = w.board->m_ThumbnailImage[0]->texture;
  ASSERT_NE(shown, nullptr);
  EXPECT_NE(shown, taken) << "read back from its file";
  EXPECT_EQ(shown->width, 1080);
  EXPECT_EQ(shown->height, 1169);
  EXPECT_EQ(shown->pixels, taken->pixels);
}

// What the player sees framed is what the note keeps: the frames lie over the band
// the store reads on every aspect class, and the pictures keep their proportions.
TEST(NoteBoard, FramesLieOverTheCapturedBandOnEveryScreenShape) {
  // The five classes, a standard screen taller than 9:16 and one wider (10:16).
  for (auto [sw, sh] : {std::pair{1080, 1920}, {1536, 2048}, {1640, 2360}, {1080, 2340}, {1080, 2160}, {1080, 2400},
                        {1200, 1920}}) {
    SCOPED_TRACE(std::to_string(sw) + "x" + std::to_string(sh));
    BoardWorld w("1022", {0}, sw, sh);
    ASSERT_NE(w.Open(), nullptr);
    const eng::Rect band = w.ssc->CaptureBand();
    for (const char* frame : {"PhotoFrameImage", "PhotoFrameWakuImage"}) {
      const auto r = eng::ui::ScreenRect(*w.Part(frame), sw, sh);
      ASSERT_TRUE(r) << frame;
      EXPECT_NEAR(r->x, band.x, 1) << frame;
      EXPECT_NEAR(r->y, band.y, 1) << frame;
      EXPECT_NEAR(r->w, band.w, 1) << frame;
      EXPECT_NEAR(r->h, band.h, 1) << frame;
    }
    // Nothing else of the board reaches into the band, so a note shows only the room.
    for (const char* part : {"ThumbnailButton1", "ReturnButton", "CaptureButton", "DeleteButton"}) {
      const auto r = eng::ui::ScreenRect(*w.Part(part), sw, sh);
      ASSERT_TRUE(r) << part;
      EXPECT_LT(r->y + r->h, band.y) << part;
      // Clear of the banner strip along the bottom (60 units of the fitted canvas).
      const float k = std::min(static_cast<float>(sw) / 750.f, static_cast<float>(sh) / 1334.f);
      EXPECT_GE(r->y, 60 * k) << part << " is under the banner";
    }
    EXPECT_TRUE(w.board->m_CaputureImage->m_PreserveAspect);
    for (auto* t : w.board->m_ThumbnailImage) EXPECT_TRUE(t->m_PreserveAspect);
  }
}

TEST(ScreenShotGate, EveryLockedSlotOpensTheGateWithItsTermAndClosingOpensNothing) {
  BoardWorld w("2222");
  EXPECT_EQ(w.Open(), nullptr);
  ASSERT_NE(w.Gate(), nullptr);
  EXPECT_EQ(w.GateTerm(), "WatchAdsScreenShot");
  EXPECT_FALSE(w.Got("UIController:UnDispMenuButton"));
  auto* gate = w.Gate()->GetComponent<game::WatchAdsScreenShotBoard>();
  gate->OnCloseButton();
  gate->OnCloseButton();
  w.Step(30);
  EXPECT_EQ(w.Gate(), nullptr);
  EXPECT_EQ(w.Received(), std::vector<std::string>{"AudioMixerController:PlaySystemButtonTapSound"});
}

TEST(ScreenShotGate, ConfirmWaitsForTheAdNetworkThenAsksForTheVideo) {
  BoardWorld w("2222");
  w.Open();
  auto* gate = w.Gate()->GetComponent<game::WatchAdsScreenShotBoard>();
  game::AdController::m_OnInitAds = false;
  gate->OnCheckButton();
  gate->OnCheckButton();  // busy during the punch
  w.Step(30);
  ASSERT_NE(w.Gate(), nullptr) << "still open, and it answers again";
  EXPECT_FALSE(gate->m_OnButton);
  EXPECT_FALSE(w.Got("AdController:ShowMovieAdsForScreenShot"));
  game::AdController::m_OnInitAds = true;
  gate->OnCheckButton();
  w.Step(30);
  EXPECT_EQ(w.Gate(), nullptr);
  EXPECT_EQ(w.Received(),
            (std::vector<std::string>{"AudioMixerController:PlaySystemButtonTapSound",
                                      "AudioMixerController:PlaySystemButtonTapSound",
                                      "AdController:ShowMovieAdsForScreenShot"}));
}

// From the camera button through the simulated network: a video closed early unlocks
// nothing, each one watched to the end unlocks as the store says, and the board does
// not open by itself afterwards.
TEST(ScreenShotGate, VideosThroughTheAdNetworkUnlockTwoThenOneSlotAtATime) {
  const eng::SimulatedAdsSettings settings;
  eng::SimulatedAds ads(settings);
  BoardWorld w("2222");
  w.world->adNetwork = &ads;
  w.world->consent = &ads;
  eng::Object* adObj = w.world->bus().FindByTag("AdController");
  adObj->SetTag("");
  eng::Object* real = w.Tagged("AdController", false);
  real->AddComponent<game::AdmobRewardedVideo>();
  auto* controller = real->AddComponent<game::AdController>();
  controller->InitAdProc();
  w.Step(120);
  ASSERT_TRUE(game::AdController::m_OnInitAds);

  // From the camera button (0) or from the locked thumbnail 3 or 4 of the board.
  auto confirm = [&](int thumbnail) {
    if (thumbnail > 0) {
      ASSERT_NE(w.Open(), nullptr);
      if (thumbnail == 3) w.board->OnThumbnailButton3();
      if (thumbnail == 4) w.board->OnThumbnailButton4();
    } else {
      EXPECT_EQ(w.Open(), nullptr);
    }
    w.Step();
    ASSERT_NE(w.Gate(), nullptr);
    EXPECT_EQ(w.GateTerm(), thumbnail > 0 ? "WatchAdsSSThumbnailUnlock" : "WatchAdsScreenShot");
    w.Gate()->GetComponent<game::WatchAdsScreenShotBoard>()->OnCheckButton();
    w.Step(30);
    ASSERT_EQ(ads.showing(), eng::AdFormat::Rewarded);
  };
  auto watch = [&](bool toTheEnd) {
    w.Step(toTheEnd ? static_cast<int>(ads.settings().adSeconds * 60) + 12 : 30);
    ads.CloseAd();
    w.Step(2);
    w.Step(90);  // the next video loads
  };

  confirm(0);
  watch(false);
  EXPECT_EQ(w.Stored(), "2222");
  confirm(0);
  watch(true);
  EXPECT_EQ(w.Stored(), "0022");
  EXPECT_EQ(w.ssc->m_NoteBoardObj.get(), nullptr);
  confirm(3);
  watch(true);
  EXPECT_EQ(w.Stored(), "0002");
  confirm(4);
  watch(true);
  EXPECT_EQ(w.Stored(), "0000");
  ads.Shutdown();
}

}  // namespace
