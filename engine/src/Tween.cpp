/*
 * Animates values over time: a node holds a getter, a setter, an end value and its timing, and is
 * driven once per Step. Factories build a node, add it to the world's Tweens list and return a
 * handle, whose setters change the node while it is not over. Step adds the frame time to each
 * top-level node and calls Drive, which waits out the delay, reads the start value, renders and
 * runs the completion callback. A sequence is itself a node that drives its children from its own
 * clock, so children are skipped in the list. Callbacks may kill or create tweens at nearly any
 * point, so the code sets flags, checks them after each call out, and frees nodes later in Sweep.
 */
#include "engine/Tween.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <type_traits>
#include <variant>

#include "engine/Assert.h"
#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Scene3D.h"
#include "engine/Ui.h"
#include "engine/World.h"

namespace eng {

// ---------------------------------------------------------------------------
// Eases
// ---------------------------------------------------------------------------

namespace {
constexpr float kPi = glm::pi<float>();
constexpr float kBack = 1.70158f;

// Four arcs of one parabola, each touching 1 where it meets the next. This works because n equals
// d * d: at t = 1/d the first arc gives n / (d * d) = 1, and the second, half as wide, drops by
// 0.25 from 1 to 0.75 at its middle. Changing n or d alone opens gaps between the arcs.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}
}  // namespace

// Maps progress 0..1 to eased progress. Back and elastic curves leave 0..1 on the way, so callers
// must accept values outside it. The first test is written as a negation so that NaN also gives 0.
float EaseValue(Ease ease, float t) {
  // Exact ends whatever the curve's rounding, so finished tweens land on their values.
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  const float u = 1 - t;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return (1 - std::cos(t * kPi)) / 2;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1 - u * u;
    case Ease::InOutQuad:
      // Both halves meet at 0.5: just below it 2 * 0.25 = 0.5, and from it on 1 - 2 * 0.25 = 0.5.
      // The cubic and quartic forms use 4 and 8 for the same reason.
      return t < 0.5f ? 2 * t * t : 1 - 2 * u * u;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return 1 - u * u * u;
    case Ease::InOutCubic:
      return t < 0.5f ? 4 * t * t * t : 1 - 4 * u * u * u;
    case Ease::InQuart:
      return t * t * t * t;
    case Ease::OutQuart:
      return 1 - u * u * u * u;
    case Ease::InOutQuart:
      return t < 0.5f ? 8 * t * t * t * t : 1 - 8 * u * u * u * u;
    case Ease::InExpo:
      // Does not reach 0 by itself: near t = 0 it gives 2^-10, about 0.001. The early returns
      // above supply the exact ends.
      return std::pow(2.f, 10 * t - 10);
    case Ease::OutExpo:
      return 1 - std::pow(2.f, -10 * t);
    case Ease::InOutExpo:
      return t < 0.5f ? std::pow(2.f, 20 * t - 10) / 2 : (2 - std::pow(2.f, 10 - 20 * t)) / 2;
    case Ease::InBack:
      // Dips below 0 before rising: at t = 0.5 it gives about 0.338 - 0.425 = -0.088.
      return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::OutBack:
      return 1 - ((kBack + 1) * u * u * u - kBack * u * u);
    case Ease::InOutBack: {
      constexpr float c = kBack * 1.525f;
      const float s = 2 * t;
      if (s < 1) return s * s * ((c + 1) * s - c) / 2;
      const float r = s - 2;
      return (r * r * ((c + 1) * r + c) + 2) / 2;
    }
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::OutElastic:
      // At t = 1 the formula alone would give about 1.0005, which the early return for t >= 1
      // replaces with 1.
      return std::pow(2.f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
  }
  // Reached only by an Ease value without a case above; it plays as linear.
  return t;
}

// ---------------------------------------------------------------------------
// Nodes
// ---------------------------------------------------------------------------

namespace detail {

using FromValue = std::variant<float, Vec2, Vec3, Color>;

/// One tween or sequence. Killing only sets flags: memory goes when the last owner
/// (the Tweens list, or the parent sequence) lets go, never while it is being driven.
struct TweenNode {
  virtual ~TweenNode() = default;

  // Settings.
  float duration = 0;
  // Seconds to wait before the start value is read. It is waited out once, not before each loop.
  float delay = 0;
  Ease ease = kDefaultEase;
  // Total number of plays: -1 for endless, otherwise at least 1, as SetLoops enforces.
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  std::function<void()> onComplete;
  // The object being changed. KillAll(target) matches on this one, not on link.
  ObjectRef target;
  ObjectRef link;
  // Tells "no target was given" from "the target is gone", since the reference tests false in both
  // cases. Without it, Alive() would end tweens that have no target.
  bool hasTarget = false;
  bool hasLink = false;

  // State.
  TweenNode* parent = nullptr;  // the sequence that drives it; it owns this node
  // Seconds since creation (or since its place in the sequence), delay included. A double
  // so that endless loops keep frame accuracy over a long session.
  double elapsed = 0;
  bool started = false;   // delay over, start value read
  bool hasStart = false;  // start value known (read once, or given by From)
  // Tested by Tweens::Step and not by Drive, so it holds back a top-level node, while a sequence
  // moves its children by its own clock.
  bool paused = false;
  bool killed = false;
  bool finished = false;
  bool busy = false;  // being driven: a Kill(true) now is finished by the driver
  // A Kill(true) that arrived while the node was busy. Drive clears it and completes the node once
  // Render has returned.
  bool pendingComplete = false;

