/*
 * Builds small worlds in code, draws them and compares single pixels with colours worked out by
 * hand, from lit solids and interface images to captures and window input. Scene tests share one
 * pattern: helpers put objects into the fixture's `world`, then Frame() or Centre() renders it
 * afresh and reads the pixels back, so a change to the world shows at the next call. Tests with
 * sprite files call Render with their own Resources instead, because Frame() passes
 * world.resources(). Canvas and viewport y grow upwards while picture rows count down from the
 * top, and many expected positions rest on that. The renderer-creation and window tests near the
 * end do without the offscreen fixture and build what they need themselves.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Png.h"
#include "engine/Resources.h"
#include "engine/Scene3D.h"
#include "engine/Ui.h"
#include "engine/UiInput.h"
#include "engine/World.h"
#include "engine/frontend/Capture.h"
#include "engine/frontend/Renderer.h"
#include "frontend/offscreen_scene.h"
#include "engine/frontend/Window.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using eng::Color;
using eng::Vec3;

using testsupport::At;
using testsupport::Brightness;
using testsupport::Near;
using testsupport::Rgb;
using testsupport::Str;
using testsupport::To8;
using testsupport::kH;
using testsupport::kW;


// Builders for the objects a scene needs. The pointers they return lead into objects created by
// `world`, so a test removes one through world.Destroy and does not delete it.
class RenderTest : public testsupport::OffscreenSceneTest {
 protected:
  // Cameras draw in order of `depth`, lowest first, whatever order they were created in.
  // `viewport` is a fraction of the frame with y from the bottom. A culling mask of -1 has all
  // bits set and so admits every layer; 0 admits none and leaves just the background fill.
  eng::Camera* AddCamera(Vec3 position, Color background, float depth = 0, eng::Rect viewport = {0, 0, 1, 1},
                         int cullingMask = -1) {
    eng::Object* o = world.CreateObject("Camera");
    o->SetLocalPosition(position);
    auto* cam = o->AddComponent<eng::Camera>();
    cam->m_BackgroundColor = background;
    cam->m_Depth = depth;
    cam->m_Viewport = viewport;
    cam->m_CullingMask = cullingMask;
    return cam;
  }

  // An alpha below 1 in `color` is enough to make the piece transparent, and so drawn after the
  // opaque ones. In a world without lights the colour reaches the frame unshaded.
  eng::MeshRenderer* AddPiece(Vec3 position, Vec3 size, Color color,
                              eng::MeshRenderer::Shape shape = eng::MeshRenderer::Shape::Box) {
    eng::Object* o = world.CreateObject("Piece");
    o->SetLocalPosition(position);
    auto* mr = o->AddComponent<eng::MeshRenderer>();
    mr->m_Shape = shape;
    mr->m_Size = size;
    mr->material().color = color;
    return mr;
  }

  // Once a world holds a light, pieces are shaded by the sum of what reaches them, so adding one
  // can darken a scene. A directional light shines along +Z turned by `euler`.
  eng::Light* AddLight(eng::Light::Kind kind, float intensity, Vec3 euler = {0, 0, 0}) {
    eng::Object* o = world.CreateObject("Light");
    o->SetLocalEulerAngles(euler);
    auto* l = o->AddComponent<eng::Light>();
    l->m_Type = kind;
    l->m_Intensity = intensity;
    return l;
  }

  // A canvas whose reference size is the frame, so canvas units are pixels.
  eng::Object* AddCanvas() {
    eng::Object* o = world.CreateObject("Canvas");
    auto* c = o->AddComponent<eng::Canvas>();
    c->m_ReferenceResolution = {kW, kH};
    return o;
  }

  // A centred interface rectangle of w × h canvas units.
  eng::Object* AddRect(eng::Object* parent, float w, float h, eng::Vec2 offset = {0, 0}) {
    // The offset is measured from the parent's centre with y upwards: on a canvas, {0, 40} puts
    // the middle of the rectangle at column 45, row 80 - 40 = 40.
    eng::Object* o = world.CreateObject("Rect", parent);
    o->rect().sizeDelta = {w, h};
    o->SetLocalPosition({offset.x, offset.y, 0});
    return o;
  }

};

// Comes out as (26,51,102): three different channels, none of them zero, so it can be mistaken
// neither for an unpainted black frame nor for the pieces' colours.
const Color kSky{0.1f, 0.2f, 0.4f, 1};

// The near face is 4.25 units away, where the 60 degree view is about 4.9 units high. The 1.5 unit
// box is therefore some 49 pixels wide in a 90 pixel frame, which leaves the corners to the sky.
TEST_F(RenderTest, LitBoxFillsTheCentreAndLeavesTheCorners) {
  AddCamera({0, 0, -5}, kSky);
  const Color boxColor{0.8f, 0.3f, 0.2f, 1};
  AddPiece({0, 0, 0}, {1.5f, 1.5f, 1.5f}, boxColor);
  // The light shines along +Z, straight onto the face that looks at the camera.
  AddLight(eng::Light::Kind::Directional, 0.75f);
  // The two intensities add up to 0.75 + 0.25 = 1, so the face should show the box colour itself,
  // (204,77,51).
  AddLight(eng::Light::Kind::Ambient, 0.25f);
  const eng::Picture f = Frame();
  EXPECT_EQ(f.width, kW);
  EXPECT_EQ(f.height, kH);
  EXPECT_EQ(f.channels, 3);
  // Lit fully only when the near face is drawn: culling the wrong side would show the far
  // face from inside, lit by the ambient light alone.
  EXPECT_TRUE(Near(At(f, kW / 2, kH / 2), To8(boxColor), 4)) << Str(At(f, kW / 2, kH / 2));
  for (auto [x, y] : {std::pair{0, 0}, std::pair{kW - 1, 0}, std::pair{0, kH - 1}, std::pair{kW - 1, kH - 1}})
    EXPECT_TRUE(Near(At(f, x, y), To8(kSky), 2)) << x << "," << y << " " << Str(At(f, x, y));
}

// Using two pieces off the axes catches a mirrored or upside-down projection, which a centred box
// would not reveal.
TEST_F(RenderTest, CameraLooksAlongPlusZWithXRightAndYUp) {
  AddCamera({0, 0, -10}, kSky);
  AddPiece({3, 0, 0}, {1, 1, 1}, {1, 0, 0, 1});  // red to the right
  AddPiece({0, 5, 0}, {1, 1, 1}, {0, 1, 0, 1});  // green above
  const eng::Picture f = Frame();                // no lights: drawn at full colour
  // Scans row by row from the top and returns the first match as column and row, or {-1, -1} when
  // the colour is nowhere. The asserts on `first` must come before the comparisons: a missing
  // green would give row -1, which passes as "above the centre".
  auto find = [&](Rgb want) {
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x)
        if (Near(At(f, x, y), want, 8)) return std::pair{x, y};
    return std::pair{-1, -1};
  };
  const auto red = find({255, 0, 0});
  const auto green = find({0, 255, 0});
  ASSERT_GE(red.first, 0);
  ASSERT_GE(green.first, 0);
  EXPECT_GT(red.first, kW / 2);
  EXPECT_LT(green.second, kH / 2);  // rows counted from the top
}

// A quarter turn about Y takes +Z to +X, for the camera and the light alike. The visible face then
// gets 0.1 + 0.9 = 1 and is white; with the light at 270 degrees it keeps the ambient 0.1, about
// 26 per channel.
TEST_F(RenderTest, RotatedCameraAndLightFollowTheirObjects) {
  // Camera to the left of the box, turned 90 degrees about Y to look along +X.
  eng::Camera* cam = AddCamera({-5, 0, 0}, kSky);
  cam->object().SetLocalEulerAngles({0, 90, 0});
  AddPiece({0, 0, 0}, {1.5f, 1.5f, 1.5f}, {1, 1, 1, 1});
  AddLight(eng::Light::Kind::Ambient, 0.1f);
  eng::Light* sun = AddLight(eng::Light::Kind::Directional, 0.9f, {0, 90, 0});
  EXPECT_TRUE(Near(Centre(), {255, 255, 255}, 4)) << Str(Centre());
  // Turned the other way, the light reaches only the far face.
  sun->object().SetLocalEulerAngles({0, 270, 0});
  EXPECT_TRUE(Near(Centre(), To8({0.1f, 0.1f, 0.1f, 1}), 4)) << Str(Centre());
}

// The front camera covers the middle 80 percent of 240 rows: 0.1 * 240 = 24, so rows 24 to 215 are
// its black and the rest is the red below. The sampled rows stay a pixel or more off both edges.
// It is turned by 180 degrees so that the white piece lies behind it and its area stays plain
// black.
TEST_F(RenderTest, LetterboxBarsComeFromTheBackgroundCamera) {
  // Created before the background camera: only the depth order may put it on top.
  AddCamera({0, 0, -5}, {0, 0, 0, 1}, 0, {0, 0.1f, 1, 0.8f})->object().SetLocalEulerAngles({0, 180, 0});
  // Its depth of -99 sorts it below the other camera. If the culling mask were ignored, the white
  // piece would show in the red bars.
  AddCamera({0, 0, 0}, {1, 0, 0, 1}, -99, {0, 0, 1, 1}, /*cullingMask=*/0);
  // In front of the background camera only, which must not draw it.
  AddPiece({0, 0, 10}, {8, 8, 1}, {1, 1, 1, 1});
  renderer->Resize(108, 240);  // the shape of 1080 x 2400
  const eng::Picture f = Frame();
  const Rgb red{255, 0, 0}, black{0, 0, 0};
  for (int y : {0, 5, 22}) EXPECT_TRUE(Near(At(f, 54, y), red, 1)) << "top row " << y << Str(At(f, 54, y));
  for (int y : {217, 230, 239}) EXPECT_TRUE(Near(At(f, 54, y), red, 1)) << "bottom row " << y;
  for (int y : {26, 120, 213}) EXPECT_TRUE(Near(At(f, 54, y), black, 1)) << "middle row " << y;
}

