// The real main scene booted at one screen size of each aspect class: where the
// title, play and clear faces put their parts, and the title and clear camera rows
// with the field of view of the class. Catches a wrong reference in the controller's
// content as well as a wrong class branch.

#include <unistd.h>

#include <filesystem>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/Audio.h"
#include "engine/Object.h"
#include "engine/Platform.h"
#include "engine/Scene3D.h"
#include "engine/World.h"
#include "game/Game.h"
#include "game/ui/UIController.h"
#include "support/temp_dir.h"

namespace {

// An expected local position; path is relative to the face the object belongs to.
struct Pos {
  const char* path;
  float x, y;
};

// One screen size with the values expected for its aspect class. The rows of kCases fill the
// fields by position, so a field that is added or moved here must be changed in each row too.
struct ClassCase {
  const char* name;
  int width, height;
  float titleFov, clearFov;
  float menuX, hintX;                    // the two buttons moved for 3:4 and 41:59
  float titleY, titleButtonY, titleMenuY, myAdsY, titleMakerY;  // title face
  float menuY, lockY, moveY, itemY;      // play face
  float clearAdsY, clearButtonY, clearMakerY;
  float congratsY, congratsSize, trainY;  // clear picture
};

// Scene layout (1:2 and standard keep it) and the two moved sets. The scene layout keeps
// the ad banner strip along the bottom free.
constexpr ClassCase kCases[] = {
    {"standard 1080x1920", 1080, 1920, 60, 60, -300, 200, 150, -330, -460, 560, -559, 580, 580, -300, -535, 560, -430,
     -559, 60, 540, -295},
    {"1:2 1080x2160", 1080, 2160, 66, 66, -300, 200, 150, -330, -460, 560, -559, 580, 580, -300, -535, 560, -430, -559,
     60, 540, -295},
    {"3:4 1536x2048", 1536, 2048, 60, 60, -310, 210, 150, -330, -460, 560, -559, 580, 580, -300, -535, 560, -430, -559,
     60, 540, -295},
    {"41:59 1640x2360", 1640, 2360, 60, 60, -310, 210, 150, -330, -460, 560, -559, 580, 580, -300, -535, 560, -430,
     -559, 60, 540, -295},
    {"9:19.5 1080x2340", 1080, 2340, 68, 68, -300, 200, 42, -250, -350, 470, -500, 468, 468, -320, -428, 470, -340,
     -500, 68, 384, -208},
};

// GoogleTest finds this by argument lookup and prints the case name in a failure instead of the
// raw bytes of the struct.
void PrintTo(const ClassCase& c, std::ostream* os) { *os << c.name; }

class UiLayout : public ::testing::TestWithParam<ClassCase> {};

TEST_P(UiLayout, FacesAndCameraFollowTheAspectClass) {
  const ClassCase& c = GetParam();
  // The size is part of the directory name and each case gets its own, so no case starts from
  // another's save.
  const auto save =
      testsupport::MakeTempDir("obs_ui_layout_" + std::to_string(c.width) + "x" + std::to_string(c.height) + "_");
  eng::TestPlatform platform;
  // Comes before the game is created, so the size is already known when the scene chooses its
  // layout.
  platform.SetScreenSize(c.width, c.height);
  eng::RecordingAudio audio;
  {
    // The game lives in an inner scope so that it is destroyed before its save directory is
    // removed.
    game::Game g(OBS_CONTENT_DIR, save, platform, audio);
    ASSERT_TRUE(g.Boot());
    eng::World& w = g.world();
    auto step = [&](int n) {
      for (int i = 0; i < n; ++i) {
        g.Step(1.f / 60.f);
        g.EndFrame();
      }
    };
    // Waits for the title scene and its controller together, for at most 300 frames or 5 seconds
    // of game time. Running out of frames is not reported here; the scene check below does that.
    for (int i = 0; i < 300 && !(w.sceneName() == "Scenes/title" && w.bus().FindByTag("UIController")); ++i) step(1);
    step(3);
    ASSERT_EQ(w.sceneName(), "Scenes/title");

    // A missing object is recorded with its path, and -9999 is returned so that the comparison
    // fails as well instead of dereferencing null.
    auto y = [&](const std::string& path) {
      eng::Object* o = w.FindPath(path);
      EXPECT_NE(o, nullptr) << path;
      return o ? o->localPosition().y : -9999.f;
    };
    auto x = [&](const std::string& path) {
      eng::Object* o = w.FindPath(path);
      EXPECT_NE(o, nullptr) << path;
      return o ? o->localPosition().x : -9999.f;
    };
    const std::string title = "/CanvasUI/Panel/TitleUIObj/", play = "/CanvasUI/Panel/GameObj/",
                      clear = "/CanvasUI/Panel/ClearObj/";

    eng::Object* camObj = w.bus().FindByTag("MainCamera");
    ASSERT_NE(camObj, nullptr);
    auto* cam = camObj->GetComponent<eng::Camera>();
    ASSERT_NE(cam, nullptr);
    // Only the field of view depends on the class: 66 for 1:2, 68 for 9:19.5 and 60 for the
    // others. The height and depth of the camera are the same for all of them.
    EXPECT_FLOAT_EQ(cam->m_FieldOfView, c.titleFov) << "title row";
    EXPECT_FLOAT_EQ(camObj->localPosition().y, 2.2f) << "title row";
    EXPECT_FLOAT_EQ(camObj->localPosition().z, -3.4f) << "title row";

    const Pos positions[] = {
        {"TitleObj", 0, c.titleY},
        {"TitleButtonObj", 0, c.titleButtonY},
        {"TitleMenuButtonObj", 0, c.titleMenuY},
        {"MyAdsBannerButton", 0, c.myAdsY},
        {"MakerBannerButton", 0, c.titleMakerY},
    };
    for (const Pos& p : positions) {
      EXPECT_FLOAT_EQ(y(title + p.path), p.y) << p.path;
      EXPECT_FLOAT_EQ(x(title + p.path), p.x) << p.path;
    }
    EXPECT_FLOAT_EQ(y(play + "MenuButtonGroupObj/MenuObj"), c.menuY);
    EXPECT_FLOAT_EQ(y(play + "LockImageObj"), c.lockY);
    EXPECT_FLOAT_EQ(y(play + "GameButtonGroupObj/MoveButtonObj"), c.moveY);
    EXPECT_FLOAT_EQ(y(play + "ItemObj"), c.itemY);
    // For 3:4 and 41:59 each button sits 10 units further out, at -310 and 210 instead of -300 and
    // 200. These are positions inside MenuObj, whose own height is checked above.
    EXPECT_FLOAT_EQ(x(play + "MenuButtonGroupObj/MenuObj/MenuButton"), c.menuX);
    EXPECT_FLOAT_EQ(x(play + "MenuButtonGroupObj/MenuObj/HintButton"), c.hintX);
    EXPECT_FLOAT_EQ(y(play + "MenuButtonGroupObj/MenuObj/MenuButton"), 0);
    // The clear face has not been shown yet, so these parts must already be placed while the title
    // is up. Its pictures are checked only after the call below.
    EXPECT_FLOAT_EQ(y(clear + "ClearMyAdsBannerButton"), c.clearAdsY);
    EXPECT_FLOAT_EQ(y(clear + "ClearButtonObj"), c.clearButtonY);
    EXPECT_FLOAT_EQ(y(clear + "MakerBannerButton"), c.clearMakerY);

    auto* ui = game::UIController::Find(w);
    ASSERT_NE(ui, nullptr);
    // Places the pictures and moves the camera at once; no frame is run before the checks.
    ui->DispGameClearUI();
    EXPECT_FLOAT_EQ(y(clear + "CongratsImage"), c.congratsY);
    eng::Object* congrats = w.FindPath(clear + "CongratsImage");
    ASSERT_NE(congrats, nullptr);
    // The image has to stay square: 60 by 60, or 68 by 68 for 9:19.5.
    EXPECT_FLOAT_EQ(congrats->rect().sizeDelta.x, c.congratsSize);
    EXPECT_FLOAT_EQ(congrats->rect().sizeDelta.y, c.congratsSize);
    EXPECT_FLOAT_EQ(y(clear + "CongratsTrainImage"), c.trainY);
    // Read through the pointer taken on the title, so it is the same camera that has moved to the
    // clear row.
    EXPECT_FLOAT_EQ(cam->m_FieldOfView, c.clearFov) << "clear row";
    EXPECT_FLOAT_EQ(camObj->localPosition().y, 1.6f) << "clear row";
    EXPECT_FLOAT_EQ(camObj->localPosition().z, 0.f) << "clear row";
  }
  std::filesystem::remove_all(save);
}

// Test names may hold only letters, digits and underscores and must be unique. The name is cut at
// the first space and other characters become underscores, so "9:19.5 1080x2340" gives 9_19_5.
INSTANTIATE_TEST_SUITE_P(EveryClass, UiLayout, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ClassCase>& param) {
                           std::string n;
                           for (const char* p = param.param.name; *p && *p != ' '; ++p)
                             n += (*p >= '0' && *p <= '9') || (*p >= 'a' && *p <= 'z') ? *p : '_';
                           return n;
                         });

}  // namespace