  bool Over() const { return killed || finished; }
  bool Alive() const { return (!hasTarget || target) && (!hasLink || link); }
  bool Endless() const { return loops < 0; }

  /// Reads the start value from the target.
  virtual void Capture() {}
  /// Shows the state at `t` seconds past the delay; `end` means the end of the loop `t` closes.
  virtual void Render(double t, bool end) = 0;
  /// Shows the start value again (a sequence restarting).
  virtual void Rewind() {}
  /// Forgets the play state so that the parent sequence can play it again.
  virtual void ResetPlay() {
    // killed and hasStart are left alone: a killed child stays out of later loops, and a replay
    // begins from the start value that was read the first time.
    elapsed = 0;
    started = false;
    finished = false;
    pendingComplete = false;
  }
  // The default refuses, so From on a sequence or a punch fails the assertion in SetFromValue.
  virtual bool SetFrom(const FromValue&, bool /*setNow*/) { return false; }
  virtual bool IsSequence() const { return false; }
};

namespace {

/// Index of the loop at `t`; for `end`, the loop that ends exactly at `t`.
int LoopAt(const TweenNode& n, double t, bool end) {
  // No time to divide by: a finite tween is taken to be in its last loop, which decides the end at
  // which a Yoyo one lands.
  if (n.duration <= 0) return n.Endless() ? 0 : std::max(0, n.loops - 1);
  const double x = t / n.duration;
  // A time on a boundary belongs to two loops, and `end` picks the one that closes. With duration
  // 2 and 3 loops, t = 4 gives loop 2 normally but loop 1 for `end`. Rounding first absorbs small
  // errors in the division.
  double loop = end ? std::round(x) - 1 : std::floor(x);
  if (!n.Endless()) loop = std::min(loop, static_cast<double>(n.loops - 1));
  // The upper bound keeps the conversion to int in range for endless tweens.
  return static_cast<int>(std::clamp(loop, 0.0, 1e9));
}

void RunComplete(TweenNode& n) {
  // Set before the callback, so that a Kill on this tween from inside it does nothing and its
  // handle already reads as inactive.
  n.finished = true;
  if (!n.onComplete) return;
  // A copy: the callback may replace the tween's own callback while it runs.
  const std::function<void()> cb = n.onComplete;
  cb();
}

/// A tween whose value follows one progress number 0..1 per loop.
struct ProgressNode : TweenNode {
  /// Shows the value at raw (un-eased) progress p of a loop.
  virtual void Apply(float p) = 0;

  void Render(double t, bool end) override {
    // Example: a Yoyo tween of 2 s at t = 3 is in loop 1 with p = 0.5. Closing that loop at t = 4
    // gives p = 1, mirrored to 0, so an even number of Yoyo loops ends on the start value.
    const int loop = LoopAt(*this, t, end);
    float p = 1;
    if (!end && duration > 0)
      p = std::clamp(static_cast<float>((t - loop * static_cast<double>(duration)) / duration), 0.f, 1.f);
    // Mirrors the raw progress before easing, so the way back retraces the same curve in reverse.
    if (loopType == LoopType::Yoyo && loop % 2 == 1) p = 1 - p;
    Apply(p);
  }
  void Rewind() override {
    // Before a start value is known, `from` is only a default, and applying it would write that
    // default to the target.
    if (hasStart) Apply(0);
  }
};

// The factor is not clamped: back and elastic eases rely on values below 0 or above 1 to
// overshoot.
inline float Mix(float a, float b, float e) { return a + (b - a) * e; }
inline Vec2 Mix(const Vec2& a, const Vec2& b, float e) { return a + (b - a) * e; }
inline Vec3 Mix(const Vec3& a, const Vec3& b, float e) { return a + (b - a) * e; }
inline Color Mix(const Color& a, const Color& b, float e) { return Lerp(a, b, e); }
// Takes the shorter arc between the two rotations. Full turns need RotateMode::FastBeyond360,
// which mixes Euler angles instead.
inline Quat Mix(const Quat& a, const Quat& b, float e) { return glm::slerp(a, b, e); }

/// A value read at start and eased towards `to`.
template <typename T>
struct ValueNode : ProgressNode {
  std::function<T()> get;
  std::function<void(const T&)> set;
  T from{};
  T to{};

