#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace eng {

class Object;
class Component;
class World;
class Image;
class Text;
class RawImage;
class MeshRenderer;
class Camera;

/// Shapes of progress over a tween's time, 0 → 1. Back and Elastic overshoot past 1
/// (and Back's In side dips below 0), so a value tweened with them leaves its range.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InExpo,
  OutExpo,
  InOutExpo,
  InBack,
  OutBack,
  InOutBack,
  OutBounce,
  OutElastic,
};

/// The ease every tween starts with: a smooth ease-out.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// The curve at progress `t`; `t` is clamped to [0, 1] and the ends are exactly 0 and 1.
float EaseValue(Ease ease, float t);

/// What a tween does at the end of each loop but the last: Restart jumps back to the
/// start value, Yoyo plays back towards it. Sequences only restart.
enum class LoopType { Restart, Yoyo };

/// How a rotation tween reads its target Euler angles (degrees).
/// Fast: the shortest way to the target orientation (quaternion slerp); never more
/// than half a turn, so 350 → 10 passes through 0.
/// FastBeyond360: the angles are taken literally and lerped from the start angles
/// (as read from the object, each in [0, 360)) to the target, so from 0 a target of
/// -360 on one axis is one full turn the negative way. Pitfall: the start is read
/// back in [0, 360), so from a start of 90 the same target turns 450 degrees.
enum class RotateMode { Fast, FastBeyond360 };

namespace detail {
struct TweenNode;
}

/// A small copyable handle to a tween (or a sequence, see TweenSequence). It never
/// keeps the tween alive: once the tween is finished, killed or dropped with its
/// world, every call is a harmless no-op and IsActive() is false.
/// Setters are meant to be chained right after creation, before the first World::Step:
///   eng::tween::LocalMove(obj, target, 0.8f).SetEase(Ease::Linear).OnComplete([this] { ... });
class TweenHandle {
 public:
  TweenHandle() = default;
  /// Used by the factories in eng::tween.
  explicit TweenHandle(const std::shared_ptr<detail::TweenNode>& node) : node_(node) {}

  /// Curve of the tween (default kDefaultEase). A punch applies it to each swing.
  TweenHandle& SetEase(Ease ease);
  /// Seconds of frame time to wait before starting (default 0); negative counts as 0.
  /// The start value is read when the delay is over, not at creation.
  TweenHandle& SetDelay(float seconds);
  /// Number of plays (default 1); -1 plays forever (and never calls OnComplete);
  /// 0 counts as 1. Inside a sequence -1 is refused (logged) and counts as 1.
  TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
  /// Called once when the last loop ends, or by Kill(true). Never called when the
  /// tween is killed without completing or dropped because its target or owner died.
  /// Inside a sequence it is called each time the sequence plays the tween to its end.
  TweenHandle& OnComplete(std::function<void()> fn);
  /// Kills the tween silently (no callback) once `owner`'s object is destroyed.
  /// Use it whenever a callback or getter/setter captures the component. nullptr clears.
  TweenHandle& SetOwner(const Component* owner);
  /// Same as SetOwner, with the object itself. nullptr clears.
  TweenHandle& SetLink(Object* obj);
  /// Starts from `v` instead of the value read at start. With setNow the target shows
  /// `v` at once (no frame of the old value while a delay runs). The type must match
  /// the tweened value: float (To, Fade, FieldOfView), Vec2 (AnchorPos), Vec3
  /// (positions, scales, rotations as Euler degrees) or Color. Not for punches.
  TweenHandle& From(float v, bool setNow = true);
  TweenHandle& From(const Vec2& v, bool setNow = true);
  TweenHandle& From(const Vec3& v, bool setNow = true);
  TweenHandle& From(const Color& v, bool setNow = true);
  /// Stops advancing time (the value stays); Play resumes. No effect inside a sequence.
  TweenHandle& Pause();
  TweenHandle& Play();