// The lower camera supplies the blue and draws no piece, so the green in the centre can come from
// the overlay alone. The overlay's yellow background is a trap: it would appear in the corner if a
// depth-only clear also filled the colour.
TEST_F(RenderTest, DepthOnlyCameraDrawsOverTheOneBelow) {
  AddCamera({0, 0, -5}, {0, 0, 1, 1}, 0, {0, 0, 1, 1}, /*cullingMask=*/0);
  eng::Camera* overlay = AddCamera({0, 0, -5}, {1, 1, 0, 1}, 1);
  overlay->m_ClearFlags = eng::Camera::ClearFlags::Depth;
  AddPiece({0, 0, 0}, {1, 1, 1}, {0, 1, 0, 1});
  const eng::Picture f = Frame();
  EXPECT_TRUE(Near(At(f, kW / 2, kH / 2), {0, 255, 0}, 1));
  EXPECT_TRUE(Near(At(f, 0, 0), {0, 0, 255}, 1)) << "a depth-only clear keeps the colour below";
  overlay->m_Enabled = false;
  EXPECT_TRUE(Near(Centre(), {0, 0, 255}, 1)) << "a disabled camera draws nothing";
}

// Ambient light gives 0.3 * 0.5 = 0.15 per channel, about 38. The keyword adds the emission on top
// without scaling it by the light: (0.65, 0.55, 0.15), or (166,140,38). Brightness, the sum of the
// channels, thus rises by about 230, well over the 150 asked for.
TEST_F(RenderTest, EmissionCountsOnlyWithTheKeyword) {
  AddCamera({0, 0, -5}, kSky);
  eng::MeshRenderer* box = AddPiece({0, 0, 0}, {2, 2, 2}, {0.3f, 0.3f, 0.3f, 1});
  AddLight(eng::Light::Kind::Ambient, 0.5f);
  // Measured, not computed, so that the later checks compare the box with itself before and after
  // each switch of the material.
  const Rgb plain = Centre();
  box->material().emissionColor = {0.5f, 0.4f, 0, 1};
  EXPECT_TRUE(Near(Centre(), plain, 1)) << "emission colour alone must not show";
  box->material().EnableKeyword("_EMISSION");
  const Rgb glowing = Centre();
  EXPECT_GT(Brightness(glowing), Brightness(plain) + 150) << Str(plain) << " -> " << Str(glowing);
  EXPECT_TRUE(Near(glowing, To8({0.15f + 0.5f, 0.15f + 0.4f, 0.15f, 1}), 4)) << Str(glowing);
  box->material().DisableKeyword("_EMISSION");
  EXPECT_TRUE(Near(Centre(), plain, 1));
}

