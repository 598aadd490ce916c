/*
 * Pins down the order in which the world runs component callbacks, sequences, timers and tweens.
 * Probe writes a line to g_log from most of its callbacks, and tests compare that log with the
 * order they expect, often clearing it first to drop the set-up lines. Time moves only through
 * Frame, one Step and one EndFrame of 1/60 s by default, so waits can be counted in frames.
 */
#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Scheduler.h"
#include "engine/Tween.h"
#include "engine/World.h"

namespace {

std::vector<std::string> g_log;

class Probe : public eng::Component {
  ENG_COMPONENT(Probe, eng::Component)
 public:
  std::string name = "p";
  void OnCreate() override { g_log.push_back(name + ".create"); }
  void OnEnable() override { g_log.push_back(name + ".enable"); }
  void OnDisable() override { g_log.push_back(name + ".disable"); }
  void Start() override { g_log.push_back(name + ".start"); }
  void Update(float) override { g_log.push_back(name + ".update"); }
  // Counted and not logged, so the exact log comparisons do not depend on how many fixed steps
  // fall into a frame.
  void FixedUpdate(float) override { ++fixedSteps; }
  int fixedSteps = 0;
  void OnDestroy() override { g_log.push_back(name + ".destroy"); }

  eng::Task Steps() {
    g_log.push_back("seq.0");
    co_await eng::Seconds(0.5f);
    g_log.push_back("seq.1");
    co_await eng::NextFrame();
    g_log.push_back("seq.2");
    co_await Inner();
    g_log.push_back("seq.4");
  }
  eng::Task Inner() {
    co_await eng::Seconds(0.1f);
    g_log.push_back("seq.3");
  }
};

}  // namespace

const eng::TypeInfo& Probe::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<Probe>("Probe");
  return t;
}

namespace {

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { g_log.clear(); }
  void Frame(float dt = 1.f / 60) {
    world_.Step(dt);
    world_.EndFrame();
  }
  eng::World world_;
};

TEST_F(LifecycleTest, StartRunsAfterTheCreatingCallReturnsAndBeforeTheFirstUpdate) {
  auto* o = world_.CreateObject("A");
  auto* p = o->AddComponent<Probe>();
  // Update is opt-in: without this the probe would log its start and nothing more.
  p->SetTicking(true);
  EXPECT_EQ(g_log, (std::vector<std::string>{"p.create", "p.enable"}));
  Frame();
  EXPECT_EQ(g_log, (std::vector<std::string>{"p.create", "p.enable", "p.start", "p.update"}));
}

TEST_F(LifecycleTest, HierarchyActivityDrivesEnableAndDisable) {
  auto* parent = world_.CreateObject("P");
  auto* child = world_.CreateObject("C", parent);
  child->AddComponent<Probe>()->name = "c";
  Frame();
  g_log.clear();
  parent->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
  child->SetActive(false);  // already inactive in hierarchy: no second disable
  parent->SetActive(true);  // child itself still off
  child->SetActive(true);
  EXPECT_EQ(g_log, (std::vector<std::string>{"c.disable", "c.enable"}));
}

TEST_F(LifecycleTest, ActivityFollowsMovesBetweenParentsAndDestruction) {
  auto* on = world_.CreateObject("On");
  auto* off = world_.CreateObject("Off");
  off->SetActive(false);
  auto* mover = world_.CreateObject("Mover", on);
  auto* grandchild = world_.CreateObject("G", mover);
  grandchild->AddComponent<Probe>()->name = "g";
  Frame();
  g_log.clear();
  // Activity depends on the ancestors as well, so the grandchild logs a line for this move and for
  // the next, though its own flag is never touched.
  mover->SetParent(off);
  EXPECT_FALSE(grandchild->activeInHierarchy());
  auto* born = world_.CreateObject("Born", mover);  // created under an inactive branch
  EXPECT_FALSE(born->activeInHierarchy());
  mover->SetParent(nullptr);  // a root again
  EXPECT_TRUE(grandchild->activeInHierarchy());
  EXPECT_TRUE(born->activeInHierarchy());
  world_.Destroy(mover);
  // No frame has run since Destroy, and the object can still be read: it has left the world but
  // its memory is still there.
  EXPECT_FALSE(grandchild->activeInHierarchy());
  EXPECT_EQ(g_log, (std::vector<std::string>{"g.disable", "g.enable", "g.disable", "g.destroy"}));
}

