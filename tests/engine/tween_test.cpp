/*
 * Runs tweens in a real World with fixed frame times and checks values, callbacks and lifetimes.
 * Free functions create a tween, chained setters configure it, and World::Step moves it on, so a
 * test builds its tweens first and then plays frames. The fixture shares one world, one object and
 * a log in which callbacks leave their names in order. Where an exact value part of the way
 * through matters, the tween is set to Ease::Linear so that it can be worked out by hand.
 */
#include "engine/Tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Scene3D.h"
#include "engine/Ui.h"
#include "engine/World.h"

namespace {

using eng::Color;
using eng::Ease;
using eng::LoopType;
using eng::RotateMode;
using eng::Vec3;
namespace tween = eng::tween;

// Frame time that adds up exactly in binary, so "after 0.5 s" is exact.
constexpr float kDt = 1.f / 16;

class TweenTest : public ::testing::Test {
 protected:
  /// Plays `seconds` of frames (a multiple of kDt), freeing destroyed objects each frame.
  void Play(float seconds, float dt = kDt) {
    // Rounding keeps the frame count right when the division is slightly off; 0.5 s at 1/16 gives
    // 8 frames.
    const int frames = static_cast<int>(std::lround(seconds / dt));
    for (int i = 0; i < frames; ++i) {
      world.Step(dt);
      world.EndFrame();
    }
  }
  float X() const { return obj->localPosition().x; }