// Half of the red and half of the blue behind it make (128,0,128). Drawn in the order of creation,
// the red piece would blend with the black background, and its depth could then hide the blue one.
TEST_F(RenderTest, TransparentPieceBlendsOverAnOpaqueOneBehindIt) {
  AddCamera({0, 0, -5}, {0, 0, 0, 1});
  // Added first, so only sorting by kind draws the opaque box before it.
  AddPiece({0, 0, -1}, {1, 1, 0.2f}, {1, 0, 0, 0.5f});
  AddPiece({0, 0, 1}, {3, 3, 0.2f}, {0, 0, 1, 1});
  const Rgb c = Centre();
  EXPECT_TRUE(Near(c, {128, 0, 128}, 4)) << Str(c);
}

// With an ambient light of 1, each shape shows pure white whatever way its surface faces, so one
// expected colour serves for them all.
TEST_F(RenderTest, EveryShapeDrawsSomething) {
  AddCamera({0, 0, -4}, {0, 0, 0, 1});
  AddLight(eng::Light::Kind::Ambient, 1);
  using Shape = eng::MeshRenderer::Shape;
  for (Shape s : {Shape::Box, Shape::Cylinder, Shape::Sphere, Shape::Plane, Shape::Cone}) {
    SCOPED_TRACE(static_cast<int>(s));
    eng::MeshRenderer* piece = AddPiece({0, 0, 0}, {1, 1, 1}, {1, 1, 1, 1}, s);
    // A plane lies flat; tip it up to face the camera from either side.
    if (s == Shape::Plane) piece->object().SetLocalEulerAngles({90, 0, 0});
    EXPECT_TRUE(Near(Centre(), {255, 255, 255}, 2)) << Str(Centre());
    if (s == Shape::Plane) {
      piece->object().SetLocalEulerAngles({270, 0, 0});
      EXPECT_TRUE(Near(Centre(), {255, 255, 255}, 2)) << "back of the plane";
    }
    // The shape has to be out of the world before the next one is added at the same place.
    // Otherwise the old one would keep the centre white and a shape that draws nothing would pass.
    world.Destroy(&piece->object());
    world.EndFrame();
  }
}

