/*
 * Checks how a screen's shape is sorted into classes and how that class drives the stored flags, a
 * camera's viewport and a canvas's scaling, then the theme colour and an object that outlives its
 * scene. One table of screens feeds both the shape checks and the stored flags, so the two are
 * held to the same answers. Tests that need objects build a fresh CoreWorld and set the screen
 * size before adding components, because most results are read straight after AddComponent, with
 * no Step between.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "core_fixture.h"
#include "engine/Scene3D.h"
#include "engine/Ui.h"
#include "game/core/AspectCamera.h"
#include "game/core/Const.h"
#include "game/core/DontDestroyObject.h"
#include "game/core/GetAspect.h"
#include "game/core/SetCanvasScale.h"
#include "game/core/SetThemeColor.h"

namespace {

using game::ApplicationController;
using game::AspectCamera;
using game::GetAspect;

// Standard means that none of the four shape checks holds, not that the screen is 9:16: 640x960
// and 0x0 are Standard too.
enum class Cls { Standard, A34, A919, A12, A4159 };

struct AspectCase {
  int w, h;
  // Longer side over shorter side, so turning the screen changes nothing; 0 when either side is 0.
  float ratio;
  Cls cls;
  // Judged apart from the class. A side of 0 counts as below the limit, so 999x0 is small while
  // 1080x0 is not.
  bool small;
};

// The ratios follow from the sizes: 2340 / 1080 = 2.1667 is 19.5:9, and 2360 / 1640 = 1.4390 is
// 59:41. The rows with a zero side pin down that the ratio is then 0 and no class matches.
const AspectCase kScreens[] = {
    {1536, 2048, 1.3333f, Cls::A34, false},
    {2048, 1536, 1.3333f, Cls::A34, false},  // landscape is the same shape
    {1080, 2340, 2.1667f, Cls::A919, false},
    {1080, 2160, 2.0f, Cls::A12, false},
    {1640, 2360, 1.4390f, Cls::A4159, false},
    {1080, 1920, 1.7778f, Cls::Standard, false},
    {1080, 2400, 2.2222f, Cls::Standard, false},
    {750, 1334, 1.7787f, Cls::Standard, false},  // small needs both sides below 1000
    {640, 960, 1.5f, Cls::Standard, true},
    {999, 999, 1.0f, Cls::Standard, true},
    {1000, 999, 1.001f, Cls::Standard, false},
    {1080, 2161, 2.0009f, Cls::Standard, false},  // near 1:2 is not 1:2
    {0, 1920, 0.f, Cls::Standard, false},
    {1080, 0, 0.f, Cls::Standard, false},
    {999, 0, 0.f, Cls::Standard, true},
    {0, 0, 0.f, Cls::Standard, true},
};

// Runs all four checks on each screen, so a size that matches two classes fails just as one that
// misses its own.
TEST(GetAspectTest, EveryScreenFallsInItsOneClass) {
  for (const auto& c : kScreens) {
    const GetAspect ga(c.w, c.h);
    const std::string label = std::to_string(c.w) + "x" + std::to_string(c.h);
    // The tolerance absorbs the four-place rounding in the table. It is too wide to tell 2.0 from
    // 2.0009; the class checks below do that.
    EXPECT_NEAR(ga.KeisanAspectHi(), c.ratio, 1e-3f) << label;
    EXPECT_EQ(ga.CheckAspect34(), c.cls == Cls::A34) << label;
    EXPECT_EQ(ga.CheckAspect919(), c.cls == Cls::A919) << label;
    EXPECT_EQ(ga.CheckAspect12(), c.cls == Cls::A12) << label;
    EXPECT_EQ(ga.CheckAspect4159(), c.cls == Cls::A4159) << label;
    EXPECT_EQ(ga.CheckSmallScreen(), c.small) << label;
  }
  // A null source gives the same ratio as a screen with a zero side.
  EXPECT_EQ(GetAspect(nullptr).KeisanAspectHi(), 0.f);
}

// The flags are static, so each screen gets its own CoreWorld, which resets the process state.
// SaveOnly puts the controller on an inactive object whose Start never runs, leaving the explicit
// SetAspect call to set them.
TEST(GetAspectTest, SetAspectStoresTheClassFlags) {
  for (const auto& c : kScreens) {
    coretest::CoreWorld w;
    w.platform.SetScreenSize(c.w, c.h);
    w.SaveOnly()->SetAspect();
    const std::string label = std::to_string(c.w) + "x" + std::to_string(c.h);
    EXPECT_EQ(ApplicationController::onAspect34, c.cls == Cls::A34) << label;
    EXPECT_EQ(ApplicationController::onAspect919, c.cls == Cls::A919) << label;
    EXPECT_EQ(ApplicationController::onAspect12, c.cls == Cls::A12) << label;
    EXPECT_EQ(ApplicationController::onAspect4159, c.cls == Cls::A4159) << label;
  }
}

// The label goes into each message because callers loop over many screens, and the failing line
// alone would not tell which one it was.
void ExpectRect(const eng::Rect& r, float x, float y, float w, float h, const std::string& label) {
  EXPECT_NEAR(r.x, x, 1e-5f) << label;
  EXPECT_NEAR(r.y, y, 1e-5f) << label;
  EXPECT_NEAR(r.w, w, 1e-5f) << label;
  EXPECT_NEAR(r.h, h, 1e-5f) << label;
}

// Viewports are fractions of the screen. At full width 1080 a 9:16 picture is 1920 tall, and 1920
// / 2400 = 0.8 leaves 0.1 above and below. At full height 2048 it is 1152 wide, and 1152 / 1536 =
// 0.75 leaves 0.125 on each side.
TEST(AspectCameraTest, ViewportMaths) {
  // Taller screen than the picture: bars above and below.
  ExpectRect(AspectCamera::ViewportFor(9, 16, 1080, 2400), 0, 0.1f, 1, 0.8f, "9:16 on 1080x2400");
  // Same shape: the whole screen.
  ExpectRect(AspectCamera::ViewportFor(3, 4, 1536, 2048), 0, 0, 1, 1, "3:4 on 1536x2048");
  // Wider screen than the picture: bars left and right.
  ExpectRect(AspectCamera::ViewportFor(9, 16, 1536, 2048), 0.125f, 0, 0.75f, 1, "9:16 on 1536x2048");
  // A screen with a zero side has no shape to fit, so the result must be the full viewport rather
  // than the outcome of a division by zero.
  ExpectRect(AspectCamera::ViewportFor(9, 16, 0, 2048), 0, 0, 1, 1, "no width");
  ExpectRect(AspectCamera::ViewportFor(9, 16, 1080, 0), 0, 0, 1, 1, "no height");
}

struct CameraCase {
  int w, h;
  // The shape the camera should aim for, which need not be the screen's own: 1080x2400 has no
  // class and gets 9:16.
  float aw, ah;
  eng::Rect viewport;
};

// A screen in one of the four classes gets a target of exactly its own shape and so a full
// viewport. 1080x2400 falls back to 9:16 and is the one case here with bars.
TEST(AspectCameraTest, PicksTheTargetOfTheScreensClass) {
  const CameraCase cases[] = {
      {1080, 2400, 9, 16, {0, 0.1f, 1, 0.8f}},
      {1536, 2048, 3, 4, {0, 0, 1, 1}},
      {1080, 2160, 1, 2, {0, 0, 1, 1}},
      {1080, 2340, 9, 19.5f, {0, 0, 1, 1}},
      {1640, 2360, 41, 59, {0, 0, 1, 1}},
      {1080, 1920, 9, 16, {0, 0, 1, 1}},
      {0, 0, 9, 16, {0, 0, 1, 1}},
  };
  for (const auto& c : cases) {
    coretest::CoreWorld w;
    w.platform.SetScreenSize(c.w, c.h);
    eng::Object* o = w.world->CreateObject("Main Camera");
    // The Camera must be there before AspectCamera is added, since the fitted viewport is expected
    // at once.
    auto* cam = o->AddComponent<eng::Camera>();
    auto* ac = o->AddComponent<AspectCamera>();
    const std::string label = std::to_string(c.w) + "x" + std::to_string(c.h);
    EXPECT_EQ(ac->aspect.x, c.aw) << label;
    EXPECT_EQ(ac->aspect.y, c.ah) << label;
    EXPECT_FLOAT_EQ(ac->aspectRate, c.aw / c.ah) << label;
    ExpectRect(cam->m_Viewport, c.viewport.x, c.viewport.y, c.viewport.w, c.viewport.h, label);
    // The visible part has the target's shape even with bars: 1080 / (0.8 * 2400) = 0.5625 = 9 /
    // 16. A 0x0 screen has no such shape, so it is left out.
    if (c.w > 0) {
      EXPECT_NEAR(cam->aspect, ac->aspectRate, 1e-4f) << label;
    }
  }
}

// The second AspectCamera must find the background camera made for the first one instead of adding
// another.
TEST(AspectCameraTest, OneSharedBackgroundCameraPaintsTheBars) {
  coretest::CoreWorld w;
  w.platform.SetScreenSize(1080, 2400);
  eng::Object* first = w.world->CreateObject("Main Camera");
  first->AddComponent<eng::Camera>();
  auto* ac = first->AddComponent<AspectCamera>();
  eng::Object* second = w.world->CreateObject("Other Camera");
  second->AddComponent<eng::Camera>();
  second->AddComponent<AspectCamera>();

  int count = 0;
  for (eng::Object* r : w.world->Roots()) count += r->name() == "Background Color Camera";
  EXPECT_EQ(count, 1);
  eng::Camera* bg = AspectCamera::backgroundCamera();
  ASSERT_NE(bg, nullptr);
  EXPECT_EQ(bg->object().name(), "Background Color Camera");
  EXPECT_EQ(bg->m_Depth, -99.f);
  // With nothing in the culling mask and a solid clear colour, this camera draws no objects, only
  // its colour over the full screen, which shows where a picture's viewport leaves bars.
  EXPECT_EQ(bg->m_CullingMask, 0);
  EXPECT_EQ(bg->m_FieldOfView, 1.f);
  EXPECT_EQ(bg->m_NearClip, 1.f);
  EXPECT_FLOAT_EQ(bg->m_FarClip, 1.1f);
  EXPECT_EQ(bg->m_ClearFlags, eng::Camera::ClearFlags::SolidColor);
  EXPECT_EQ(bg->m_BackgroundColor, ac->backgroundColor);
  ExpectRect(bg->m_Viewport, 0, 0, 1, 1, "background");

  // Gone with its scene, and made again by the next scene's camera.
  w.world->DestroyScene();
  w.Step();
  // The shared pointer has to read null once the scene is gone; a stale one would look like an
  // existing background camera to the next scene.
  EXPECT_EQ(AspectCamera::backgroundCamera(), nullptr);
  eng::Object* next = w.world->CreateObject("Main Camera");
  next->AddComponent<eng::Camera>();
  next->AddComponent<AspectCamera>();
  EXPECT_NE(AspectCamera::backgroundCamera(), nullptr);
}

// 1536x2048 belongs to the 3:4 class, so a camera that chose its target again would fill the
// screen. The width of 0.75 shows that the first target was kept and only the fit was redone.
TEST(AspectCameraTest, RefitsWhenTheScreenChanges) {
  coretest::CoreWorld w;
  w.platform.SetScreenSize(1080, 2400);
  eng::Object* o = w.world->CreateObject("Main Camera");
  auto* cam = o->AddComponent<eng::Camera>();
  o->AddComponent<AspectCamera>();
  w.Step();
  ExpectRect(cam->m_Viewport, 0, 0.1f, 1, 0.8f, "start");
  // The class is chosen once; the picture keeps 9:16 on the new screen.
  w.platform.SetScreenSize(1536, 2048);
  w.Step();
  ExpectRect(cam->m_Viewport, 0.125f, 0, 0.75f, 1, "after resize");
  EXPECT_NEAR(cam->aspect, 9.f / 16.f, 1e-4f);
}

TEST(AspectCameraTest, WithoutACameraItOnlyComplains) {
  coretest::CoreWorld w;
  // Made before the component, because it collects only what is logged while it is alive.
  coretest::LogCapture log;
  w.world->CreateObject("Lonely")->AddComponent<AspectCamera>();
  w.Step();
  EXPECT_TRUE(log.Contains("has no Camera"));
}

struct CanvasCase {
  int w, h;
  // 0 follows the width and 1 the height. 0.5 is the value the test itself sets beforehand, so
  // expecting it means the component left it alone.
  float match;
  eng::Canvas::ScreenMatchMode mode;
};

TEST(SetCanvasScaleTest, EachClassScalesItsOwnWay) {
  using M = eng::Canvas::ScreenMatchMode;
  const CanvasCase cases[] = {
      {1536, 2048, 1, M::MatchWidthOrHeight},  // 3:4 by height
      {1080, 2160, 0, M::MatchWidthOrHeight},  // 1:2 by width
      {1080, 2340, 0, M::MatchWidthOrHeight},  // 9:19.5 by width
      {1640, 2360, 1, M::MatchWidthOrHeight},  // 41:59 by height
      {1080, 1920, 0.5f, M::Expand},           // standard: fit inside, match untouched
      {1080, 2400, 0.5f, M::Expand},
  };
  for (const auto& c : cases) {
    coretest::CoreWorld w;
    w.platform.SetScreenSize(c.w, c.h);
    eng::Object* o = w.world->CreateObject("CanvasUI");
    auto* canvas = o->AddComponent<eng::Canvas>();
    canvas->m_MatchWidthOrHeight = 0.5f;  // so that a class that forgets to set it shows
    o->AddComponent<game::SetCanvasScale>();
    const std::string label = std::to_string(c.w) + "x" + std::to_string(c.h);
    EXPECT_EQ(canvas->m_MatchWidthOrHeight, c.match) << label;
    EXPECT_EQ(canvas->m_ScreenMatchMode, c.mode) << label;
    // The reference size is the same for every class; only the mode and the match differ.
    EXPECT_EQ(canvas->m_ReferenceResolution, eng::Vec2(750, 1334)) << label;
  }
}

TEST(SetThemeColorTest, PaintsTheImageAndTheTextInTheThemeColour) {
  coretest::CoreWorld w;
  eng::Object* o = w.world->CreateObject("Badge");
  auto* image = o->AddComponent<eng::Image>();
  o->AddComponent<game::SetThemeColor>();
  // The numbers are written out instead of read from the constant, so a changed theme colour has
  // to be changed here as well.
  EXPECT_EQ(image->m_Color, (eng::Color32{72, 116, 246, 255}.ToColor()));
  eng::Object* label = w.world->CreateObject("Label");
  auto* text = label->AddComponent<eng::Text>();
  label->AddComponent<game::SetThemeColor>();
  EXPECT_EQ(text->m_Color, (eng::Color32{72, 116, 246, 255}.ToColor()));
}

// The theme colour has one definition: content that needs it carries SetThemeColor
// instead of the numbers, so changing the constant recolours every part.
TEST(SetThemeColorTest, ContentNeverSpellsTheThemeColourOut) {
  namespace fs = std::filesystem;
  const eng::Color32 theme = game::Const::ThemeColor::COLOR;
  // Matches a JSON array of three or four whole numbers with any spacing, so both [72, 116, 246]
  // and [72,116,246,255] are caught; the fourth number is not compared.
  const std::regex colour(R"(\[\s*(\d+)\s*,\s*(\d+)\s*,\s*(\d+)\s*(,\s*\d+\s*)?\])");
  for (const auto& e : fs::recursive_directory_iterator(OBS_CONTENT_DIR)) {
    if (e.path().extension() != ".json") continue;
    std::ifstream in(e.path());
    std::string line;
    // Reading line by line, counted from 1, lets the message point at the place to edit.
    for (int n = 1; std::getline(in, line); ++n)
      for (std::sregex_iterator m(line.begin(), line.end(), colour), end; m != end; ++m)
        EXPECT_FALSE(std::stoi((*m)[1]) == theme.r && std::stoi((*m)[2]) == theme.g && std::stoi((*m)[3]) == theme.b)
            << e.path().string() << ":" << n << " writes the theme colour; use {\"type\": \"SetThemeColor\"}";
  }
}

TEST(DontDestroyObjectTest, KeepsItsWholeRootThroughASceneChange) {
  coretest::CoreWorld w;
  eng::Object* keptRoot = w.world->CreateObject("Kept");
  eng::Object* child = w.world->CreateObject("Child", keptRoot);
  // The component sits on the child on purpose: its effect has to reach up to the root, or Kept
  // would be destroyed and take Child with it.
  child->AddComponent<game::DontDestroyObject>();
  // References are taken before the scene goes, since a reference tests false once its object is
  // destroyed, while a raw pointer could not be asked.
  eng::ObjectRef gone = w.world->CreateObject("Gone")->ref();
  eng::ObjectRef kept = keptRoot->ref();
  w.world->DestroyScene();
  w.Step();
  EXPECT_FALSE(gone);
  EXPECT_TRUE(kept);
  EXPECT_EQ(kept->FindChild("Child"), child);
}

}  // namespace
