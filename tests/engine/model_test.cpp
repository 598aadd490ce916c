/*
 * Checks loading of binary glTF models, from raw bytes up to objects in a world. The ModelLoad
 * tests pass bytes straight to LoadModel and inspect the nodes, meshes and materials it returns,
 * or the ModelError it fills in when it returns null. ModelContentTest writes models and JSON
 * templates to a temporary folder and goes through Resources, either to instantiate a template or
 * to validate the whole folder. Both start from QuadModel, which accepts an edit to the model's
 * JSON and extra bytes, so a bad case can be the good model with one detail changed.
 */
#include "engine/Model.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/Scene3D.h"
#include "engine/TypeInfo.h"
#include "engine/World.h"
#include "support/glb_fixture.h"
#include "support/temp_dir.h"

namespace eng {
// The parameter list must match the definition's, or the test does not link.
void RegisterEngineTypes(TypeRegistry& registry);
}

namespace {

using testsupport::QuadModel;

TEST(ModelLoad, NodesKeepNamesAndPosesInTheEnginesFrameAndShareTheirMesh) {
  eng::ModelError err;
  auto model = eng::LoadModel(QuadModel(), err);
  ASSERT_NE(model, nullptr) << err.node << ": " << err.message;
  const int room = model->FindNode("room");
  const int panel = model->FindNode("room/panel");
  const int panel2 = model->FindNode("room/panel2");
  // FindNode gives -1 for an unknown path. These checks must stop the test before the results are
  // cast to std::size_t, where -1 would become a huge index.
  ASSERT_GE(room, 0);
  ASSERT_GE(panel, 0);
  ASSERT_GE(panel2, 0);
  EXPECT_EQ(model->FindNode("panel"), -1) << "paths start at a root";
  EXPECT_EQ(model->FindNode("room/panel/x"), -1);
  const eng::ModelNode& r = model->nodes[static_cast<std::size_t>(room)];
  // glTF z is negated: (1, 2, 3) is the engine's (1, 2, -3), and a turn of +90 degrees
  // about glTF y is -90 about the engine's y.
  EXPECT_EQ(r.position, eng::Vec3(1, 2, -3));
  // A turn by t about y takes (0, 0, 1) to (sin t, 0, cos t), so -90 degrees gives (-1, 0, 0).
  const eng::Vec3 turned = r.rotation * eng::Vec3(0, 0, 1);
  EXPECT_NEAR(turned.x, -1, 1e-5);
  EXPECT_NEAR(turned.z, 0, 1e-5);
  EXPECT_EQ(model->nodes[static_cast<std::size_t>(panel2)].position, eng::Vec3(5, 0, 0));
  ASSERT_EQ(model->meshes.size(), 1u);
  // Two nodes draw the quad, yet one mesh was loaded; both hold the same reference to it.
  EXPECT_EQ(model->nodes[static_cast<std::size_t>(panel)].mesh, model->nodes[static_cast<std::size_t>(panel2)].mesh);

  const eng::MeshPrimitive& p = model->meshes[0]->primitives.at(0);
  ASSERT_EQ(p.indices.size(), 6u);
  for (const eng::MeshVertex& v : p.vertices) EXPECT_EQ(v.normal, eng::Vec3(0, 0, -1));
  // Mirroring the frame reverses the winding; the loader turns it back so the triangle
  // still faces along its normal by the engine's rule.
  const eng::Vec3 a = p.vertices[p.indices[0]].position, b = p.vertices[p.indices[1]].position,
                  c = p.vertices[p.indices[2]].position;
  // The cross product of two edges points out of the triangle's front. Negative z agrees with the
  // normal (0, 0, -1); with the winding left unturned it would be positive.
  EXPECT_LT(glm::cross(b - a, c - a).z, 0);
  ASSERT_EQ(model->materials.size(), 1u);
  EXPECT_EQ(model->materials[0].baseColor, (eng::Color{0.2f, 0.4f, 0.6f, 1}));
  EXPECT_EQ(p.material, 0);
}

// A PNG header claiming a picture of w x h pixels, with no pixel data after it.
std::vector<std::uint8_t> PngHeader(std::uint32_t w, std::uint32_t h) {
  std::vector<std::uint8_t> b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  // PNG stores width and height high byte first: 5000 is 0x1388 and goes out as 00 00 13 88.
  for (std::uint32_t v : {w, h})
    for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<std::uint8_t>(v >> s));
  // The chunk length of 13 covers the eight size bytes and the first five of these; the other four
  // fill the checksum field.
  b.insert(b.end(), {8, 2, 0, 0, 0, 0, 0, 0, 0});
  return b;
}