  eng::World world;
  // Its initialiser uses world, so world has to be declared above it.
  eng::Object* obj = world.CreateObject("obj");
  std::vector<std::string> log;
};

/// Smallest angle in degrees between two Euler readings of one axis.
float AngleGap(float a, float b) {
  // fmod drops whole turns, so -90 and 270 have a gap of 0. Of what remains the shorter way round
  // counts: 359 against 1 leaves 358, which becomes 2.
  const float d = std::fmod(std::fabs(a - b), 360.f);
  return std::min(d, 360.f - d);
}

/// Same orientation (q and -q are the same rotation).
bool SameOrientation(const eng::Quat& a, const eng::Quat& b) {
  // The dot product is the cosine of half the angle between the two, so this limit lets through a
  // difference of about half a degree.
  return std::fabs(std::fabs(glm::dot(glm::normalize(a), glm::normalize(b))) - 1.f) < 1e-5f;
}

TEST(Ease, CurvesHitTheirEndsAndMidpoints) {
  struct Case {
    Ease ease;
    float mid;
  };
  // The sine and cosine of 45 degrees, where the sine curves stand at half progress: InSine gives
  // 1 - s, about 0.293, and OutSine gives s, about 0.707.
  const float s = std::sqrt(0.5f);
  // Power curves can be checked by hand: InCubic is 0.5 cubed, 0.125, and OutCubic mirrors it at
  // 0.875. The InOut curves cross at 0.5, while OutBack is already past 1 there.
  const Case cases[] = {
      {Ease::Linear, 0.5f},     {Ease::InSine, 1 - s},       {Ease::OutSine, s},       {Ease::InOutSine, 0.5f},
      {Ease::InQuad, 0.25f},    {Ease::OutQuad, 0.75f},      {Ease::InOutQuad, 0.5f},  {Ease::InCubic, 0.125f},
      {Ease::OutCubic, 0.875f}, {Ease::InOutCubic, 0.5f},    {Ease::InQuart, 0.0625f}, {Ease::OutQuart, 0.9375f},
      {Ease::InOutExpo, 0.5f},  {Ease::OutBack, 1.0876975f}, {Ease::InOutBack, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    // The ends are compared exactly, without a tolerance, because a finished tween has to land on
    // its target and not close to it.
    EXPECT_EQ(eng::EaseValue(c.ease, 0), 0.f);
    EXPECT_EQ(eng::EaseValue(c.ease, 1), 1.f);
    EXPECT_NEAR(eng::EaseValue(c.ease, 0.5f), c.mid, 1e-5f);
    // Out of range progress is clamped rather than extrapolated.
    EXPECT_EQ(eng::EaseValue(c.ease, 1.5f), 1.f);
    EXPECT_EQ(eng::EaseValue(c.ease, -0.5f), 0.f);
  }
  EXPECT_GT(eng::EaseValue(Ease::OutBack, 0.8f), 1.f);  // overshoots before settling
}

TEST_F(TweenTest, DefaultEaseIsAheadOfLinearAndEndsExactly) {
  eng::Object* lin = world.CreateObject("lin");
  tween::LocalMove(obj, {1, 0, 0}, 1);
  tween::LocalMove(lin, {1, 0, 0}, 1).SetEase(Ease::Linear);
  Play(0.5f);
  EXPECT_FLOAT_EQ(lin->localPosition().x, 0.5f);
  // Linear would stand at 0.5 here, so the margin shows an ease that starts fast without tying the
  // test to one curve.
  EXPECT_GT(X(), 0.6f);
  Play(0.5f);
  EXPECT_EQ(obj->localPosition(), Vec3(1, 0, 0));
  EXPECT_EQ(lin->localPosition(), Vec3(1, 0, 0));
  // Finished tweens leave the world's list by themselves, even when nobody kept a handle.
  EXPECT_EQ(world.tweens().Count(), 0u);
}

TEST_F(TweenTest, CallbacksRunOnceInCompletionOrder) {
  eng::Object* other = world.CreateObject("other");
  // Created first but finishing last, at 0.5 s against 0.25 s, so the log shows that order follows
  // the end time and not creation.
  auto slow = tween::Scale(obj, 2, 0.5f).OnComplete([&] { log.push_back("slow"); });
  tween::Scale(other, 3, 0.25f).OnComplete([&] { log.push_back("fast"); });
  EXPECT_TRUE(slow.IsActive());
  Play(1);
  EXPECT_EQ(log, (std::vector<std::string>{"fast", "slow"}));
  EXPECT_EQ(obj->localScale(), Vec3(2));
  EXPECT_EQ(other->localScale(), Vec3(3));
  EXPECT_FALSE(slow.IsActive());
  slow.Kill(true);  // finished already: no second callback
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(TweenTest, ZeroDurationCompletesOnNextStep) {
  bool done = false;
  tween::LocalMove(obj, {4, 0, 0}, 0).OnComplete([&] { done = true; });
  // Even with no duration, creating the tween leaves the object alone; both the value and the
  // callback wait for the next Step.
  EXPECT_EQ(X(), 0.f);
  world.Step(kDt);
  EXPECT_EQ(X(), 4.f);
  EXPECT_TRUE(done);
}

TEST_F(TweenTest, DelayWaitsAndStartValueIsReadWhenItStarts) {
  auto h = tween::LocalMove(obj, {2, 0, 0}, 1).SetDelay(0.5f).SetEase(Ease::Linear);
  Play(0.25f);
  EXPECT_EQ(X(), 0.f);
  // A tween waiting out its delay already counts as playing.
  EXPECT_TRUE(h.IsPlaying());
  obj->SetLocalPosition({1, 0, 0});  // moved by someone else before the tween starts
  Play(0.75f);                       // 0.5 s into the tween
  // Halfway from 1 to 2. Had the start been read at creation, it would be halfway from 0 to 2,
  // which is 1.
  EXPECT_FLOAT_EQ(X(), 1.5f);
}

TEST_F(TweenTest, FromOverridesTheStartAndShowsAtOnce) {
  obj->SetLocalPosition({5, 0, 0});
  tween::LocalMove(obj, {2, 0, 0}, 1).SetEase(Ease::Linear).SetDelay(1).From(Vec3(0));
  // From writes its value immediately, although the delay has a full second to run; without it X
  // would still be 5.
  EXPECT_EQ(X(), 0.f);
  Play(1.5f);
  // 1.5 s less the 1 s delay is half the tween, so X is halfway from 0 to 2.
  EXPECT_FLOAT_EQ(X(), 1.f);
  EXPECT_THROW(tween::LocalMove(obj, {2, 0, 0}, 1).From(1.f), std::logic_error);  // wrong value type
}

TEST_F(TweenTest, LoopsRestartOrYoyo) {
  int done = 0;
  eng::Object* yo = world.CreateObject("yo");
  tween::LocalMove(obj, {1, 0, 0}, 1).SetEase(Ease::Linear).SetLoops(3, LoopType::Restart).OnComplete([&] { ++done; });
  tween::LocalMove(yo, {1, 0, 0}, 1).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
  Play(1.25f);
  // At 1.25 s both are a quarter into their second loop: Restart has begun again from 0, while
  // Yoyo is on its way back from 1.
  EXPECT_FLOAT_EQ(X(), 0.25f);
  EXPECT_FLOAT_EQ(yo->localPosition().x, 0.75f);
  Play(1.5f);
  EXPECT_EQ(yo->localPosition().x, 0.f);  // a yoyo with an even count ends at its start
  // At 2.75 s this is three quarters through the third and last loop. OnComplete belongs to the
  // whole run, not to each loop, so it has not been called yet.
  EXPECT_FLOAT_EQ(X(), 0.75f);
  EXPECT_EQ(done, 0);
  Play(0.25f);
  EXPECT_EQ(X(), 1.f);
  EXPECT_EQ(done, 1);

  // A count of -1 loops without end: 3 s is twelve loops of 0.25 s and the tween is still active,
  // so it has to be killed.
  auto endless = tween::Scale(obj, 2, 0.25f).SetLoops(-1);
  Play(3);
  EXPECT_TRUE(endless.IsActive());
  endless.Kill(true);  // ends the current loop
  EXPECT_EQ(obj->localScale(), Vec3(2));
}

TEST_F(TweenTest, SequencePlacesStepsOnItsTimeline) {
  eng::Object* b = world.CreateObject("b");
  eng::Object* c = world.CreateObject("c");
  float f = 0;
  auto seq = tween::Sequence(world);
  seq.Append(tween::LocalMove(obj, {1, 0, 0}, 1).SetEase(Ease::Linear))                    // 0 .. 1
      .Join(tween::Scale(b, 2, 0.5f).SetEase(Ease::Linear))                                // 0 .. 0.5
      .AppendInterval(0.5f)                                                                // 1 .. 1.5
      .AppendCallback([&] { log.push_back("callback"); })                                  // 1.5
      .Append(tween::LocalMove(c, {0, 1, 0}, 0.5f).SetEase(Ease::Linear).OnComplete([&] {  // 1.5 .. 2
        log.push_back("c");
      }))
      .Insert(0.25f, tween::To(
                         world, [&] { return f; }, [&](float v) { f = v; }, 1.f, 0.5f)
                         .SetEase(Ease::Linear))
      .OnComplete([&] { log.push_back("sequence"); });
  // Append and AppendInterval add up to 1 + 0.5 + 0.5. The joined and inserted steps lie within
  // that span and do not lengthen it.
  EXPECT_FLOAT_EQ(seq.Duration(), 2.f);
  EXPECT_EQ(world.tweens().Count(), 1u);  // the steps are not separate tweens

  Play(0.5f);
  EXPECT_FLOAT_EQ(X(), 0.5f);
  EXPECT_EQ(b->localScale(), Vec3(2));
  // Insert placed this step at 0.25 s on the timeline, whatever was appended before, so at 0.5 s
  // it is halfway through its 0.5 s.
  EXPECT_FLOAT_EQ(f, 0.5f);
  Play(0.75f);  // 1.25: in the interval
  EXPECT_EQ(X(), 1.f);
  EXPECT_TRUE(log.empty());
  c->SetLocalPosition({0, -1, 0});  // the last step reads its start when reached
  Play(0.25f);
  EXPECT_EQ(log, std::vector<std::string>{"callback"});
  Play(0.25f);
  // 1.75 s is halfway through the last step, from -1 to 1. A start read while building would have
  // been 0, giving 0.5.
  EXPECT_FLOAT_EQ(c->localPosition().y, 0.f);
  Play(0.25f);
  // The step's own callback comes before that of the sequence that contains it.
  EXPECT_EQ(log, (std::vector<std::string>{"callback", "c", "sequence"}));
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, SequenceLoopsFromTheStartValues) {
  int calls = 0;
  int done = 0;
  tween::Sequence(world)
      .Append(tween::LocalMove(obj, {1, 0, 0}, 1).SetEase(Ease::Linear))
      .AppendCallback([&] { ++calls; })
      .SetLoops(2)
      .OnComplete([&] { ++done; });
  Play(1.25f);
  // The second loop starts from the 0 recorded in the first. If it read the start again it would
  // run from 1 to 1 and X would stay at 1.
  EXPECT_FLOAT_EQ(X(), 0.25f);
  EXPECT_EQ(calls, 1);
  Play(1);
  EXPECT_EQ(X(), 1.f);
  // Callback steps run once in each loop, whereas OnComplete runs once after the last.
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, KillWithoutCompletingLeavesTheValue) {
  bool done = false;
  auto h = tween::LocalMove(obj, {1, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { done = true; });
  Play(0.5f);
  h.Kill();
  h.Kill();  // harmless twice
  Play(1);
  // Still the value at the moment of the kill, although a further second has been played.
  EXPECT_FLOAT_EQ(X(), 0.5f);
  EXPECT_FALSE(done);
  EXPECT_FALSE(h.IsActive());
  EXPECT_EQ(world.tweens().Count(), 0u);
  eng::TweenHandle().Kill(true);  // an empty handle too
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEnd) {
  int done = 0;
  auto h = tween::LocalMove(obj, {1, 0, 0}, 1).OnComplete([&] { ++done; });
  Play(0.25f);
  h.Kill(true);
  // The first call has already completed the tween, so this one must not run the callback again.
  h.Kill(true);
  EXPECT_EQ(X(), 1.f);
  EXPECT_EQ(done, 1);

  // A whole sequence: every remaining step runs, in order.
  eng::Object* b = world.CreateObject("b");
  auto seq = tween::Sequence(world)
                 .Append(tween::LocalMove(obj, {3, 0, 0}, 1))
                 .AppendCallback([&] { log.push_back("callback"); })
                 .Append(tween::Scale(b, 2, 1))
                 .OnComplete([&] { log.push_back("sequence"); });
  // Stops halfway through the first step, so Kill(true) has to finish that one and also play the
  // callback and the scale, neither of which has been reached.
  Play(0.5f);
  seq.Kill(true);
  EXPECT_EQ(X(), 3.f);
  EXPECT_EQ(b->localScale(), Vec3(2));
  EXPECT_EQ(log, (std::vector<std::string>{"callback", "sequence"}));
}

TEST_F(TweenTest, CallbacksMayKillAndCreateTweensDuringStep) {
  eng::Object* b = world.CreateObject("b");
  // Both handles are declared before the lambda that captures them by reference. They are filled
  // in time because the callback cannot run until the first Step.
  eng::TweenHandle later;
  eng::TweenHandle self;
  bool laterDone = false;
  self = tween::LocalMove(obj, {1, 0, 0}, 0.25f).OnComplete([&] {
    self.Kill(true);  // its own handle, inside its own callback
    later.Kill();     // a tween further down the list, in the same step
    tween::Scale(b, 2, 0).OnComplete([&] { log.push_back("created"); });
  });
  // Due to end in the same step as self but created after it, so self's callback gets to kill it
  // before it can complete.
  later = tween::LocalMove(b, {5, 0, 0}, 0.25f).OnComplete([&] { laterDone = true; });
  Play(0.25f);
  EXPECT_FALSE(laterDone);
  EXPECT_TRUE(log.empty());  // made during the step: runs on the next one
  Play(kDt);
  EXPECT_EQ(log, std::vector<std::string>{"created"});
  EXPECT_EQ(world.tweens().Count(), 0u);
}

TEST_F(TweenTest, DestroyedTargetKillsSilently) {
  bool done = false;
  auto h = tween::LocalMove(obj, {1, 0, 0}, 1).OnComplete([&] { done = true; });
  eng::Object* b = world.CreateObject("b");
  float seqValue = 0;
  auto seq = tween::Sequence(world)
                 .Append(tween::Scale(b, 2, 0.5f))
                 .Append(tween::To(
                     world, [&] { return seqValue; }, [&](float v) { seqValue = v; }, 1.f, 0.5f))
                 .OnComplete([&] { log.push_back("sequence"); });
  Play(0.25f);
  world.Destroy(obj);
  world.Destroy(b);
  // The handle goes inactive as soon as the target is destroyed, before a frame has freed the
  // object.
  EXPECT_FALSE(h.IsActive());
  Play(2);  // frames free the objects; nothing may touch them (ASan)
  EXPECT_FALSE(done);
  // The sequence skips the dead step and goes on.
  EXPECT_EQ(seqValue, 1.f);
  EXPECT_EQ(log, std::vector<std::string>{"sequence"});
  EXPECT_EQ(world.tweens().Count(), 0u);
}

TEST_F(TweenTest, DestroyedOwnerKillsSilently) {
  struct Holder : eng::Component {
    float value = 0;
  };
  eng::Object* ownerObj = world.CreateObject("owner");
  auto* owner = ownerObj->AddComponent<Holder>();
  bool done = false;
  int sets = 0;
  // The tween gets only closures here and cannot tell that they use owner. SetOwner ties the two
  // together; without it the setter would write through a dangling pointer once the owner is
  // freed.
  tween::To(
      world, [owner] { return owner->value; },
      [owner, &sets](float v) {
        owner->value = v;
        ++sets;
      },
      1.f, 1)
      .SetOwner(owner)
      .OnComplete([&] { done = true; });
  // SetLink ties the tween to an object other than its target: obj stays alive, yet the tween ends
  // with ownerObj.
  auto linked = tween::Scale(obj, 2, 1).SetLink(ownerObj);
  Play(0.5f);
  const int setsBefore = sets;
  world.Destroy(ownerObj);
  Play(1);
  EXPECT_EQ(sets, setsBefore);
  EXPECT_FALSE(done);
  EXPECT_FALSE(linked.IsActive());
  EXPECT_EQ(world.tweens().Count(), 0u);
}

TEST_F(TweenTest, KillAllOnATarget) {
  eng::Object* b = world.CreateObject("b");
  tween::LocalMove(obj, {1, 0, 0}, 1);
  tween::Scale(obj, 2, 1);
  auto other = tween::LocalMove(b, {1, 0, 0}, 1);
  world.tweens().KillAll(obj);
  EXPECT_EQ(world.tweens().Count(), 1u);
  Play(1);
  // KillAll drops both tweens of obj without completing them, so it stays where it was while the
  // tween on b runs to its end.
  EXPECT_EQ(X(), 0.f);
  EXPECT_EQ(b->localPosition().x, 1.f);
}

TEST_F(TweenTest, FullTurnBeyond360) {
  // FastBeyond360 takes the angle as given, a full negative turn. By the short way -360 equals the
  // start and nothing would move.
  tween::LocalRotate(obj, {0, 0, -360}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
  Play(0.25f);
  // A quarter of -360 is -90, which AngleGap treats as equal to 270.
  EXPECT_LT(AngleGap(obj->localEulerAngles().z, 270), 0.01f);  // the negative way round
  Play(0.25f);
  EXPECT_LT(AngleGap(obj->localEulerAngles().z, 180), 0.01f);
  Play(0.5f);
  // A full turn can end on the negated identity quaternion, which SameOrientation accepts.
  EXPECT_TRUE(SameOrientation(obj->localRotation(), eng::Quat(1, 0, 0, 0)));
}

TEST_F(TweenTest, FastRotationTakesTheShortWay) {
  obj->SetLocalEulerAngles({0, 350, 0});
  tween::LocalRotate(obj, {0, 10, 0}, 1).SetEase(Ease::Linear);
  Play(0.25f);
  // From 350 to 10 is 20 degrees forward through 0, so a quarter of it is 355. The long way back
  // would give 265.
  EXPECT_LT(AngleGap(obj->localEulerAngles().y, 355), 0.01f);
  Play(0.25f);
  EXPECT_LT(AngleGap(obj->localEulerAngles().y, 0), 0.01f);
  Play(0.5f);
  EXPECT_TRUE(SameOrientation(obj->localRotation(), eng::QuatFromEuler({0, 10, 0})));
}

TEST_F(TweenTest, WorldRotationUnderATurnedParent) {
  eng::Object* parent = world.CreateObject("parent");
  parent->SetLocalEulerAngles({0, 90, 0});
  eng::Object* child = world.CreateObject("child", parent);
  tween::Rotate(child, {0, 0, 0}, 0.5f);
  Play(0.5f);
  EXPECT_TRUE(SameOrientation(child->rotation(), eng::Quat(1, 0, 0, 0)));
  // Rotate aims at a world rotation, so the child's local one must cancel the parent's 90 degrees.
  EXPECT_TRUE(SameOrientation(child->localRotation(), eng::QuatFromEuler({0, -90, 0})));
}

TEST_F(TweenTest, PunchReturnsToStart) {
  struct Case {
    float punch, duration;
    int vibrato;
    float elasticity;
    bool dipsBelow;
  };
  const Case cases[] = {
      {0.5f, 0.2f, 1, 0, false},  // the game's button punches: once up and back
      {0.2f, 0.1f, 1, 0, false},
      {0.5f, 1.f, 10, 0, false},  // many swings, none below the start
      {0.5f, 1.f, 10, 1, true},
  };
  const Vec3 start(2, 2, 2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.duration * 1000 + static_cast<float>(c.vibrato));
    obj->SetLocalScale(start);
    tween::PunchScale(obj, Vec3(c.punch), c.duration, c.vibrato, c.elasticity);
    float high = start.x, low = start.x;
    // Steps this fine pass close enough to the highest point of a swing for the 0.01 tolerance
    // below.
    const float dt = 1.f / 1024;
    for (int i = 0; i < static_cast<int>(std::lround(c.duration / dt)); ++i) {
      world.Step(dt);
      EXPECT_EQ(obj->localScale().x, obj->localScale().z);
      high = std::max(high, obj->localScale().x);
      low = std::min(low, obj->localScale().x);
    }
    // One more step covers durations that the frame count rounds down: 0.1 s is 102.4 steps, and
    // 102 of them stop just short of the end.
    world.Step(dt);
    EXPECT_EQ(obj->localScale(), start);
    // The first swing reaches the full punch even with elasticity 0; elasticity decides only
    // whether the way back passes below the start.
    EXPECT_NEAR(high, start.x + c.punch, 0.01f);
    if (c.dipsBelow) {
      EXPECT_LT(low, start.x - 0.1f);
    } else {
      EXPECT_GE(low, start.x);
    }
  }
}

TEST_F(TweenTest, ColoursOfImageAndMaterial) {
  auto* image = obj->AddComponent<eng::Image>();
  auto* mesh = obj->AddComponent<eng::MeshRenderer>();
  image->m_Color = {1, 1, 1, 1};
  tween::ColorTo(image, {0, 0, 1, 0}, 1).SetEase(Ease::Linear);
  tween::MaterialColor(mesh, "_EmissionColor", {1, 0.5f, 0, 1}, 1).SetEase(Ease::Linear);
  // A property the material does not have gives an inactive handle instead of an error, and
  // nothing is animated.
  EXPECT_FALSE(tween::MaterialColor(mesh, "_Glow", {1, 1, 1, 1}, 1).IsActive());
  Play(0.5f);
  // Halves and quarters are exact in binary, so these colours can be compared without a tolerance.
  EXPECT_EQ(image->m_Color, (Color{0.5f, 0.5f, 1, 0.5f}));
  EXPECT_EQ(mesh->material().GetColor("_EmissionColor"), (Color{0.5f, 0.25f, 0, 1}));
  Play(0.5f);
  EXPECT_EQ(image->m_Color, (Color{0, 0, 1, 0}));
  EXPECT_EQ(mesh->material().GetColor("_EmissionColor"), (Color{1, 0.5f, 0, 1}));
  EXPECT_EQ(mesh->material().GetColor("_Color"), (Color{1, 1, 1, 1}));  // the other property is untouched
}

TEST_F(TweenTest, FloatsThroughSetters) {
  auto* camera = obj->AddComponent<eng::Camera>();
  float timer = 10;
  tween::FieldOfView(camera, 30, 1).SetEase(Ease::Linear);
  tween::To(
      world, [&] { return timer; }, [&](float v) { timer = v; }, 0.f, 2)
      .SetEase(Ease::Linear);
  Play(1);
  EXPECT_EQ(camera->m_FieldOfView, 30.f);
  // To takes its start from the getter, so timer runs from 10 to 0 over 2 s and stands at 5 after
  // one.
  EXPECT_FLOAT_EQ(timer, 5.f);
}

}  // namespace