TEST_F(LifecycleTest, ComponentOnInactiveObjectStartsWhenFirstEnabled) {
  auto* o = world_.CreateObject("A");
  o->SetActive(false);
  o->AddComponent<Probe>();
  // A frame neither enables nor starts a component on an inactive object; its start is held back
  // until a frame after it is first enabled.
  Frame();
  EXPECT_EQ(g_log, (std::vector<std::string>{"p.create"}));
  o->SetActive(true);
  Frame();
  EXPECT_EQ(g_log, (std::vector<std::string>{"p.create", "p.enable", "p.start"}));
}

TEST_F(LifecycleTest, SequenceWaitsOnFrameTimeAndNests) {
  auto* p = world_.CreateObject("A")->AddComponent<Probe>();
  g_log.clear();
  p->StartSequence(p->Steps());
  EXPECT_EQ(g_log, (std::vector<std::string>{"seq.0"}));  // runs at once to its first wait
  for (int i = 0; i < 29; ++i) Frame();                      // 29/60 s < 0.5 s
  // The sequence has logged nothing since seq.0; the probe's own start came in the first of those
  // frames.
  EXPECT_EQ(g_log.back(), "p.start");
  Frame();
  EXPECT_EQ(g_log.back(), "seq.1");
  Frame();
  EXPECT_EQ(g_log.back(), "seq.2");
  // The nested wait of 0.1 s is 6 frames. seq.3 and seq.4 come in the same frame, because Steps
  // goes on as soon as Inner ends.
  for (int i = 0; i < 6; ++i) Frame();
  EXPECT_EQ(g_log.back(), "seq.4");
  EXPECT_EQ(world_.scheduler().size(), 0u);
}

TEST_F(LifecycleTest, DestroyDropsSequencesWithTheirRemainingSteps) {
  auto* o = world_.CreateObject("A");
  auto* p = o->AddComponent<Probe>();
  bool ran = false;
  p->Invoke(0.1f, [&] { ran = true; });
  p->StartSequence(p->Steps());
  Frame();
  world_.Destroy(o);
  // 120 frames are 2 s, well past the 0.1 s call and the 0.5 s wait, so anything left over would
  // have run by then.
  for (int i = 0; i < 120; ++i) Frame();
  EXPECT_FALSE(ran);
  EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "seq.1"), 0);
  EXPECT_EQ(world_.scheduler().size(), 0u);
}

TEST_F(LifecycleTest, DestroyRunsDisableAndDestroyOnTheWholeSubtree) {
  auto* parent = world_.CreateObject("P");
  parent->AddComponent<Probe>()->name = "p";
  world_.CreateObject("C", parent)->AddComponent<Probe>()->name = "c";
  Frame();
  g_log.clear();
  eng::ObjectRef ref(parent);
  world_.Destroy(parent);
  EXPECT_FALSE(ref);
  EXPECT_EQ(world_.rootCount(), 0u);
  // A child is torn down completely before its parent.
  EXPECT_EQ(g_log, (std::vector<std::string>{"c.disable", "c.destroy", "p.disable", "p.destroy"}));
}

TEST_F(LifecycleTest, ObjectsCreatedDuringAFrameStartBeforeTheNextOne) {
  auto* o = world_.CreateObject("A");
  auto* p = o->AddComponent<Probe>();
  Frame();
  g_log.clear();
  p->Invoke(0, [&] { world_.CreateObject("B")->AddComponent<Probe>()->name = "b"; });
  Frame();  // the invoke runs here, and b starts at the end of this frame
  // (The label is set after AddComponent returned, so creation still logs the default.)
  EXPECT_EQ(g_log, (std::vector<std::string>{"p.create", "p.enable", "b.start"}));
}

TEST_F(LifecycleTest, FindByPathAndWorldPose) {
  auto* root = world_.CreateObject("Root");
  auto* panel = world_.CreateObject("Panel", root);
  auto* title = world_.CreateObject("TitleUIObj", panel);
  EXPECT_EQ(root->Find("Panel/TitleUIObj"), title);
  EXPECT_EQ(root->Find("Panel/Missing"), nullptr);
  EXPECT_EQ(world_.FindPath("/Root/Panel"), panel);
  root->SetLocalPosition({1, 2, 3});
  root->SetLocalEulerAngles({0, 90, 0});
  // The quarter turn about y takes the panel's local z axis to world x, so (0, 0, 1) becomes (1,
  // 0, 0). With the root at (1, 2, 3) the panel ends up at (2, 2, 3).
  panel->SetLocalPosition({0, 0, 1});
  const eng::Vec3 p = panel->position();
  EXPECT_NEAR(p.x, 2, 1e-5);
  EXPECT_NEAR(p.y, 2, 1e-5);
  EXPECT_NEAR(p.z, 3, 1e-5);
  // A world rotation of none means the local one must undo the root's 90 degrees: -90, which reads
  // back as 270.
  title->SetRotation(eng::QuatFromEuler({0, 0, 0}));
  EXPECT_NEAR(title->eulerAngles().y, 0, 1e-3);
  EXPECT_NEAR(title->localEulerAngles().y, 270, 1e-3);
}