// The box overfills the view: its near face is 3 units away, where the frame is about 3.5 units
// high and 2 wide, against a face of 4. White is therefore the background for both images. The
// panel reaches 15 pixels from the centre, so 20 to the right is beside it.
TEST_F(RenderTest, InterfaceImageCoversTheRoom) {
  AddCamera({0, 0, -5}, kSky);
  AddPiece({0, 0, 0}, {4, 4, 4}, {1, 1, 1, 1});
  eng::Object* canvas = AddCanvas();
  eng::Object* panel = AddRect(canvas, 30, 30);
  panel->AddComponent<eng::Image>()->m_Color = {0, 1, 0, 1};
  eng::Object* glass = AddRect(canvas, 10, 10, {0, 40});
  glass->AddComponent<eng::Image>()->m_Color = {0, 0, 0, 0.5f};
  const eng::Picture f = Frame();
  EXPECT_TRUE(Near(At(f, kW / 2, kH / 2), {0, 255, 0}, 1)) << Str(At(f, kW / 2, kH / 2));
  EXPECT_TRUE(Near(At(f, kW / 2, kH / 2 - 40), {128, 128, 128}, 2)) << "half-transparent black over white";
  EXPECT_TRUE(Near(At(f, kW / 2 + 20, kH / 2), {255, 255, 255}, 1)) << "beside the panel, the room";
}

// Siblings are painted in index order. Moving the blue image to index 0 makes the equally large
// red one the later of the two, which covers it completely.
TEST_F(RenderTest, LaterSiblingsDrawOnTopAndDisabledImagesNotAtAll) {
  AddCamera({0, 0, -5}, {0, 0, 0, 1});
  eng::Object* canvas = AddCanvas();
  AddRect(canvas, 40, 40)->AddComponent<eng::Image>()->m_Color = {1, 0, 0, 1};
  auto* top = AddRect(canvas, 40, 40)->AddComponent<eng::Image>();
  top->m_Color = {0, 0, 1, 1};
  EXPECT_TRUE(Near(Centre(), {0, 0, 255}, 1));
  top->m_Enabled = false;
  EXPECT_TRUE(Near(Centre(), {255, 0, 0}, 1));
  top->m_Enabled = true;
  top->object().SetSiblingIndex(0);
  EXPECT_TRUE(Near(Centre(), {255, 0, 0}, 1));
}

// Adds a content folder on disk and a Resources rooted there. Sprite paths are relative to that
// root and carry no extension: "Pictures/quad" finds Pictures/quad.png.
class RenderWithContent : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    root = testsupport::MakeTempDir("render_test_");
    fs::create_directories(root / "Pictures");
    resources = std::make_unique<eng::Resources>(root);
  }
  // The base class comes last because it turns the errors gathered in the log into test failures;
  // errors logged while the folder is being removed still count.
  void TearDown() override {
    fs::remove_all(root);
    RenderTest::TearDown();
  }

  fs::path root;
  std::unique_ptr<eng::Resources> resources;
};