// Links a picture to the first material by way of a texture. Buffer view 3 is where QuadModel's
// extra bytes are found, so this edit needs to be used together with such bytes.
void WithPicture(nlohmann::json& d) {
  d["images"] = {{{"bufferView", 3}, {"mimeType", "image/png"}}};
  d["textures"] = {{{"source", 0}}};
  d["materials"][0]["pbrMetallicRoughness"]["baseColorTexture"] = {{"index", 0}};
}

// One row of the table: node is the exact ModelError::node expected, empty when the fault concerns
// the whole file, and message is a fragment the error text must contain.
struct BadModel {
  const char* what;
  std::vector<std::uint8_t> bytes;
  std::string node;
  std::string message;
};

TEST(ModelLoad, BadModelsNameThePartAndWhatIsWrong) {
  const auto good = QuadModel();
  // The expected numbers follow from the good model, whose buffer is 108 bytes. View 2 starts at
  // 96, so a length of 4000 would end at 4096, and 1 << 20 is 1048576.
  const std::vector<BadModel> cases = {
      {"not glTF", {0x89, 'P', 'N', 'G', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "", "not a glTF binary model"},
      {"truncated", std::vector<std::uint8_t>(good.begin(), good.begin() + static_cast<long>(good.size() / 2)), "",
       "cut short"},
      {"header only", std::vector<std::uint8_t>(good.begin(), good.begin() + 12), "", "cut short"},
      {"buffer larger than the file", QuadModel([](auto& d) { d["buffers"][0]["byteLength"] = 1 << 20; }), "buffer 0",
       "claims 1048576 bytes, the file holds 108"},
      {"view past its buffer", QuadModel([](auto& d) { d["bufferViews"][2]["byteLength"] = 4000; }), "buffer view 2",
       "claims bytes 96 to 4096 of a buffer of 108"},
      {"accessor past its view", QuadModel([](auto& d) { d["accessors"][0]["count"] = 1000; }), "panel",
       "positions: accessor 0 claims 1000 elements"},
      {"index past the vertices",
       QuadModel([](auto& d) {
         // 5125 is glTF's code for 32-bit unsigned indices. The view holds 12 bytes, six 16-bit
         // indices; three 32-bit ones also take 12, so the size check passes and the loader meets
         // pairs of old indices read as single large numbers.
         d["accessors"][2]["componentType"] = 5125;
         d["accessors"][2]["count"] = 3;
       }),
       "panel", "an index past its 4 vertices"},
      {"outside file", QuadModel([](auto& d) { d["buffers"][0]["uri"] = "../../../etc/passwd"; }), "buffer 0",
       "outside file"},
      {"missing child", QuadModel([](auto& d) { d["nodes"][0]["children"] = {1, 7}; }), "room",
       "names a child node that is missing"},
      {"picture over the size limit", QuadModel(WithPicture, PngHeader(5000, 64)), "image 0",
       "5000x64 pixels is over the limit of 4096"},
      {"picture larger than the file",
       QuadModel(
           [](auto& d) {
             WithPicture(d);
             // The view is stretched to 16777216 bytes, so the error must name the view and not
             // the picture inside it.
             d["bufferViews"][3]["byteLength"] = 1 << 24;
           },
           PngHeader(16, 16)),
       "buffer view 3", "of a buffer of"},
      {"picture cut short", QuadModel(WithPicture, PngHeader(16, 16)), "image 0", "damaged or cut short"},
  };
  for (const BadModel& c : cases) {
    eng::ModelError err;
    // EXPECT rather than ASSERT lets the remaining rows run after a failure, and the streamed
    // description tells which row failed.
    EXPECT_EQ(eng::LoadModel(c.bytes, err), nullptr) << c.what;
    EXPECT_EQ(err.node, c.node) << c.what << ": " << err.message;
    EXPECT_NE(err.message.find(c.message), std::string::npos) << c.what << ": " << err.message;
  }
}

class ModelContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static bool registered = false;
    // The global registry outlives each test, so the static flag limits registration to the first
    // SetUp in the process.
    if (!registered) {
      eng::RegisterEngineTypes(eng::TypeRegistry::Global());
      registered = true;
    }
    dir_ = testsupport::MakeTempDir("obs_model_" +
                                    std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_");
    // WriteModel does not create parent folders as Write does, so this one must exist beforehand.
    std::filesystem::create_directories(dir_ / "Models");
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  void Write(const std::string& rel, const std::string& text) {
    std::filesystem::create_directories((dir_ / rel).parent_path());
    // The temporary stream closes at the end of the statement, so the file is complete before
    // Resources reads it.
    std::ofstream(dir_ / rel) << text;
  }
  void WriteModel(const std::string& rel, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(dir_ / rel, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                      static_cast<std::streamsize>(bytes.size()));
  }
  std::filesystem::path dir_;
};

TEST_F(ModelContentTest, TemplatePlacesTheModelAndAddsToItsNodesByPath) {
  WriteModel("Models/quad.glb", QuadModel());
  // The keys under "nodes" are paths inside the model, and "Models/quad" is written without its
  // .glb extension.
  Write("Parts/Room.json", R"({ "name": "Root", "model": "Models/quad",
      "nodes": { "room/panel": { "tag": "Panel", "active": false,
                                 "children": [ { "name": "Lamp", "components": [ { "type": "Light" } ] } ] } } })");
  // Declared before the world, which keeps a pointer to it, so that it is destroyed after the
  // world.
  eng::Resources res(dir_);
  eng::World world(&res);
  eng::Object* root = world.Instantiate("Parts/Room", nullptr);
  ASSERT_NE(root, nullptr) << res.lastError().ToString();
  eng::Object* room = root->Find("room");
  eng::Object* panel = root->Find("room/panel");
  eng::Object* panel2 = root->Find("room/panel2");
  ASSERT_TRUE(room && panel && panel2);
  EXPECT_EQ(room->localPosition(), eng::Vec3(1, 2, -3));
  EXPECT_EQ(panel2->localPosition(), eng::Vec3(5, 0, 0));
  EXPECT_EQ(panel->tag(), "Panel");
  // Find still reaches the panel and its added child although the template made the panel
  // inactive.
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_NE(root->Find("room/panel/Lamp"), nullptr);
  auto* r1 = panel->GetComponent<eng::MeshRenderer>();
  auto* r2 = panel2->GetComponent<eng::MeshRenderer>();
  ASSERT_TRUE(r1 && r2);
  EXPECT_EQ(r1->mesh(), r2->mesh()) << "one mesh for every piece that draws it";
  EXPECT_EQ(r1->material().color, (eng::Color{0.2f, 0.4f, 0.6f, 1}));
  // Each piece has its own surface: recolouring one leaves the other.
  r1->material().SetColor("_Color", {1, 0, 0, 1});
  EXPECT_EQ(r2->material().color, (eng::Color{0.2f, 0.4f, 0.6f, 1}));
}