  void Capture() override { from = get(); }
  // At the end `to` itself is written, since a + (b - a) can miss b by a rounding error.
  void Apply(float p) override { set(p >= 1 ? to : Mix(from, to, EaseValue(ease, p))); }
  bool SetFrom(const FromValue& v, bool setNow) override {
    if constexpr (std::is_same_v<T, Quat>) {
      // Rotations are given as Euler degrees.
      const Vec3* euler = std::get_if<Vec3>(&v);
      if (!euler) return false;
      from = QuatFromEuler(*euler);
    } else {
      // The variant must hold exactly T: a float given to a Vec3 tween is refused, not spread over
      // the components.
      const T* value = std::get_if<T>(&v);
      if (!value) return false;
      from = *value;
    }
    // Makes Start skip Capture, which would otherwise overwrite the given value with the target's
    // current one.
    hasStart = true;
    if (setNow && Alive()) Apply(0);
    return true;
  }
};

/// Scale punch: waypoints around the start value (see PunchScale in the header).
struct PunchNode : ProgressNode {
  std::function<Vec3()> get;
  std::function<void(const Vec3&)> set;
  Vec3 start{1, 1, 1};
  std::vector<float> ends;    // fraction of the duration at which each swing ends
  std::vector<Vec3> offsets;  // offset from start at the end of each swing; the last is 0

  void Capture() override { start = get(); }
  void Apply(float p) override {
    // Both ends write the start value itself, so the object returns to the scale it had when the
    // punch began.
    if (p <= 0 || p >= 1) {
      set(start);
      return;
    }
    // Finds the swing that contains p. With ends {1/3, 1} and p = 0.5 it is swing 1, which begins
    // at 1/3 and spans 2/3, so local is 0.25. The ease is then applied within that swing, not over
    // the whole punch.
    std::size_t i = 0;
    while (i + 1 < ends.size() && p > ends[i]) ++i;
    const float begin = i == 0 ? 0.f : ends[i - 1];
    const Vec3 a = i == 0 ? Vec3(0) : offsets[i - 1];
    const float span = ends[i] - begin;
    const float local = span > 0 ? (p - begin) / span : 1.f;
    set(start + Mix(a, offsets[i], EaseValue(ease, local)));
  }
};

// Declared early because sequences drive their children through Drive, which in turn renders
// nested sequences.
void Drive(TweenNode& n);
void CompleteNow(TweenNode& n);

// Walks up through the parents, because a callback deep inside may kill any sequence around it.
// Whoever has just called out must stop if this is true.
bool StopRequested(const TweenNode* n) {
  for (; n; n = n->parent)
    if (n->Over() || n->pendingComplete || !n->Alive()) return true;
  return false;
}

// Plays its items along one shared timeline. Render works out the loop and the time within it,
// Advance runs what is due up to that time, and Restart prepares the items for the next loop. Each
// child's time is derived from the sequence's time, not accumulated.
struct SequenceNode : TweenNode {
  struct Item {
    // Seconds from the start of each loop of the sequence.
    float at = 0;
    std::shared_ptr<TweenNode> tween;  // or, without a tween, a callback
    std::function<void()> call;
    // Handled in the current loop; cleared by Restart and ResetPlay.
    bool done = false;
  };
  std::vector<Item> items;
  // Start time of the latest addition, which is where Join places its tween.
  float lastAt = 0;
  int loop = 0;         // loop being played
  bool played = false;  // for zero-length sequences: a run happened since the last reset

  bool IsSequence() const override { return true; }

  void Capture() override {
    // Items reached in one step run in time order; ties keep the order they were added.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.at < b.at; });
  }

  void Render(double t, bool end) override {
    if (duration <= 0) {
      // Every run is instant: an endless one runs once per step.
      const int runs = Endless() ? 1 : std::max(1, loops);
      for (int r = 0; r < runs; ++r) {
        // The first run needs no restart. Each later one must clear the done flags, or Advance
        // would find nothing left to do.
        if (played) Restart();
        played = true;
        Advance(0);
        if (StopRequested(this)) return;
      }
      return;
    }
    const int last = LoopAt(*this, t, end);
    const float local =
        end ? duration : std::clamp(static_cast<float>(t - last * static_cast<double>(duration)), 0.f, duration);
    // Catches up loop by loop, so a long step skips no callback. With duration 1 and a first step
    // to t = 2.5, it plays loops 0 and 1 to their ends, restarts after each, then advances loop 2
    // to 0.5.
    while (loop < last) {
      Advance(duration);
      // Must come before Restart, which would otherwise rewind the targets of a sequence that a
      // callback has just killed.
      if (StopRequested(this)) return;
      Restart();
      ++loop;
    }
    Advance(local);
  }

  void Advance(float local) {
    // Items never change once the sequence has started, so indexing stays valid
    // while callbacks run.
    for (std::size_t i = 0; i < items.size(); ++i) {
      Item& it = items[i];
      if (it.done || local < it.at) continue;
      if (!it.tween) {
        // Keeps the callback from running again on later steps, or when a pending Kill(true) plays
        // the rest of the sequence.
        it.done = true;
        if (it.call) it.call();
      } else {
        TweenNode& c = *it.tween;
        if (c.Over() || !c.Alive()) {
          // A child whose target is gone is marked killed so that Restart leaves it out from now
          // on. A finished child is not, because it plays again in the next loop.
          if (!c.finished) c.killed = true;
          it.done = true;
          continue;
        }
        // The child's own delay is still inside this time. An item at 1.5 s with the sequence at 2
        // s gets elapsed 0.5.
        c.elapsed = local - it.at;
        Drive(c);
        if (c.Over()) it.done = true;
      }
      // The setter or callback just run may have killed this sequence or one around it, so the
      // remaining items must not play.
      if (StopRequested(this)) return;
    }
  }