// 2 x 2: red and green on the top row, blue and white below.
eng::Picture Quadrants(int channels) {
  // Pixels are interleaved and rows run from the top, the layout At() reads. Three channels give
  // 12 bytes; four give 16, with each pixel opaque.
  eng::Picture p;
  p.width = 2;
  p.height = 2;
  p.channels = channels;
  const std::uint8_t rgb[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
  for (const auto& c : rgb) {
    p.pixels.insert(p.pixels.end(), c, c + 3);
    if (channels == 4) p.pixels.push_back(255);
  }
  return p;
}

// The 40 unit square covers columns 25 to 64 and rows 60 to 99, so the sample points lie two
// pixels inside its edges. Four different colours expose any flip: upside down, red and blue would
// change places.
TEST_F(RenderWithContent, SpriteIsDrawnUprightAndTinted) {
  ASSERT_TRUE(eng::png::SaveFile(Quadrants(4), root / "Pictures" / "quad.png"));
  AddCamera({0, 0, -5}, {0, 0, 0, 1});
  eng::Object* canvas = AddCanvas();
  auto* image = AddRect(canvas, 40, 40)->AddComponent<eng::Image>();
  image->m_Sprite.path = "Pictures/quad";
  renderer->Render(world, resources.get());
  eng::Picture f = renderer->ReadPixels();
  // Near the corners, where filtering leaves each quadrant's colour pure.
  const int l = kW / 2 - 18, r = kW / 2 + 17, t = kH / 2 - 18, b = kH / 2 + 17;
  EXPECT_TRUE(Near(At(f, l, t), {255, 0, 0}, 2)) << Str(At(f, l, t));
  EXPECT_TRUE(Near(At(f, r, t), {0, 255, 0}, 2)) << Str(At(f, r, t));
  EXPECT_TRUE(Near(At(f, l, b), {0, 0, 255}, 2)) << Str(At(f, l, b));
  EXPECT_TRUE(Near(At(f, r, b), {255, 255, 255}, 2)) << Str(At(f, r, b));
  // Alpha in the image colour multiplies into the sprite: half of the white quadrant over black
  // gives 128.
  image->m_Color = {1, 1, 1, 0.5f};
  renderer->Render(world, resources.get());
  f = renderer->ReadPixels();
  EXPECT_TRUE(Near(At(f, r, b), {128, 128, 128}, 2)) << Str(At(f, r, b));
}

// The age of an unused texture counts in Render calls, not in time. The test fixes no exact limit,
// just that a texture survives 60 frames unseen and is gone after 360. When the image returns, the
// sprite must load again from its file, which is why the last check reads a pixel as well as the
// count.
TEST_F(RenderWithContent, SpritesOffScreenForSecondsAreEvictedAndComeBack) {
  ASSERT_TRUE(eng::png::SaveFile(Quadrants(4), root / "Pictures" / "quad.png"));
  AddCamera({0, 0, -5}, {0, 0, 0, 1});
  eng::Object* canvas = AddCanvas();
  auto* image = AddRect(canvas, 40, 40)->AddComponent<eng::Image>();
  image->m_Sprite.path = "Pictures/quad";
  renderer->Render(world, resources.get());
  EXPECT_EQ(renderer->stats().textures, 1);
  image->object().SetActive(false);
  for (int frame = 0; frame < 60; ++frame) renderer->Render(world, resources.get());
  EXPECT_EQ(renderer->stats().textures, 1) << "kept through a short absence";
  for (int frame = 0; frame < 300; ++frame) renderer->Render(world, resources.get());
  EXPECT_EQ(renderer->stats().textures, 0) << "gone after a long one";
  image->object().SetActive(true);
  renderer->Render(world, resources.get());
  EXPECT_EQ(renderer->stats().textures, 1);
  EXPECT_TRUE(Near(At(renderer->ReadPixels(), kW / 2 + 17, kH / 2 + 17), {255, 255, 255}, 2));
}

TEST_F(RenderWithContent, MissingOrBrokenSpriteDrawsThePlainColourOnce) {
  {
    // The inner block closes the stream, so the bytes are in the file before the first Render
    // looks for it. The text begins with the PNG signature, which gets the file past a check of
    // the signature alone and makes it fail later in decoding.
    std::ofstream bad(root / "Pictures" / "broken.png", std::ios::binary);
    bad << "\x89PNG\r\n\x1a\n not really";
  }
  int warnings = 0;
  // Counts warnings, since an error would already fail the test through the fixture's own
  // listener. The lambda refers to the local `warnings`, so it has to be removed before the test
  // returns.
  const int id = eng::log::AddListener([&](eng::log::Level level, std::string_view) {
    if (level == eng::log::Level::Warning) ++warnings;
  });
  AddCamera({0, 0, -5}, {0, 0, 0, 1});
  eng::Object* canvas = AddCanvas();
  auto* missing = AddRect(canvas, 20, 20, {0, 30})->AddComponent<eng::Image>();
  missing->m_Sprite.path = "Pictures/none";
  missing->m_Color = {1, 1, 0, 1};
  auto* broken = AddRect(canvas, 20, 20, {0, -30})->AddComponent<eng::Image>();
  broken->m_Sprite.path = "Pictures/broken";
  broken->m_Color = {0, 1, 1, 1};
  // Three frames with two bad sprites would log six warnings if each frame tried again. Two means
  // that a failure is remembered for each sprite.
  for (int frame = 0; frame < 3; ++frame) renderer->Render(world, resources.get());
  eng::log::RemoveListener(id);
  const eng::Picture f = renderer->ReadPixels();
  EXPECT_TRUE(Near(At(f, kW / 2, kH / 2 - 30), {255, 255, 0}, 1));
  EXPECT_TRUE(Near(At(f, kW / 2, kH / 2 + 30), {0, 255, 255}, 1));
  EXPECT_EQ(warnings, 2);
}

// The renderer compares `version` with the one it uploaded and does not look at the bytes
// themselves. Code that edits a shared picture in place must therefore raise its version, or the
// screen keeps the old content.
TEST_F(RenderTest, RawImageIsUploadedAgainWhenItsVersionChanges) {
  AddCamera({0, 0, -5}, {0, 0, 0, 1});
  eng::Object* canvas = AddCanvas();
  auto* raw = AddRect(canvas, 40, 40)->AddComponent<eng::RawImage>();
  raw->texture = std::make_shared<eng::Picture>(Quadrants(3));
  const int l = kW / 2 - 18, t = kH / 2 - 18;
  EXPECT_TRUE(Near(At(Frame(), l, t), {255, 0, 0}, 2));
  // Top-left turns black; without the version bump the old upload stays on screen.
  raw->texture->pixels[0] = 0;
  EXPECT_TRUE(Near(At(Frame(), l, t), {255, 0, 0}, 2));
  ++raw->texture->version;
  EXPECT_TRUE(Near(At(Frame(), l, t), {0, 0, 0}, 2));
  // A broken picture draws nothing and does not crash.
  raw->texture->pixels.resize(5);
  // Five bytes are too few for 2 * 2 * 3 = 12. Raising the version makes the renderer take up the
  // shortened picture instead of its earlier upload.
  ++raw->texture->version;
  EXPECT_TRUE(Near(At(Frame(), l, t), {0, 0, 0}, 1));
}

// A 2:1 picture in a square: at its own proportions it fills the middle band only;
// stretched, the whole square.
TEST_F(RenderTest, RawImageKeepsItsPicturesProportionsWhenAsked) {
  // At its own proportions the 4 x 2 picture is 40 wide and 20 high and fills rows 70 to 89 of the
  // square's 60 to 99. Row 88 is inside that band; rows 65 and 95 are outside it but inside the
  // square, so they show the white background until the picture is stretched.
  AddCamera({0, 0, -5}, {1, 1, 1, 1});
  eng::Object* canvas = AddCanvas();
  auto* raw = AddRect(canvas, 40, 40)->AddComponent<eng::RawImage>();
  auto red = std::make_shared<eng::Picture>();
  red->width = 4;
  red->height = 2;
  red->channels = 3;
  red->pixels = {255, 0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0};
  raw->texture = red;
  for (const bool keep : {true, false}) {
    SCOPED_TRACE(keep ? "kept" : "stretched");
    raw->m_PreserveAspect = keep;
    const eng::Picture f = Frame();
    EXPECT_TRUE(Near(At(f, kW / 2, kH / 2), {255, 0, 0}, 2));
    EXPECT_TRUE(Near(At(f, kW / 2 + 18, kH / 2 + 8), {255, 0, 0}, 2)) << "the band runs the full width";
    const Rgb above = At(f, kW / 2, kH / 2 - 15), below = At(f, kW / 2, kH / 2 + 15);
    EXPECT_TRUE(Near(above, keep ? Rgb{255, 255, 255} : Rgb{255, 0, 0}, 2)) << Str(above);
    EXPECT_TRUE(Near(below, keep ? Rgb{255, 255, 255} : Rgb{255, 0, 0}, 2)) << Str(below);
  }
}

// Glyph shapes depend on the font, so the test counts coloured pixels instead of comparing them
// with a fixed image. Blending red over white leaves the red channel full and lowers the other
// two, hence a high `r` even on soft glyph edges.
TEST_F(RenderTest, TextLeavesInkOfItsColourInItsRectangle) {
  AddCamera({0, 0, -5}, {1, 1, 1, 1});
  eng::Object* canvas = AddCanvas();
  eng::Object* label = AddRect(canvas, 80, 40);
  auto* text = label->AddComponent<eng::Text>();
  text->m_Text = "Hello";
  text->m_FontSize = 24;
  text->m_Color = {1, 0, 0, 1};
  const eng::Picture f = Frame();
  EXPECT_EQ(renderer->stats().texts, 1);
  int ink = 0, outside = 0;
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      const Rgb c = At(f, x, y);
      if (Near(c, {255, 255, 255}, 2)) continue;
      const bool inRect = std::abs(x - kW / 2) <= 40 && std::abs(y - kH / 2) <= 20;
      (inRect ? ink : outside)++;
      EXPECT_GT(c.r, 200) << "ink is red, blended over white: " << Str(c);
    }
  }
  EXPECT_GT(ink, 40);
  EXPECT_EQ(outside, 0);
}