  /// Stops the tween. With complete, it first jumps to its end value (the end of the
  /// current loop for endless tweens, every remaining step for a sequence) and calls
  /// OnComplete; without, the value stays where it is and no callback runs. Safe on a
  /// finished or killed tween, and from inside any callback (also the tween's own).
  void Kill(bool complete = false);
  /// True until the tween finishes, is killed or its target or owner is destroyed.
  bool IsActive() const;
  /// Active and not paused (also true while its delay runs).
  bool IsPlaying() const;
  /// Seconds of one loop (for a sequence: its whole timeline); 0 when not active.
  float Duration() const;

 protected:
  std::shared_ptr<detail::TweenNode> Lock() const { return node_.lock(); }

 private:
  friend class TweenSequence;  // takes the tweens it is given
  std::weak_ptr<detail::TweenNode> node_;
};

/// A timeline of tweens and callbacks with its own delay, loops and OnComplete.
/// Tweens placed in it are driven only by it (never separately) and read their start
/// value when the sequence reaches them; build it completely before its first step
/// (adding to a sequence that has started is a programmer error). Each tween's own
/// delay counts as part of its place; set a tween's delay, duration and loops before
/// adding it. A tween whose target dies inside a sequence is skipped and the
/// sequence goes on; give the sequence an owner when its callbacks capture one.
/// On each restart every tween goes back to its start value, latest first.
class TweenSequence : public TweenHandle {
 public:
  TweenSequence() = default;
  explicit TweenSequence(const std::shared_ptr<detail::TweenNode>& node) : TweenHandle(node) {}

  /// Places `t` at the current end of the sequence.
  TweenSequence& Append(const TweenHandle& t);
  /// Places `t` at the start of the step added last (Append, Join, Insert, interval or
  /// callback), so both play together.
  TweenSequence& Join(const TweenHandle& t);
  /// Places `t` at `atSeconds` from the start of the sequence; the length grows if needed.
  TweenSequence& Insert(float atSeconds, const TweenHandle& t);
  /// Adds `seconds` of nothing at the end.
  TweenSequence& AppendInterval(float seconds);
  /// Calls `fn` when the sequence reaches its current end.
  TweenSequence& AppendCallback(std::function<void()> fn);
  /// Calls `fn` when the sequence reaches `atSeconds`.
  TweenSequence& InsertCallback(float atSeconds, std::function<void()> fn);

  // The TweenHandle setters, returning the sequence for chaining.
  TweenSequence& SetDelay(float seconds) {
    TweenHandle::SetDelay(seconds);
    return *this;
  }
  TweenSequence& SetLoops(int loops, LoopType type = LoopType::Restart) {
    TweenHandle::SetLoops(loops, type);
    return *this;
  }
  TweenSequence& OnComplete(std::function<void()> fn) {
    TweenHandle::OnComplete(std::move(fn));
    return *this;
  }
  TweenSequence& SetOwner(const Component* owner) {
    TweenHandle::SetOwner(owner);
    return *this;
  }
  TweenSequence& SetLink(Object* obj) {
    TweenHandle::SetLink(obj);
    return *this;
  }
  TweenSequence& Pause() {
    TweenHandle::Pause();
    return *this;
  }
  TweenSequence& Play() {
    TweenHandle::Play();
    return *this;
  }
  /// A sequence plays its timeline linearly; ease the tweens inside it instead.
  TweenSequence& SetEase(Ease) = delete;
  /// A sequence has no value of its own.
  template <typename... A>
  TweenSequence& From(A&&...) = delete;
};

/// All running tweens of one World, advanced by World::Step after the timed
/// sequences. Tweens advance by the frame time given to Step; one created before a
/// Step is advanced by that Step (so a zero-length tween completes on the next Step),
/// one created inside a callback during Step waits for the next one.
class Tweens {
 public:
  Tweens();
  ~Tweens();
  Tweens(const Tweens&) = delete;
  Tweens& operator=(const Tweens&) = delete;

  /// Advances every tween by `dt` seconds; drops those whose target or owner died.
  void Step(float dt);
  /// Kills the tweens whose target is `target` (tweens inside sequences too; the
  /// sequence goes on without them). A component's tween targets its object.
  void KillAll(Object* target, bool complete = false);
  /// Kills every tween and sequence (e.g. when the scene changes).
  void KillAll(bool complete = false);
  /// Active tweens and sequences, not counting those inside sequences.
  std::size_t Count() const;

