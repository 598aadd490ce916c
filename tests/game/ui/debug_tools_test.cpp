// The debug tools: the overlay's numbers, the tap-area tint and the debug buttons.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Object.h"
#include "engine/Ui.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"
#include "game/ui/DebugColorForButton.h"
#include "game/ui/DebugLoadButton.h"
#include "game/ui/DebugSaveButton.h"
#include "game/ui/DebugTestButton.h"
#include "game/ui/DebugUIObj.h"
#include "game/ui/DispButtonAreaButton.h"
#include "ui_fixture.h"

namespace {

using AC = game::ApplicationController;
using uitest::WasReceived;

TEST(UiDebugOverlay, FrameRateFormatting) {
  // The rate is frames divided by seconds, to two decimals: 31 / 0.52 = 59.615 gives 59.62. Zero
  // seconds gives 0.00 rather than a division by zero.
  EXPECT_EQ(game::DebugUIObj::FormatFps(30, 0.5f), "60.00");
  EXPECT_EQ(game::DebugUIObj::FormatFps(31, 0.52f), "59.62");
  EXPECT_EQ(game::DebugUIObj::FormatFps(1, 3.f), "0.33");
  EXPECT_EQ(game::DebugUIObj::FormatFps(5, 0.f), "0.00");
}

class UiDebugOverlayRun : public ::testing::Test {
 protected:
  // Debug mode is switched on before the overlay is created from its real template. The two texts
  // are looked up once by path, so renaming them in the template breaks these tests.
  UiDebugOverlayRun() : w(OBS_CONTENT_DIR) {
    AC::onDebugMode = true;
    overlay = w.world->Instantiate("Board/DebugUIObj", w.world->CreateObject("CanvasUI"));
    fps = overlay->Find("DebugUICanvas/DebugFPSText")->GetComponent<eng::Text>();
    screen = overlay->Find("DebugUICanvas/DebugScreenText")->GetComponent<eng::Text>();
  }
  // Runs n frames whose game time is fixed at 1/60 s while the real time varies. The two differ so
  // that an overlay counting game time would show 60 where 30 is expected.
  void Frames(int n, double realDelta) {
    for (int i = 0; i < n; ++i) {
      w.world->Step(1.f / 60.f, realDelta);
      w.world->EndFrame();
    }
  }

  uitest::UiWorld w;
  eng::Object* overlay = nullptr;
  eng::Text* fps = nullptr;
  eng::Text* screen = nullptr;
};

TEST_F(UiDebugOverlayRun, FrameRateRefreshesEveryHalfSecondOfRealTime) {
  ASSERT_NE(overlay->GetComponent<game::DebugUIObj>()->m_DebugFPSText.get(), nullptr);
  const std::string before = fps->m_Text;
  // Ten frames make 0.33 s, short of the half second, so the text must not change. The next ten
  // bring the total to 0.67 s and cause a refresh.
  Frames(10, 1.0 / 30.0);  // a third of a second of real time
  EXPECT_EQ(fps->m_Text, before);
  Frames(10, 1.0 / 30.0);
  EXPECT_NEAR(std::stod(fps->m_Text), 30.0, 1.0) << fps->m_Text;
  // The first refresh in this second can still mix in slow frames left from before. A full second
  // leaves time for another one made of fast frames only, and the tolerance of 2.5 covers the
  // rest.
  Frames(60, 1.0 / 60.0);  // a new rate shows within half a second
  EXPECT_NEAR(std::stod(fps->m_Text), 60.0, 2.5) << fps->m_Text;
  // From the dot to the end there are three characters: the dot and two digits.
  EXPECT_EQ(fps->m_Text.size() - fps->m_Text.find('.'), 3u) << "two decimals";
}

TEST_F(UiDebugOverlayRun, ScreenNumberFollowsEveryChangeAndIsZeroOnTheTitle) {
  // One frame is enough for each change to show, and 0 is written as "0" instead of leaving the
  // text blank.
  for (int n : {100, 112, 0}) {
    AC::nowScreenNo = n;
    Frames(1, 1.0 / 60.0);
    EXPECT_EQ(screen->m_Text, std::to_string(n));
  }
}

TEST(UiDebugTint, NewTapAreasFollowTheSwitchAtCreationOnly) {
  uitest::UiWorld w;
  // The image is added before the tint component, which looks for it on the same object. No frame
  // is run, so the colour has to be set as the component is added.
  auto make = [&] {
    eng::Object* o = w.world->CreateObject("Area");
    auto* image = o->AddComponent<eng::Image>();
    o->AddComponent<game::DebugColorForButton>();
    return image;
  };
  eng::Image* plain = make();
  // White with zero alpha: the area is invisible with the switch off, and tinting changes only the
  // alpha, to 150 / 255 or about 0.59.
  EXPECT_EQ(plain->m_Color, (eng::Color{1, 1, 1, 0}));
  AC::m_OnDispButtonArea = true;
  eng::Image* tinted = make();
  EXPECT_FLOAT_EQ(tinted->m_Color.a, 150.f / 255.f);
  EXPECT_FLOAT_EQ(tinted->m_Color.r, 1.f);
  EXPECT_FLOAT_EQ(plain->m_Color.a, 0.f) << "existing areas keep their look";

  uitest::LogLines log;
  // Without an image the component logs the problem and carries on.
  w.world->CreateObject("NoImage")->AddComponent<game::DebugColorForButton>();
  EXPECT_TRUE(log.Contains("no Image to tint"));
}

// Every invisible tap area of a screen must show under the tint: screen buttons tint
// themselves, every other one needs a DebugColorForButton beside its image.
void CheckTintedTapAreas(const nlohmann::json& obj, const std::string& where) {
  if (!obj.is_object()) return;
  // The flags are gathered over the whole component list and judged afterwards, because the tint
  // component may stand before or after the image.
  bool invisibleArea = false;
  bool screenButton = false;
  bool tinted = false;
  if (auto c = obj.find("components"); c != obj.end() && c->is_array()) {
    for (const auto& comp : *c) {
      const std::string type = comp.value("type", "");
      // An area counts as invisible if it takes taps, has no sprite and has an alpha of exactly 0,
      // as in [1, 1, 1, 0]. A missing m_RaycastTarget is read as false, and an image without a
      // four-part colour is not counted.
      if (type == "Image" && comp.value("m_RaycastTarget", false) && !comp.contains("m_Sprite")) {
        const auto color = comp.find("m_Color");
        invisibleArea = color != comp.end() && color->is_array() && color->size() == 4 && (*color)[3] == 0;
      }
      screenButton |= type == "ScreenButton";
      tinted |= type == "DebugColorForButton";
    }
  }
  // The path grows with each level, starting from the file name, so a failure names the exact
  // object.
  const std::string path = where + "/" + obj.value("name", "?");
  if (invisibleArea && !screenButton) {
    EXPECT_TRUE(tinted) << path << " is an invisible tap area without {\"type\": \"DebugColorForButton\"}";
  }
  if (auto k = obj.find("children"); k != obj.end() && k->is_array())
    for (const auto& child : *k) CheckTintedTapAreas(child, path);
}

TEST(UiDebugTint, EveryInvisibleTapAreaOfAScreenCanBeTinted) {
  namespace fs = std::filesystem;
  // Counted so that a folder without any JSON fails the test instead of passing with nothing
  // checked.
  int files = 0;
  // Only files directly in the folder are read; subfolders are not entered.
  for (const auto& e : fs::directory_iterator(fs::path(OBS_CONTENT_DIR) / "Screen")) {
    if (e.path().extension() != ".json") continue;
    std::ifstream in(e.path());
    // Comments are allowed in the content. A syntax error gives a discarded value instead of an
    // exception, so the assertion below can name the file.
    const auto j = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true);
    ASSERT_FALSE(j.is_discarded()) << e.path();
    CheckTintedTapAreas(j, e.path().filename().string());
    ++files;
  }
  EXPECT_GT(files, 0);
}