// Region takes no world: it reads what the last Frame() left in the renderer, so the drawing has
// to come first.
TEST_F(RenderTest, CaptureRegionMatchesTheFrame) {
  AddCamera({0, 0, -5}, {0, 0, 0, 1});
  eng::Object* canvas = AddCanvas();
  // Red over the top half, so row order shows.
  eng::Object* top = AddRect(canvas, 0, 0);
  top->rect().anchorMin = {0, 0.5f};
  top->rect().anchorMax = {1, 1};
  top->AddComponent<eng::Image>()->m_Color = {1, 0, 0, 1};
  eng::Object* mark = AddRect(canvas, 10, 10, {-20, -30});
  mark->AddComponent<eng::Image>()->m_Color = {0, 1, 0, 1};
  const eng::Picture full = Frame();
  EXPECT_TRUE(Near(At(full, 3, 0), {255, 0, 0}, 1));
  EXPECT_TRUE(Near(At(full, 3, kH - 1), {0, 0, 0}, 1));

  // ScreenRect returns frame pixels in the form that Region accepts, with y from the bottom. The
  // mark sits in the black lower half, so a region read upside down would miss it.
  const auto markRect = eng::ui::ScreenRect(*mark, kW, kH);
  ASSERT_TRUE(markRect.has_value());
  const eng::Picture region = eng::capture::Region(*renderer, *markRect);
  ASSERT_EQ(region.width, 10);
  ASSERT_EQ(region.height, 10);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) EXPECT_TRUE(Near(At(region, x, y), {0, 255, 0}, 1)) << x << "," << y;

  // Clipped to the frame: a rectangle hanging over the top-left corner.
  const eng::Picture clipped = eng::capture::Region(*renderer, {-5, kH - 8, 12, 20});
  EXPECT_EQ(clipped.width, 7);
  EXPECT_EQ(clipped.height, 8);
  EXPECT_TRUE(Near(At(clipped, 0, 0), {255, 0, 0}, 1));
  // A rectangle wholly outside the frame, or one with a NaN in it, yields an empty picture and not
  // an error.
  EXPECT_TRUE(eng::capture::Region(*renderer, {kW + 1, 0, 5, 5}).empty());
  EXPECT_TRUE(eng::capture::Region(*renderer, {0, 0, std::nanf(""), 5}).empty());
}

