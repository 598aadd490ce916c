/*
 * Checks pooled effects and the particle system inside a world stepped by hand. SetUp writes one
 * effect template and adds it to the pool named Effect; a test can then spawn it, run frames and
 * look at whether it went back. SpawnCounter counts OnSpawned calls in a global, which SetUp
 * resets. The Resources must outlive the World, which is given a plain pointer to it.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/Component.h"
#include "engine/EffectPool.h"
#include "engine/EngineTypes.h"
#include "engine/Fields.h"
#include "engine/Particles.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "support/temp_dir.h"

namespace {

int g_spawned = 0;

class SpawnCounter : public eng::Component {
  ENG_COMPONENT(SpawnCounter, eng::Component)
 public:
  void OnSpawned() { ++g_spawned; }
};

}  // namespace

const eng::TypeInfo& SpawnCounter::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<SpawnCounter>("SpawnCounter", {ENG_MSG(SpawnCounter, OnSpawned)});
  return t;
}

namespace {

class EffectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A static initialised by a lambda runs once per process, so later tests do not add the types
    // again.
    static bool once = [] {
      eng::RegisterEngineTypes(eng::TypeRegistry::Global());
      eng::TypeRegistry::Global().Add(SpawnCounter::StaticType());
      return true;
    }();
    (void)once;
    g_spawned = 0;
    // One folder per test: ctest runs the tests of this file in parallel processes.
    dir_ = testsupport::MakeTempDir("obs_effects_");
    std::filesystem::create_directories(dir_ / "Effect");
    // A burst that lives half a second, with a child system that lives a second.
    std::ofstream(dir_ / "Effect/EFF_spark.json") << R"({"name":"EFF_spark","components":[
        {"type":"ParticleSystem","m_Burst":5,"m_EmissionRate":0,"m_Duration":0.1,"m_Lifetime":0.5},
        {"type":"SpawnCounter"},{"type":"FxAutoDespawn"}],
      "children":[{"name":"Glow","components":[
        {"type":"ParticleSystem","m_Burst":1,"m_EmissionRate":0,"m_Duration":0.1,"m_Lifetime":1.0}]}]})";
    res_ = std::make_unique<eng::Resources>(dir_);
    world_ = std::make_unique<eng::World>(res_.get());
    world_->pool("Effect").AddTemplate("Effect/EFF_spark");
  }
  void TearDown() override {
    // The world goes first, while the Resources it points to still exists. With res_ declared
    // above world_, plain member destruction would keep the same order.
    world_.reset();
    std::filesystem::remove_all(dir_);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      world_->Step(1.f / 60);
      world_->EndFrame();
    }
  }
  std::filesystem::path dir_;
  std::unique_ptr<eng::Resources> res_;
  std::unique_ptr<eng::World> world_;
};

TEST_F(EffectsTest, SpawnPlacesTellsAndReusesInstances) {
  auto& pool = world_->pool("Effect");
  eng::Object* a = pool.Spawn("EFF_spark", {1, 2, 3}, eng::Quat(1, 0, 0, 0));
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(a->activeInHierarchy());
  EXPECT_EQ(a->position(), eng::Vec3(1, 2, 3));
  EXPECT_EQ(g_spawned, 1);
  EXPECT_TRUE(pool.IsSpawned(a));
  pool.Despawn(a);
  EXPECT_FALSE(a->activeInHierarchy());
  EXPECT_EQ(pool.spawnedCount(), 0u);
  EXPECT_EQ(pool.Spawn("EFF_spark", {0, 0, 0}, eng::Quat(1, 0, 0, 0)), a);  // the same object again
  // The count of 2 shows that OnSpawned is sent for a reused instance too, not just for a newly
  // built one.
  EXPECT_EQ(g_spawned, 2);
  EXPECT_EQ(pool.Spawn("EFF_nothing", {0, 0, 0}, eng::Quat(1, 0, 0, 0)), nullptr);
}

TEST_F(EffectsTest, AliveQueryCountsChildrenAndAutoDespawnWaitsForThem) {
  auto& pool = world_->pool("Effect");
  eng::Object* a = pool.Spawn("EFF_spark", {0, 0, 0}, eng::Quat(1, 0, 0, 0));
  auto* ps = a->GetComponent<eng::ParticleSystem>();
  EXPECT_EQ(ps->particles().size(), 5u);
  // The root's five particles live 0.5 s and Glow's one lives 1.0 s, so this stops between the
  // two. The 30 frames after it bring the total to 1.17 s, past both.
  Frames(40);  // 0.67 s: own particles gone, the child's still alive
  EXPECT_FALSE(ps->IsAliveSelf());
  EXPECT_TRUE(ps->IsAlive(true));
  EXPECT_TRUE(pool.IsSpawned(a));
  Frames(30);  // past a second: everything died, back in the pool
  EXPECT_FALSE(ps->IsAlive(true));
  EXPECT_FALSE(pool.IsSpawned(a));
}

TEST_F(EffectsTest, ParticlesFadeAndGrowOverTheirLife) {
  auto* o = world_->CreateObject("Emitter");
  // Switched off first, so that the new component is not enabled and only the particle made by
  // hand matters.
  o->SetActive(false);
  auto* ps = o->AddComponent<eng::ParticleSystem>();
  ps->m_StartSize = 1;
  ps->m_EndSize = 3;
  ps->m_Lifetime = 2;
  // The last number is 1.0 of a lifetime of 2, the halfway point, so the size is 1 + (3 - 1) * 0.5
  // = 2 and alpha is down to half.
  eng::ParticleSystem::Particle p{{0, 0, 0}, {0, 0, 0}, 1.0f};
  EXPECT_FLOAT_EQ(ps->SizeOf(p), 2);
  EXPECT_FLOAT_EQ(ps->ColorOf(p).a, 0.5f);
}

}  // namespace