  void Restart() {
    // Latest first, so that the earliest tween of a shared target decides its value.
    for (auto it = items.rbegin(); it != items.rend(); ++it)
      if (it->tween && !it->tween->killed && it->tween->Alive()) it->tween->Rewind();
    // A second pass, after all start values are shown again. Unlike ResetPlay, this leaves `loop`
    // to Render, which counts it up after each Restart.
    for (Item& it : items) {
      it.done = false;
      if (it.tween && !it.tween->killed) it.tween->ResetPlay();
    }
    played = false;
  }

  // Only shows the start values of the children; their play state is cleared separately by
  // ResetPlay.
  void Rewind() override {
    for (auto it = items.rbegin(); it != items.rend(); ++it)
      if (it->tween && !it->tween->killed && it->tween->Alive()) it->tween->Rewind();
  }

  void ResetPlay() override {
    TweenNode::ResetPlay();
    // Back to the first loop, because a parent sequence will play this one again from the
    // beginning. No target is touched here.
    loop = 0;
    for (Item& it : items) {
      it.done = false;
      if (it.tween && !it.tween->killed) it.tween->ResetPlay();
    }
    played = false;
  }
};

// Reads the start value when the delay is over, not at creation, so a tween appended after another
// on the same object continues from where that one left it.
void Start(TweenNode& n) {
  if (n.started) return;
  n.started = true;
  if (!n.hasStart) {
    n.Capture();
    n.hasStart = true;
  }
}

/// Brings a node to its state at its current `elapsed`.
void Drive(TweenNode& n) {
  // Called for top-level nodes by Tweens::Step and for children by Advance, after either has set
  // `elapsed`.
  if (n.Over()) return;
  if (!n.Alive()) {
    n.killed = true;
    return;
  }
  if (n.elapsed < n.delay) return;
  const double t = n.elapsed - n.delay;
  n.busy = true;
  Start(n);
  // Negative for endless nodes, which is harmless because `done` is then false and the value is
  // not used.
  const double total = static_cast<double>(n.duration) * n.loops;
  const bool done = !n.Endless() && t >= total;
  // Overshoot is cut off. With delay 0.1, duration 0.5, 2 loops and elapsed 1.2, t is 1.1 and the
  // total is 1, so the end of the last loop is rendered at exactly 1.
  n.Render(done ? total : t, done);
  n.busy = false;
  // Render calls setters and callbacks, which may have killed this node or removed its target. In
  // either case onComplete must not run.
  if (n.killed) return;
  if (!n.Alive()) {
    n.killed = true;
    return;
  }
  if (done) {
    n.pendingComplete = false;
    RunComplete(n);
  } else if (n.pendingComplete) {
    // `busy` is already false here, so CompleteNow goes through instead of marking the node as
    // pending again.
    n.pendingComplete = false;
    CompleteNow(n);
  }
}

/// Jumps to the end and calls OnComplete (Kill(true)).
void CompleteNow(TweenNode& n) {
  if (n.Over()) return;
  if (!n.Alive()) {
    n.killed = true;
    return;
  }
  // Rendering is already under way further up the call stack. Starting a second one inside it
  // would run items out of order, so the request is left for Drive.
  if (n.busy) {
    n.pendingComplete = true;
    return;
  }
  n.busy = true;
  // A tween completed during its delay has not read its start value yet, and a punch or an even
  // Yoyo ends on that value.
  Start(n);
  double end = static_cast<double>(n.duration) * n.loops;
  if (n.Endless()) {
    const double t = std::max(0.0, n.elapsed - n.delay);
    // An endless tween has no last loop, so it ends with the current one: with duration 2 and t =
    // 5, that is (2 + 1) * 2 = 6.
    end = n.duration > 0 ? (std::floor(t / n.duration) + 1) * n.duration : 0;
  }
  // For a sequence this plays everything that remains, callbacks included.
  n.Render(end, true);
  n.busy = false;
  if (n.killed) return;
  if (!n.Alive()) {
    n.killed = true;
    return;
  }
  n.pendingComplete = false;
  RunComplete(n);
}

void KillNode(TweenNode& n, bool complete) {
  if (n.Over()) return;
  if (complete) {
    CompleteNow(n);
  } else {
    n.killed = true;
  }
}

/// Kills the tweens on `target` inside a sequence (and its nested sequences).
void KillInside(SequenceNode& seq, const Object* target, bool complete) {
  for (std::size_t i = 0; i < seq.items.size(); ++i) {
    // An index and a copied pointer, because completing a child runs callbacks, and these may
    // still append to a sequence that has not started, which can move the items.
    const std::shared_ptr<TweenNode> c = seq.items[i].tween;
    if (!c || c->Over()) continue;
    if (c->hasTarget && c->target.get() == target) {
      // Only this child ends; the sequence keeps its length and plays its other items.
      KillNode(*c, complete);
    } else if (c->IsSequence()) {
      KillInside(static_cast<SequenceNode&>(*c), target, complete);
    }
  }
}

float SafeSeconds(float s, const char* what) {
  // NaN needs its own test, since `s < 0` is false for it.
  if (std::isnan(s) || s < 0) {
    log::Warn("tween {} {} s is not valid, using 0", what, s);
    return 0;
  }
  return s;
}

}  // namespace
}  // namespace detail

// ---------------------------------------------------------------------------
// Handles
// ---------------------------------------------------------------------------

using detail::TweenNode;

// Like the other setters, does nothing when the node is gone, and returns the handle either way so
// that calls can be chained.
TweenHandle& TweenHandle::SetEase(Ease ease) {
  if (auto n = Lock()) n->ease = ease;
  return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
  if (auto n = Lock()) n->delay = std::isnan(seconds) ? 0.f : std::max(0.f, seconds);
  return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
  if (auto n = Lock()) {
    // An endless child would never let its sequence reach an end. Adopt applies the same rule to
    // tweens made endless before they are added.
    if (loops < 0 && n->parent) {
      log::Warn("a tween inside a sequence cannot loop forever; playing it once");
      loops = 1;
    }
    // Any negative count becomes -1, and 0 becomes 1.
    n->loops = loops < 0 ? -1 : std::max(1, loops);
    n->loopType = type;
  }
  return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> fn) {
  if (auto n = Lock()) n->onComplete = std::move(fn);
  return *this;
}

TweenHandle& TweenHandle::SetOwner(const Component* owner) { return SetLink(owner ? &owner->object() : nullptr); }

TweenHandle& TweenHandle::SetLink(Object* obj) {
  if (auto n = Lock()) {
    // Null removes an earlier link, after which the tween no longer depends on that object.
    n->hasLink = obj != nullptr;
    n->link = ObjectRef(obj);
  }
  return *this;
}

namespace {
void SetFromValue(const std::shared_ptr<TweenNode>& n, const detail::FromValue& v, bool setNow) {
  if (!n || n->Over()) return;
  ENG_ASSERT(n->SetFrom(v, setNow), "From: the value type does not match what the tween changes");
}
}  // namespace

TweenHandle& TweenHandle::From(float v, bool setNow) {
  SetFromValue(Lock(), v, setNow);
  return *this;
}
TweenHandle& TweenHandle::From(const Vec2& v, bool setNow) {
  SetFromValue(Lock(), v, setNow);
  return *this;
}
TweenHandle& TweenHandle::From(const Vec3& v, bool setNow) {
  SetFromValue(Lock(), v, setNow);
  return *this;
}
TweenHandle& TweenHandle::From(const Color& v, bool setNow) {
  SetFromValue(Lock(), v, setNow);
  return *this;
}

TweenHandle& TweenHandle::Pause() {
  if (auto n = Lock()) n->paused = true;
  return *this;
}

TweenHandle& TweenHandle::Play() {
  if (auto n = Lock()) n->paused = false;
  return *this;
}

void TweenHandle::Kill(bool complete) {
  // Holding the node keeps it alive through callbacks run by the completion.
  if (auto n = Lock()) detail::KillNode(*n, complete);
}

// A paused tween still counts as active; IsPlaying is the one that leaves it out.
bool TweenHandle::IsActive() const {
  const auto n = Lock();
  return n && !n->Over() && n->Alive();
}

bool TweenHandle::IsPlaying() const {
  const auto n = Lock();
  return n && !n->Over() && n->Alive() && !n->paused;
}

// Length of one loop, without delay or repeats. For a sequence it is the length built so far.
float TweenHandle::Duration() const {
  const auto n = Lock();
  return n && !n->Over() ? n->duration : 0.f;
}

// ---------------------------------------------------------------------------
// Sequences
// ---------------------------------------------------------------------------

namespace {
using detail::SequenceNode;

std::shared_ptr<SequenceNode> AsSequence(const std::shared_ptr<TweenNode>& n) {
  if (!n || n->Over() || !n->IsSequence()) return nullptr;
  // Starting sorts the items, and Advance then holds references into them while callbacks run, so
  // an addition after that point could break both.
  ENG_ASSERT(!n->started, "a sequence cannot change once it has started");
  return std::static_pointer_cast<SequenceNode>(n);
}

// Time a child occupies in its sequence: delay 0.5, duration 2 and 3 loops give 6.5 s.
float Span(const TweenNode& n) { return n.delay + n.duration * static_cast<float>(std::max(1, n.loops)); }

// The child's span is measured once, here, so its delay and loops must be set before it is added.
// Adding a 1 s tween at 1 to a sequence of 3 s leaves the duration at 3, but a following Join
// starts at 1.
void AddItem(SequenceNode& seq, float at, SequenceNode::Item item) {
  item.at = at;
  seq.lastAt = at;
  const float end = at + (item.tween ? Span(*item.tween) : 0.f);
  seq.duration = std::max(seq.duration, end);
  seq.items.push_back(std::move(item));
}

/// Takes a tween into the sequence; false (logged) when it cannot be.
bool Adopt(SequenceNode& seq, const std::shared_ptr<TweenNode>& child) {
  if (!child || child->Over()) {
    log::Warn("sequence: the tween to add has already finished or been killed; skipped");
    return false;
  }
  ENG_ASSERT(child->parent == nullptr, "a tween can be in only one sequence");
  // Checks every sequence around `seq` too, since a loop of parents would never end in
  // StopRequested and would keep the nodes alive through their own pointers.
  for (const TweenNode* p = &seq; p; p = p->parent) ENG_ASSERT(p != child.get(), "a sequence cannot contain itself");
  if (child->started || child->elapsed > 0) {
    log::Warn("sequence: the tween to add has already run; it restarts inside the sequence");
    // Clears the clock but keeps a start value that was already read, so the tween begins from
    // that one again.
    child->ResetPlay();
  }
  if (child->Endless()) {
    log::Warn("sequence: a tween inside a sequence cannot loop forever; playing it once");
    child->loops = 1;
  }
  // From here on Step skips the child and the next Sweep drops it from the Tweens list, which
  // leaves the sequence's item as its owner.
  child->parent = &seq;
  return true;
}
}  // namespace

TweenSequence& TweenSequence::Append(const TweenHandle& t) {
  if (auto seq = AsSequence(Lock())) {
    auto child = t.Lock();
    // The 0 is a placeholder that AddItem replaces with the real time.
    if (Adopt(*seq, child)) AddItem(*seq, seq->duration, {0, child, {}, false});
  }
  return *this;
}

TweenSequence& TweenSequence::Join(const TweenHandle& t) {
  if (auto seq = AsSequence(Lock())) {
    auto child = t.Lock();
    if (Adopt(*seq, child)) AddItem(*seq, seq->lastAt, {0, child, {}, false});
  }
  return *this;
}

TweenSequence& TweenSequence::Insert(float atSeconds, const TweenHandle& t) {
  if (auto seq = AsSequence(Lock())) {
    auto child = t.Lock();
    if (Adopt(*seq, child)) AddItem(*seq, detail::SafeSeconds(atSeconds, "insert time"), {0, child, {}, false});
  }
  return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
  if (auto seq = AsSequence(Lock())) {
    // The gap is not an item, it only moves the end. After an interval of 1 s on a 2 s sequence,
    // Append starts at 3 and Join at 2.
    seq->lastAt = seq->duration;
    seq->duration += detail::SafeSeconds(seconds, "interval");
  }
  return *this;
}

TweenSequence& TweenSequence::AppendCallback(std::function<void()> fn) {
  // A callback takes no time, so the next Append starts at the same moment and runs after it.
  if (auto seq = AsSequence(Lock())) AddItem(*seq, seq->duration, {0, nullptr, std::move(fn), false});
  return *this;
}

TweenSequence& TweenSequence::InsertCallback(float atSeconds, std::function<void()> fn) {
  if (auto seq = AsSequence(Lock()))
    AddItem(*seq, detail::SafeSeconds(atSeconds, "callback time"), {0, nullptr, std::move(fn), false});
  return *this;
}

// ---------------------------------------------------------------------------
// Tweens
// ---------------------------------------------------------------------------

Tweens::Tweens() = default;
Tweens::~Tweens() = default;

void Tweens::Add(std::shared_ptr<TweenNode> node) { nodes_.push_back(std::move(node)); }

void Tweens::Step(float dt) {
  // Holds back Sweep while the list is being walked, since a callback may call KillAll. It is a
  // counter because such calls nest.
  ++busy_;
  // Tweens created by callbacks during this step are appended and wait for the next one.
  const std::size_t n = nodes_.size();
  for (std::size_t i = 0; i < n; ++i) {
    const std::shared_ptr<TweenNode> node = nodes_[i];  // a copy: callbacks may grow the list
    // Children are driven by their sequence; stepping them here as well would advance them twice.
    if (node->parent || node->Over()) continue;
    if (!node->Alive()) {
      node->killed = true;
      continue;
    }
    if (node->paused) continue;
    node->elapsed += dt;
    detail::Drive(*node);
  }
  --busy_;
  Sweep();
}

void Tweens::KillAll(Object* target, bool complete) {
  if (!target) return;
  ++busy_;
  // The copy keeps the nodes alive and the loop valid while completion callbacks run. Tweens that
  // those callbacks create are not in it and survive.
  const auto snapshot = nodes_;
  for (const auto& node : snapshot) {
    if (node->parent || node->Over()) continue;
    if (node->hasTarget && node->target.get() == target) {
      detail::KillNode(*node, complete);
    } else if (node->IsSequence()) {
      // A sequence has no target of its own here, so its children are searched and only the
      // matching ones are killed.
      detail::KillInside(static_cast<SequenceNode&>(*node), target, complete);
    }
  }
  --busy_;
  Sweep();
}

void Tweens::KillAll(bool complete) {
  ++busy_;
  const auto snapshot = nodes_;
  for (const auto& node : snapshot)
    if (!node->parent) detail::KillNode(*node, complete);
  --busy_;
  Sweep();
}

std::size_t Tweens::Count() const {
  return static_cast<std::size_t>(std::count_if(
      nodes_.begin(), nodes_.end(), [](const auto& node) { return !node->parent && !node->Over() && node->Alive(); }));
}

void Tweens::Sweep() {
  // The outermost Step or KillAll does the sweeping, once its own loop is finished.
  if (busy_ > 0) return;
  std::erase_if(nodes_, [](const auto& node) { return node->parent || node->Over(); });
}

// ---------------------------------------------------------------------------
// Factories
// ---------------------------------------------------------------------------

namespace tween {
namespace {
using detail::PunchNode;
using detail::ValueNode;

// Without a target, nothing but a link, a Kill or its own end stops the tween.
template <typename T>
TweenHandle Make(World& world, Object* target, std::function<T()> get, std::function<void(const T&)> set, const T& to,
                 float duration) {
  auto node = std::make_shared<ValueNode<T>>();
  node->duration = detail::SafeSeconds(duration, "duration");
  node->get = std::move(get);
  node->set = std::move(set);
  node->to = to;
  if (target) {
    node->hasTarget = true;
    node->target = ObjectRef(target);
  }
  world.tweens().Add(node);
  return TweenHandle(node);
}

// The getters and setters hold raw pointers. Storing `obj` as the target is what protects them,
// because Alive() is tested before they are called.
template <typename T>
TweenHandle On(Object* obj, std::function<T()> get, std::function<void(const T&)> set, const T& to, float duration) {
  ENG_ASSERT(obj != nullptr, "tween on a null object");
  return Make<T>(obj->world(), obj, std::move(get), std::move(set), to, duration);
}

/// Colour tweens on the interface components, which all keep it in m_Color.
template <typename C>
TweenHandle ColorOf(C* c, const Color& to, float duration) {
  ENG_ASSERT(c != nullptr, "colour tween on a null component");
  return On<Color>(
      &c->object(), [c] { return c->m_Color; }, [c](const Color& v) { c->m_Color = v; }, to, duration);
}

// Writes the alpha alone, leaving red, green and blue to other code, whereas ColorOf writes all
// four.
template <typename C>
TweenHandle FadeOf(C* c, float alpha, float duration) {
  ENG_ASSERT(c != nullptr, "fade on a null component");
  return On<float>(
      &c->object(), [c] { return c->m_Color.a; }, [c](const float& v) { c->m_Color.a = v; }, alpha, duration);
}

TweenHandle RotateImpl(Object* obj, const Vec3& euler, float duration, RotateMode mode, bool world) {
  ENG_ASSERT(obj != nullptr, "rotation tween on a null object");
  // Mixes the angles as plain numbers, so 0 to 720 degrees makes two full turns. As quaternions
  // those two rotations are the same and nothing would move.
  if (mode == RotateMode::FastBeyond360) {
    return On<Vec3>(
        obj, [obj, world] { return world ? obj->eulerAngles() : obj->localEulerAngles(); },
        [obj, world](const Vec3& v) {
          if (world) {
            obj->SetRotation(QuatFromEuler(v));
          } else {
            obj->SetLocalEulerAngles(v);
          }
        },
        euler, duration);
  }
  return On<Quat>(
      obj, [obj, world] { return world ? obj->rotation() : obj->localRotation(); },
      [obj, world](const Quat& q) {
        if (world) {
          obj->SetRotation(q);
        } else {
          obj->SetLocalRotation(q);
        }
      },
      QuatFromEuler(euler), duration);
}

// V is the setter's parameter type, which is passed by value in the public overloads; the lambda
// adapts it to the reference that ValueNode uses.
template <typename T, typename V>
TweenHandle ToImpl(World& world, std::function<T()> get, std::function<void(V)> set, const T& to, float duration) {
  ENG_ASSERT(get && set, "tween::To needs a getter and a setter");
  return Make<T>(
      world, nullptr, std::move(get), [s = std::move(set)](const T& v) { s(v); }, to, duration);
}
}  // namespace

TweenHandle LocalMove(Object* obj, const Vec3& to, float duration) {
  return On<Vec3>(
      obj, [obj] { return obj->localPosition(); }, [obj](const Vec3& v) { obj->SetLocalPosition(v); }, to, duration);
}

TweenHandle Move(Object* obj, const Vec3& to, float duration) {
  return On<Vec3>(
      obj, [obj] { return obj->position(); }, [obj](const Vec3& v) { obj->SetPosition(v); }, to, duration);
}

TweenHandle AnchorPos(Object* obj, const Vec2& to, float duration) {
  // z is read again on every write, so changes made to it during the tween are kept.
  return On<Vec2>(
      obj, [obj] { return Vec2(obj->localPosition()); }, [obj](const Vec2& v) { obj->SetLocalPosition({v.x, v.y, obj->localPosition().z}); },
      to, duration);
}

TweenHandle LocalRotate(Object* obj, const Vec3& eulerDegrees, float duration, RotateMode mode) {
  return RotateImpl(obj, eulerDegrees, duration, mode, /*world=*/false);
}

TweenHandle Rotate(Object* obj, const Vec3& eulerDegrees, float duration, RotateMode mode) {
  return RotateImpl(obj, eulerDegrees, duration, mode, /*world=*/true);
}

TweenHandle Scale(Object* obj, const Vec3& to, float duration) {
  return On<Vec3>(
      obj, [obj] { return obj->localScale(); }, [obj](const Vec3& v) { obj->SetLocalScale(v); }, to, duration);
}

TweenHandle Scale(Object* obj, float to, float duration) { return Scale(obj, Vec3(to), duration); }

TweenHandle PunchScale(Object* obj, const Vec3& punch, float duration, int vibrato, float elasticity) {
  ENG_ASSERT(obj != nullptr, "punch on a null object");
  auto node = std::make_shared<PunchNode>();
  node->duration = detail::SafeSeconds(duration, "duration");
  node->get = [obj] { return obj->localScale(); };
  node->set = [obj](const Vec3& v) { obj->SetLocalScale(v); };
  node->hasTarget = true;
  node->target = ObjectRef(obj);

  const float el = std::isnan(elasticity) ? 0.f : std::clamp(elasticity, 0.f, 1.f);
  // Vibrato counts swings per second: 10 over 0.5 s gives 5. At least 2 are needed, one out and
  // one back, and with fewer the division by n - 1 below would be by zero.
  const float swingsF = std::clamp(static_cast<float>(std::max(0, vibrato)) * node->duration, 2.f, 1000.f);
  const int n = static_cast<int>(swingsF);
  // Swing i lasts in proportion to i + 1: sum of 1..n is n(n+1)/2.
  const float total = static_cast<float>(n) * static_cast<float>(n + 1) / 2;
  float acc = 0;
  for (int i = 0; i < n; ++i) {
    acc += static_cast<float>(i + 1);
    // The last end is written as 1 so that rounding in the sum cannot leave a gap. For n = 5 the
    // total is 15 and the ends are 1/15, 3/15, 6/15, 10/15 and 1.
    node->ends.push_back(i + 1 == n ? 1.f : acc / total);
    // The strength falls evenly to 0, and every second swing goes the other way, scaled by
    // elasticity. For n = 5 the offsets are punch times 1, -0.75 el, 0.5, -0.25 el and 0.
    const float a = static_cast<float>(n - 1 - i) / static_cast<float>(n - 1);
    node->offsets.push_back(i == n - 1 ? Vec3(0) : (i % 2 == 0 ? punch * a : -punch * (el * a)));
  }
  obj->world().tweens().Add(node);
  return TweenHandle(node);
}

TweenHandle ColorTo(Image* image, const Color& to, float duration) { return ColorOf(image, to, duration); }
TweenHandle ColorTo(Text* text, const Color& to, float duration) { return ColorOf(text, to, duration); }
TweenHandle ColorTo(RawImage* image, const Color& to, float duration) { return ColorOf(image, to, duration); }
TweenHandle Fade(Image* image, float alpha, float duration) { return FadeOf(image, alpha, duration); }
TweenHandle Fade(Text* text, float alpha, float duration) { return FadeOf(text, alpha, duration); }
TweenHandle Fade(RawImage* image, float alpha, float duration) { return FadeOf(image, alpha, duration); }

TweenHandle MaterialColor(MeshRenderer* renderer, std::string_view property, const Color& to, float duration) {
  ENG_ASSERT(renderer != nullptr, "material tween on a null renderer");
  const bool emission = property == "_EmissionColor";
  if (!emission && property != "_Color") {
    log::Warn("material colour tween on {}: no colour property \"{}\"", renderer->object().Path(), property);
    auto dead = std::make_shared<ValueNode<Color>>();
    dead->killed = true;
    return TweenHandle(dead);  // nothing holds it: the handle is inactive from the start
  }
  // The setters keep this pointer for the whole tween, so it must be a literal; the characters
  // behind `property` may be gone after this call.
  const char* name = emission ? "_EmissionColor" : "_Color";
  return On<Color>(
      &renderer->object(), [renderer, name] { return renderer->material().GetColor(name); },
      [renderer, name](const Color& v) { renderer->material().SetColor(name, v); }, to, duration);
}

TweenHandle FieldOfView(Camera* camera, float degrees, float duration) {
  ENG_ASSERT(camera != nullptr, "field of view tween on a null camera");
  return On<float>(
      &camera->object(), [camera] { return camera->m_FieldOfView; },
      [camera](const float& v) { camera->m_FieldOfView = v; }, degrees, duration);
}

TweenHandle To(World& world, std::function<float()> get, std::function<void(float)> set, float to, float duration) {
  return ToImpl<float, float>(world, std::move(get), std::move(set), to, duration);
}
TweenHandle To(World& world, std::function<Vec2()> get, std::function<void(Vec2)> set, const Vec2& to, float duration) {
  return ToImpl<Vec2, Vec2>(world, std::move(get), std::move(set), to, duration);
}
TweenHandle To(World& world, std::function<Vec3()> get, std::function<void(Vec3)> set, const Vec3& to, float duration) {
  return ToImpl<Vec3, Vec3>(world, std::move(get), std::move(set), to, duration);
}
TweenHandle To(World& world, std::function<Color()> get, std::function<void(Color)> set, const Color& to,
               float duration) {
  return ToImpl<Color, Color>(world, std::move(get), std::move(set), to, duration);
}

// Starts empty and is driven from the next Step on, so its items must be added before then. Left
// empty, it has zero length and finishes in the first step that drives it past its delay.
TweenSequence Sequence(World& world) {
  auto node = std::make_shared<detail::SequenceNode>();
  world.tweens().Add(node);
  return TweenSequence(node);
}

}  // namespace tween
}  // namespace eng
