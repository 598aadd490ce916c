#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Particles.h"
#include "engine/Scene3D.h"
#include "engine/World.h"
#include "engine/frontend/Renderer.h"
#include "frontend/offscreen_scene.h"

namespace {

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

const Rgb kBlack{0, 0, 0};
const Color kOrange{1, 0.5f, 0, 1};
const Rgb kOrange8{255, 128, 0};

// Pixels across one scene unit at `distance` in front of a default camera (60 degrees
// of vertical field of view) on the kH-pixel-high frame.
float PixelsPerUnit(float distance) {
  return static_cast<float>(kH) / (2 * distance * std::tan(30.f * 3.14159265f / 180.f));
}

class ParticleRenderTest : public testsupport::OffscreenSceneTest {
 protected:
  eng::Camera* AddCamera(Vec3 position, Vec3 euler = {0, 0, 0}) {
    eng::Object* o = world.CreateObject("Camera");
    o->SetLocalPosition(position);
    o->SetLocalEulerAngles(euler);
    auto* cam = o->AddComponent<eng::Camera>();
    cam->m_BackgroundColor = {0, 0, 0, 1};
    return cam;
  }

  eng::MeshRenderer* AddBox(Vec3 position, Vec3 size, Color color) {
    eng::Object* o = world.CreateObject("Box");
    o->SetLocalPosition(position);
    auto* mr = o->AddComponent<eng::MeshRenderer>();
    mr->m_Size = size;
    mr->material().color = color;
    return mr;
  }