TEST(UiDebugTint, SwitchButtonTogglesAndTellsEveryScreenButton) {
  uitest::UiWorld w;
  eng::Object* a = w.Stand("ScreenButton");
  a->SetName("AreaA");
  eng::Object* b = w.Stand("ScreenButton");
  b->SetName("AreaB");
  auto* button = w.world->CreateObject("DispButtonAreaButton")->AddComponent<game::DispButtonAreaButton>();
  button->OnTap();
  EXPECT_TRUE(AC::m_OnDispButtonArea);
  EXPECT_TRUE(WasReceived("AreaA:SetDispButtonArea"));
  EXPECT_TRUE(WasReceived("AreaB:SetDispButtonArea"));
  button->OnTap();
  EXPECT_FALSE(AC::m_OnDispButtonArea);
  EXPECT_EQ(uitest::CountReceived("AreaA:SetDispButtonArea"), 2);
}

TEST(UiDebugButtons, SnapshotButtonsGoThroughTheApplicationController) {
  uitest::UiWorld w;
  w.Stand("UIController");
  w.Stand("AudioMixerController");
  eng::Object* acObj = w.world->CreateObject("ApplicationController");
  acObj->SetTag("ApplicationController");
  acObj->AddComponent<game::ApplicationController>();
  // Lets the start-up load finish first; otherwise it could overwrite the values set below.
  w.Step(2);
  AC::eventInfo[12] = true;
  AC::itemTBL[0] = 5;

  w.world->CreateObject("Save")->AddComponent<game::DebugSaveButton>()->OnTap();
  // Slot 0 of the item table goes to the snapshot key SaveItem1, numbered from 1.
  EXPECT_EQ(w.store->GetInt(game::Const::PlayerPrefsKey::SaveItem1, -1), 5);

  // Both values are spoiled after saving, so they can only be right again if the load button
  // restores them.
  AC::eventInfo[12] = false;
  AC::itemTBL[0] = 99;
  eng::Object* menu = w.recorder->StandIn(w.world->CreateObject("MenuBoard"));
  auto* load = w.world->CreateObject("Load")->AddComponent<game::DebugLoadButton>();
  // The button is built by hand here, without a template to fill in its menu reference.
  load->m_MenuBoardObj = menu->ref();
  uitest::Received().clear();
  load->OnTap();
  EXPECT_TRUE(AC::eventInfo[12]);
  EXPECT_EQ(AC::itemTBL[0], 5);
  EXPECT_TRUE(WasReceived("UIController:DispTitle"));
}

TEST(UiDebugButtons, TestButtonSendsItsRequestAndClosesTheBoard) {
  uitest::UiWorld w(OBS_CONTENT_DIR);
  w.Stand("UIController");
  // Set before the board is created, because the board shows its debug group only in this mode.
  AC::onDebugMode = true;
  eng::Object* board = w.world->Instantiate("Board/MenuBoard", w.world->CreateObject("Canvas"));
  ASSERT_NE(board, nullptr);
  eng::ObjectRef alive(board);
  board->Find("GrpDebugButton/DebugTestButton")->GetComponent<game::DebugTestButton>()->OnTap();
  // The board goes in the same frame as the tap, without a punch.
  EXPECT_FALSE(alive);
  EXPECT_TRUE(uitest::WasReceived("UIController:DispTestSkipBoard"));
}

}  // namespace
