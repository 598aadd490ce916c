#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/Resources.h"
#include "engine/Scene3D.h"
#include "engine/TypeInfo.h"
#include "engine/World.h"
#include "engine/frontend/Renderer.h"
#include "frontend/offscreen_scene.h"
#include "support/glb_fixture.h"
#include "support/temp_dir.h"

namespace eng {
void RegisterEngineTypes(TypeRegistry& registry);
}

namespace {

using testsupport::At;
using testsupport::kH;
using testsupport::kW;
using testsupport::Near;
using testsupport::Rgb;
using testsupport::Str;

// The fixture's quad model placed by a template, drawn by a camera in front of it.
class ModelRenderTest : public testsupport::OffscreenSceneTest {
 protected:
  void SetUp() override {
    OffscreenSceneTest::SetUp();
    static bool registered = false;
    if (!registered) {
      eng::RegisterEngineTypes(eng::TypeRegistry::Global());
      registered = true;
    }
    dir_ = testsupport::MakeTempDir("obs_model_render_");
    std::filesystem::create_directories(dir_ / "Models");
    // "room" at the origin, unturned: the quad stands in the engine's z = 0 plane facing -z.
    const auto bytes = testsupport::QuadModel([](nlohmann::json& d) {
      d["nodes"][0].erase("translation");
      d["nodes"][0].erase("rotation");
    });
    std::ofstream(dir_ / "Models/quad.glb", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    std::ofstream(dir_ / "Quad.json") << R"({ "name": "Root", "model": "Models/quad" })";
    res_ = std::make_unique<eng::Resources>(dir_);
    room_ = std::make_unique<eng::World>(res_.get());
    camera_ = room_->CreateObject("Camera");
    camera_->SetLocalPosition({0, 0, -5});
    camera_->AddComponent<eng::Camera>()->m_BackgroundColor = {0, 0, 0, 1};
    root_ = room_->Instantiate("Quad", nullptr);
    ASSERT_NE(root_, nullptr);
    panel_ = root_->Find("room/panel")->GetComponent<eng::MeshRenderer>();
  }
  void TearDown() override {
    room_.reset();
    res_.reset();
    std::filesystem::remove_all(dir_);
    OffscreenSceneTest::TearDown();
  }
  Rgb Middle() {
    renderer->Render(*room_, res_.get());
    return At(renderer->ReadPixels(), kW / 2, kH / 2);
  }

  std::filesystem::path dir_;
  std::unique_ptr<eng::Resources> res_;
  std::unique_ptr<eng::World> room_;
  eng::Object* camera_ = nullptr;
  eng::Object* root_ = nullptr;
  eng::MeshRenderer* panel_ = nullptr;
};

TEST_F(ModelRenderTest, APieceRecolouredThroughItsMaterialDrawsInTheNewColour) {
  // No light in the world: pieces are drawn at their full colour.
  EXPECT_TRUE(Near(Middle(), {51, 102, 153}, 2)) << Str(Middle());
  panel_->material().SetColor("_Color", {0.9f, 0.1f, 0.1f, 1});
  EXPECT_TRUE(Near(Middle(), {230, 26, 26}, 2)) << Str(Middle());
  panel_->material().SetColor("_Color", {0, 0, 0, 1});
  panel_->material().SetColor("_EmissionColor", {0, 0.8f, 0.2f, 1});
  EXPECT_TRUE(Near(Middle(), {0, 0, 0}, 2)) << "no glow without the keyword " << Str(Middle());
  panel_->material().EnableKeyword("_EMISSION");
  EXPECT_TRUE(Near(Middle(), {0, 204, 51}, 2)) << Str(Middle());
}

TEST_F(ModelRenderTest, FacesPointTheWayTheModelSaysAndTheSharedMeshIsUploadedOnce) {
  Middle();
  EXPECT_EQ(renderer->stats().pieces, 2);
  EXPECT_EQ(renderer->stats().meshUploads, 1) << "two pieces, one mesh";
  Middle();
  EXPECT_EQ(renderer->stats().meshUploads, 0) << "kept on the GPU";
  // Seen from behind, the quad's back is culled: a wrong winding would show it from here
  // and hide it from the front.
  camera_->SetLocalPosition({0, 0, 5});
  camera_->SetLocalEulerAngles({0, 180, 0});
  EXPECT_TRUE(Near(Middle(), {0, 0, 0}, 1)) << Str(Middle());
}

}  // namespace