TEST_F(RenderTest, ScreenshotFileHoldsTheFrame) {
  AddCamera({0, 0, -5}, {0, 1, 0, 1});
  renderer->Render(world, nullptr);
  const fs::path dir = testsupport::MakeTempDir("render_shot_");
  const fs::path file = dir / "shot.png";
  ASSERT_TRUE(eng::capture::SavePng(*renderer, file));
  const auto back = eng::png::LoadFile(file);
  // The folder goes before the assert, so a picture that fails to load does not leave it behind.
  fs::remove_all(dir);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->width, kW);
  EXPECT_EQ(back->height, kH);
  EXPECT_TRUE(Near(At(*back, 10, 10), {0, 255, 0}, 1));
}

// Zero, negative and oversized dimensions give a null renderer. No log listener is attached here,
// so an error message about the refusal would not fail the test.
TEST(RenderCreate, RefusesImpossibleSizes) {
  for (auto [w, h] : {std::pair{0, 10}, std::pair{10, -1}, std::pair{100000, 10}})
    EXPECT_EQ(eng::Renderer::CreateOffscreen(w, h), nullptr) << w << "x" << h;
}

// Both renderers draw before either is read. If they shared a frame or a current context got mixed
// up, `a` would return the blue of `b`.
TEST(RenderCreate, TwoOffscreenRenderersKeepTheirOwnFrames) {
  auto a = eng::Renderer::CreateOffscreen(8, 8);
  auto b = eng::Renderer::CreateOffscreen(8, 8);
  ASSERT_TRUE(a && b);
  eng::World wa, wb;
  wa.CreateObject("Cam")->AddComponent<eng::Camera>()->m_BackgroundColor = {1, 0, 0, 1};
  wb.CreateObject("Cam")->AddComponent<eng::Camera>()->m_BackgroundColor = {0, 0, 1, 1};
  a->Render(wa, nullptr);
  b->Render(wb, nullptr);
  EXPECT_TRUE(Near(At(a->ReadPixels(), 4, 4), {255, 0, 0}, 1));
  EXPECT_TRUE(Near(At(b->ReadPixels(), 4, 4), {0, 0, 255}, 1));
  b.reset();
  a->Render(wa, nullptr);
  EXPECT_TRUE(Near(At(a->ReadPixels(), 4, 4), {255, 0, 0}, 1)) << "the shared display outlives one renderer";
}

// --- the window, on SDL's offscreen video driver so that no display server is needed -----