  /// Registers a new tween (used by the factories in eng::tween).
  void Add(std::shared_ptr<detail::TweenNode> node);

 private:
  void Sweep();
  std::vector<std::shared_ptr<detail::TweenNode>> nodes_;
  int busy_ = 0;
};

/// Tween factories. Each registers the tween with the world of its target and returns
/// its handle; the tween starts on the next World::Step (after any delay) and is
/// killed silently when the target's object is destroyed. Targets must not be null.
/// Durations are seconds; a negative or NaN duration is logged and counts as 0.
namespace tween {

/// Local position (Object::localPosition); interface objects are placed by it too.
TweenHandle LocalMove(Object* obj, const Vec3& to, float duration);
/// World position.
TweenHandle Move(Object* obj, const Vec3& to, float duration);
/// The x and y of an interface object's local position, canvas units (z is kept).
TweenHandle AnchorPos(Object* obj, const Vec2& to, float duration);
/// Local rotation to Euler angles in degrees (see RotateMode).
TweenHandle LocalRotate(Object* obj, const Vec3& eulerDegrees, float duration, RotateMode mode = RotateMode::Fast);
/// World rotation to Euler angles in degrees (see RotateMode).
TweenHandle Rotate(Object* obj, const Vec3& eulerDegrees, float duration, RotateMode mode = RotateMode::Fast);
/// Local scale.
TweenHandle Scale(Object* obj, const Vec3& to, float duration);
/// Local scale, the same on every axis.
TweenHandle Scale(Object* obj, float to, float duration);

/// Punches the local scale by `punch` and brings it back exactly to the start scale.
/// Shape: the time is cut into n = max(2, int(vibrato × duration)) swings, swing i
/// lasting in proportion to i + 1 (quick first kick, slower settling). Swing i heads
/// for start + punch × a_i on even i and start − punch × elasticity × a_i on odd i,
/// with a_i = (n − 1 − i) / (n − 1) falling linearly from 1 to 0, so the last swing
/// ends on the start scale. The tween's ease shapes each swing. Elasticity is clamped
/// to [0, 1]; with 0 the scale never goes below the start. With vibrato 1 (or any short
/// punch) the scale goes once up to start + punch (after a third of the time) and back.
TweenHandle PunchScale(Object* obj, const Vec3& punch, float duration, int vibrato = 10, float elasticity = 1);

/// Colour of an interface picture, text or run-time picture (m_Color).
TweenHandle ColorTo(Image* image, const Color& to, float duration);
TweenHandle ColorTo(Text* text, const Color& to, float duration);
TweenHandle ColorTo(RawImage* image, const Color& to, float duration);
/// Alpha only of m_Color, 0..1.
TweenHandle Fade(Image* image, float alpha, float duration);
TweenHandle Fade(Text* text, float alpha, float duration);
TweenHandle Fade(RawImage* image, float alpha, float duration);
/// A colour property of the renderer's material: "_Color" or "_EmissionColor". Any
/// other name is logged and gives a handle that is already inactive. Emission only
/// shows when the material's "_EMISSION" keyword is on; this does not switch it.
TweenHandle MaterialColor(MeshRenderer* renderer, std::string_view property, const Color& to, float duration);
/// Vertical field of view of a camera, degrees.
TweenHandle FieldOfView(Camera* camera, float degrees, float duration);

/// Any value through a getter and a setter. There is no target: when they capture a
/// component, also SetOwner(component) so the tween dies with it.
TweenHandle To(World& world, std::function<float()> get, std::function<void(float)> set, float to, float duration);
TweenHandle To(World& world, std::function<Vec2()> get, std::function<void(Vec2)> set, const Vec2& to, float duration);
TweenHandle To(World& world, std::function<Vec3()> get, std::function<void(Vec3)> set, const Vec3& to, float duration);
TweenHandle To(World& world, std::function<Color()> get, std::function<void(Color)> set, const Color& to,
               float duration);

/// An empty sequence in `world`; fill it before the next World::Step.
TweenSequence Sequence(World& world);

}  // namespace tween
}  // namespace eng