TEST_F(LifecycleTest, EulerHelpersWrapIntoZeroTo360) {
  struct Case {
    eng::Vec3 in, out;
  };
  // Angles outside the range come back by whole turns: -90 + 360 is 270, 450 - 360 is 90 and -30 +
  // 360 is 330.
  const Case cases[] = {{{0, -90, 0}, {0, 270, 0}}, {{10, 20, 30}, {10, 20, 30}}, {{0, 450, 0}, {0, 90, 0}},
                        {{-30, 0, 0}, {330, 0, 0}}};
  for (const auto& c : cases) {
    const eng::Vec3 e = eng::EulerFromQuat(eng::QuatFromEuler(c.in));
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(e[i], c.out[i], 1e-3) << i;
  }
}

TEST_F(LifecycleTest, HandOffRunsPostedCallbacksAtTheNextFrame) {
  int ran = 0;
  std::thread t([&] { world_.mainThread().Post([&] { ++ran; }); });
  // Joined before ran is read, so the 0 shows that Post only queues the callback; the increment
  // waits for Frame.
  t.join();
  EXPECT_EQ(ran, 0);
  Frame();
  EXPECT_EQ(ran, 1);
}

TEST_F(LifecycleTest, PausedGameTimeFreezesEverythingTimedAndItCarriesOnWhereItWas) {
  auto* p = world_.CreateObject("A")->AddComponent<Probe>();
  p->SetTicking(true);
  Frame();
  p->StartSequence(p->Steps());  // its first wait ends 0.5 s from now
  bool invoked = false;
  p->Invoke(0.3f, [&] { invoked = true; });
  eng::tween::LocalMove(&p->object(), {6, 0, 0}, 1.f).SetEase(eng::Ease::Linear);
  for (int i = 0; i < 15; ++i) Frame();  // 0.25 s in, 0.25 s of the wait left
  const double before = world_.clock().time;
  // A quarter of the one-second move to 6 is done, so x is about 1.5.
  const float x = p->object().localPosition().x;
  const int fixed = p->fixedSteps;
  g_log.clear();

  world_.SetGameTimePaused(true);
  int handedOff = 0;
  world_.mainThread().Post([&] { ++handedOff; });
  world_.CreateObject("B")->AddComponent<Probe>();
  for (int i = 0; i < 120; ++i) Frame();
  EXPECT_EQ(world_.clock().time, before);
  EXPECT_EQ(world_.clock().deltaTime, 0.f);
  // Game time and unscaled time ran together until the pause, so the difference is just the 120
  // paused frames, 2 s.
  EXPECT_NEAR(world_.clock().unscaledTime - before, 2.0, 1e-6);
  EXPECT_EQ(p->object().localPosition().x, x);
  EXPECT_EQ(p->fixedSteps, fixed);
  EXPECT_FALSE(invoked);
  // Hand-offs and starts are not time: they still run; the ticking probe logs no update.
  EXPECT_EQ(handedOff, 1);
  EXPECT_EQ(g_log, (std::vector<std::string>{"p.create", "p.enable", "p.start"}));

  world_.SetGameTimePaused(false);
  // 15 frames before the pause and 14 after it are 0.483 s: past the 0.3 s call, short of the 0.5
  // s wait. The next frame completes 0.5 s, where the move stands at 6 * 0.5 = 3.
  for (int i = 0; i < 14; ++i) Frame();
  EXPECT_TRUE(invoked);
  EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "seq.1"), 0);  // one frame short of its end
  Frame();
  EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "seq.1"), 1);
  EXPECT_NEAR(p->object().localPosition().x, 3.f, 1e-3);  // half way, as without the pause
  EXPECT_GT(p->fixedSteps, fixed);
}

}  // namespace