TEST(WindowSize, ParsesTheSizeOption) {
  struct Case {
    const char* text;
    std::optional<std::pair<int, int>> want;
  };
  // The multiplication sign is written as its two UTF-8 bytes. The literal is split after it
  // because a hex escape takes in all hex digits that follow and would swallow "1280". The refused
  // texts show that the whole string must fit: a leading space or a third number is enough to
  // reject it, and so is a side as large as 99999.
  const Case cases[] = {{"540x960", std::pair{540, 960}},
                        {"1080X2400", std::pair{1080, 2400}},
                        {"720\xc3\x97"
                         "1280",
                         std::pair{720, 1280}},
                        {"540", std::nullopt},
                        {"x960", std::nullopt},
                        {"540x", std::nullopt},
                        {"0x960", std::nullopt},
                        {"-5x10", std::nullopt},
                        {"540x960x2", std::nullopt},
                        {"99999x10", std::nullopt},
                        {" 540x960", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(eng::Window::ParseSize(c.text), c.want) << c.text;
}

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must precede Create, since SDL reads the variable when its video part starts. The final 1
    // replaces a value already set in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    window = eng::Window::Create(60, 100, "test");
    ASSERT_NE(window, nullptr);
  }
  std::unique_ptr<eng::Window> window;
};

TEST_F(WindowTest, RendersIntoTheWindowAtItsDrawableSize) {
  EXPECT_EQ(window->drawableWidth(), 60);
  EXPECT_EQ(window->drawableHeight(), 100);
  // As a local, the renderer is destroyed before the fixture's window, whose GL surface it draws
  // to.
  auto renderer = eng::Renderer::CreateForWindow(*window);
  ASSERT_NE(renderer, nullptr);
  eng::World world;
  auto* cam = world.CreateObject("Cam")->AddComponent<eng::Camera>();
  cam->m_BackgroundColor = {0, 0, 1, 1};
  // A viewport starting at y 0.5 is the upper half, so row 10 is blue and row 90 stays black.
  cam->m_Viewport = {0, 0.5f, 1, 0.5f};
  renderer->Render(world, nullptr);
  EXPECT_EQ(renderer->width(), 60);
  const eng::Picture f = renderer->ReadPixels();
  EXPECT_TRUE(Near(At(f, 30, 10), {0, 0, 255}, 1));
  EXPECT_TRUE(Near(At(f, 30, 90), {0, 0, 0}, 1));
  // Comes after ReadPixels, because a buffer swap may leave the back buffer with undefined
  // contents.
  window->Swap();
}

// One pointer owns the tap from press to release. The first finger arrives while the mouse is
// down, so its press is dropped, and so is its later release, even though the mouse is up by then.
// The mouse event that copies the touch is dropped as well, which leaves two complete taps.
TEST_F(WindowTest, TapsArriveOneAtATimeInPixels) {
  std::vector<eng::InputEvent> events;
  window->PollEvents(events);  // whatever opening the window queued
  events.clear();
  // SDL copies the event into its queue, so `e` and `f` can be changed and pushed again. Fields
  // not set anew keep their values: the mouse release at x 12 still has y 20.
  auto push = [](SDL_Event e) { SDL_PushEvent(&e); };
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 10;
  e.button.y = 20;
  push(e);
  SDL_Event f{};
  f.type = SDL_FINGERDOWN;  // a second pointer while the mouse is down: ignored
  f.tfinger.fingerId = 3;
  f.tfinger.x = 0.5f;
  f.tfinger.y = 0.5f;
  push(f);
  e.type = SDL_MOUSEBUTTONUP;
  e.button.x = 12;
  push(e);
  f.type = SDL_FINGERUP;
  push(f);
  f.type = SDL_FINGERDOWN;
  f.tfinger.x = 0.25f;
  f.tfinger.y = 0.75f;
  push(f);
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.which = SDL_TOUCH_MOUSEID;  // SDL's mouse copy of the touch
  push(e);
  f.type = SDL_FINGERUP;
  push(f);
  EXPECT_TRUE(window->PollEvents(events));
  using K = eng::InputEvent::Kind;
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[0].kind, K::Press);
  EXPECT_EQ(events[0].position, eng::Vec2(10, 20));
  EXPECT_EQ(events[1].kind, K::Release);
  EXPECT_EQ(events[1].position, eng::Vec2(12, 20));
  EXPECT_EQ(events[2].kind, K::Press);
  // Finger positions are fractions of the window, so (0.25, 0.75) in 60 x 100 becomes (15, 75).
  EXPECT_EQ(events[2].position, eng::Vec2(15, 75));
  EXPECT_EQ(events[3].kind, K::Release);

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  push(quit);
  // False means that the window should close. The second call has no new quit event to find and
  // must still say so.
  EXPECT_FALSE(window->PollEvents(events));
  EXPECT_FALSE(window->PollEvents(events)) << "closing is remembered";
}

}  // namespace