TEST_F(ModelContentTest, TheContentCheckNamesTheFileTheNodeAndWhatIsWrong) {
  const auto good = QuadModel();
  WriteModel("Models/quad.glb", good);
  // Losing the last 20 bytes leaves the header claiming more than the file holds. No template uses
  // this model, so its error shows that unreferenced files are checked too.
  WriteModel("Models/cut.glb", std::vector<std::uint8_t>(good.begin(), good.end() - 20));
  Write("Parts/Expects.json", R"({ "name": "Root", "model": "Models/quad",
      "nodes": { "room/panel": { "tag": "Panel" }, "room/lamp": { "tag": "Lamp" } } })");
  Write("Parts/Missing.json", R"({ "name": "Root", "model": "Models/none" })");
  eng::Resources res(dir_);
  const auto errors = res.ValidateAll();
  // File and object must match exactly, the message only in part. An empty text matches every
  // message, so the quad.glb check below fails on any error filed against that model as a whole.
  auto has = [&](const std::string& file, const std::string& object, const std::string& text) {
    for (const auto& e : errors)
      if (e.file == file && e.object == object && e.message.find(text) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(has("Models/cut.glb", "", "cut short"));
  EXPECT_TRUE(has("Parts/Expects.json", "Root", "the model Models/quad.glb has no node \"room/lamp\""));
  EXPECT_TRUE(has("Models/none.glb", "", "no such model file"));
  EXPECT_FALSE(has("Models/quad.glb", "", ""));
  std::string all;
  for (const auto& e : errors) all += e.ToString() + "\n";
  // Together with the three matches above, the count rules out extra errors; the joined text shows
  // them if it fails.
  EXPECT_EQ(errors.size(), 3u) << all;
}

}  // namespace