  // A system whose burst stays where it was emitted (no speed, no gravity), so that the
  // picture does not depend on the random directions. Frames are drawn without stepping
  // the world: every particle keeps its start colour and size.
  eng::ParticleSystem* AddBurst(Vec3 position, Color color, float size, int count = 12) {
    eng::Object* o = world.CreateObject("Fx");
    o->SetLocalPosition(position);
    auto* ps = o->AddComponent<eng::ParticleSystem>();
    ps->m_Burst = count;
    ps->m_StartSpeed = 0;
    ps->m_EmissionRate = 0;
    ps->m_StartSize = ps->m_EndSize = size;
    ps->m_StartColor = ps->m_EndColor = color;
    ps->Play();
    return ps;
  }

};

TEST_F(ParticleRenderTest, BurstInFrontOfTheCameraInksTheCentreWithOneCall) {
  AddCamera({0, 0, -5});
  AddBurst({0, 0, 0}, kOrange, 1);
  const eng::Picture f = Frame();
  EXPECT_TRUE(Near(At(f, kW / 2, kH / 2), kOrange8, 3)) << Str(At(f, kW / 2, kH / 2));
  for (auto [x, y] : {std::pair{0, 0}, std::pair{kW - 1, kH - 1}, std::pair{kW / 2, 10}})
    EXPECT_TRUE(Near(At(f, x, y), kBlack, 0)) << x << "," << y << " " << Str(At(f, x, y));
  EXPECT_EQ(renderer->stats().particles, 12);
  EXPECT_EQ(renderer->stats().drawCalls, 1) << "one call for the whole system";

  AddBurst({0, 0, 1}, kOrange, 1, 5);
  Frame();
  EXPECT_EQ(renderer->stats().particles, 17);
  EXPECT_EQ(renderer->stats().drawCalls, 2);
}

TEST_F(ParticleRenderTest, StoppedParticlesLiveOnUntilCleared) {
  AddCamera({0, 0, -5});
  eng::ParticleSystem* ps = AddBurst({0, 0, 0}, kOrange, 1);
  ps->Stop();
  EXPECT_TRUE(Near(Centre(), kOrange8, 3)) << "stopping only ends emission: " << Str(Centre());
  ps->Clear();
  EXPECT_TRUE(Near(Centre(), kBlack, 0)) << Str(Centre());
  EXPECT_EQ(renderer->stats().particles, 0);
  EXPECT_EQ(renderer->stats().drawCalls, 0);
}

TEST_F(ParticleRenderTest, NothingShowsWhereNoneShouldBeDrawn) {
  struct Case {
    const char* name;
    std::function<void(eng::Camera&, eng::ParticleSystem&)> set;
    // Still sent to the GL (and clipped there): systems are not culled against the view.
    int sentParticles = 0;
  };
  const Case cases[] = {
      {"object inactive", [](eng::Camera&, eng::ParticleSystem& ps) { ps.object().SetActive(false); }},
      {"camera culls everything", [](eng::Camera& cam, eng::ParticleSystem&) { cam.m_CullingMask = 0; }},
      {"behind the camera",
       [](eng::Camera&, eng::ParticleSystem& ps) {
         // Particles keep the place they were emitted at; emit again from the new one.
         ps.Clear();
         ps.object().SetLocalPosition({0, 0, -10});
         ps.Play();
       },
       12},
      {"fully faded", [](eng::Camera&, eng::ParticleSystem& ps) { ps.m_StartColor.a = ps.m_EndColor.a = 0; }},
      {"no size", [](eng::Camera&, eng::ParticleSystem& ps) { ps.m_StartSize = ps.m_EndSize = 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::Camera* cam = AddCamera({0, 0, -5});
    eng::ParticleSystem* ps = AddBurst({0, 0, 0}, {1, 1, 1, 1}, 1);
    ASSERT_TRUE(Near(Centre(), {255, 255, 255}, 1)) << "visible before the change";
    c.set(*cam, *ps);
    const eng::Picture f = Frame();
    int inked = 0;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) inked += Brightness(At(f, x, y)) > 0;
    EXPECT_EQ(inked, 0);
    EXPECT_EQ(renderer->stats().particles, c.sentParticles);
    world.Destroy(&cam->object());
    world.Destroy(&ps->object());
    world.EndFrame();
  }
}

TEST_F(ParticleRenderTest, OpaqueBoxHidesParticlesBehindItOnly) {
  AddCamera({0, 0, -5});
  AddBox({0, 0, 0}, {2, 2, 0.2f}, {0, 0, 1, 1});
  eng::ParticleSystem* ps = AddBurst({0, 0, 2}, kOrange, 1);
  EXPECT_TRUE(Near(Centre(), {0, 0, 255}, 1)) << "behind the box: " << Str(Centre());
  ps->Clear();
  ps->object().SetLocalPosition({0, 0, -1});
  ps->Play();
  EXPECT_TRUE(Near(Centre(), kOrange8, 3)) << "in front of the box: " << Str(Centre());
}

TEST_F(ParticleRenderTest, ParticlesSortWithTransparentPieces) {
  AddCamera({0, 0, -5});
  // Half-transparent blue between the camera and the particles: drawn after them, it tints
  // them; drawn before (particles after every transparent piece), it would not show.
  AddBox({0, 0, -1}, {2, 2, 0.2f}, {0, 0, 1, 0.5f});
  AddBurst({0, 0, 1}, {1, 0, 0, 1}, 1);
  EXPECT_TRUE(Near(Centre(), {128, 0, 128}, 4)) << Str(Centre());
}

TEST_F(ParticleRenderTest, SpotIsRoundWithASoftRimAndFacesATurnedCamera) {
  // The camera stands at -X looking along +X: a quad that did not face it would be seen
  // edge on and vanish.
  AddCamera({-5, 0, 0}, {0, 90, 0});
  const float diameter = 2;
  AddBurst({0, 0, 0}, {1, 1, 1, 1}, diameter, 1);
  const eng::Picture f = Frame();
  const float radiusPx = diameter / 2 * PixelsPerUnit(5);
  auto at = [&](float dx, float dy) {
    return At(f, kW / 2 + static_cast<int>(std::lround(dx * radiusPx)),
              kH / 2 + static_cast<int>(std::lround(dy * radiusPx)));
  };
  const Rgb centre = at(0, 0), inner = at(0.3f, 0), rim = at(0.8f, 0), outside = at(1.1f, 0);
  EXPECT_TRUE(Near(centre, {255, 255, 255}, 1)) << Str(centre);
  EXPECT_TRUE(Near(inner, {255, 255, 255}, 1)) << "full colour inside: " << Str(inner);
  EXPECT_GT(Brightness(rim), 0) << "the rim still shows";
  EXPECT_LT(Brightness(rim), Brightness(centre) - 150) << "but faded: " << Str(rim);
  EXPECT_TRUE(Near(outside, kBlack, 0)) << Str(outside);
  // The quad's corner region is outside the circle.
  EXPECT_TRUE(Near(at(0.85f, 0.85f), kBlack, 0)) << "round, not square: " << Str(at(0.85f, 0.85f));
  EXPECT_TRUE(Near(at(0, -0.3f), {255, 255, 255}, 1)) << "as tall as wide";
}

}  // namespace
