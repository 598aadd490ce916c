#pragma once

#include <functional>
#include <string_view>

#include "engine/Math.h"
#include "engine/Message.h"
#include "engine/Task.h"
#include "engine/TypeInfo.h"

namespace eng {

class Object;
class World;
struct ContentLinks;

/// Behaviour attached to an object. Lifecycle: created with every setting already
/// set (OnCreate), enabled/disabled whenever the object becomes active/inactive in
/// the hierarchy, started once before its first frame (Start, after the operation
/// that created it has returned), updated every frame only when it asked to tick,
/// destroyed with its object (OnDestroy). Messages reach it through its class's
/// static table (see ENG_COMPONENT and eng::Msg).
class Component {
 public:
  Component() = default;
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  static const TypeInfo& StaticType();
  virtual const TypeInfo& type() const { return StaticType(); }

  Object& object() const { return *object_; }
  World& world() const;

  /// Finds the active object carrying `tag` and sends it `name` (logged when missing
  /// or unhandled under ReceiverRequired).
  void SendTag(std::string_view tag, const MessageId& name, const Arg& arg = {},
               SendOption option = SendOption::ReceiverRequired) const;
  /// Sends to a known object (no tag lookup).
  void SendTo(Object* target, const MessageId& name, const Arg& arg = {},
              SendOption option = SendOption::ReceiverRequired) const;

  /// Starts a timed sequence owned by this component; it runs at once up to its first
  /// wait and is dropped, with its remaining steps, when the object is destroyed.
  void StartSequence(Task task);
  /// Calls `fn` after `seconds` of frame time (0 = next frame), unless the object is
  /// destroyed first.
  void Invoke(float seconds, std::function<void()> fn);
  /// Stops every sequence this component started.
  void StopAllSequences();

  /// Tap input on interface objects: called on the topmost tap-receiving object
  /// hit (or its nearest ancestor that receives taps).
  virtual bool ReceivesTaps() const { return false; }
  virtual void OnPress() {}
  virtual void OnRelease() {}
  virtual void OnTap() {}
  /// Where a pointer pressed on this receiver is: on the press and on every move until
  /// the release. Screen pixels with y growing downwards, and the screen's size.
  struct Pointer {
    Vec2 position{0, 0};
    int screenW = 0;
    int screenH = 0;
  };
  virtual void OnDrag(const Pointer& /*pointer*/) {}

  /// Lists the sends and the numbers this component's settings configure, so the
  /// content check can test them against the receivers' message tables and the
  /// content that exists. Called on built, unwoken trees. Default: none.
  virtual void ListLinks(ContentLinks& /*out*/) const {}

  // Lifecycle hooks, called by the engine.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void Update(float /*dt*/) {}
  virtual void FixedUpdate(float /*dt*/) {}
  virtual void OnDestroy() {}

  /// Whether Update/FixedUpdate are called. Off by default: only time-driven
  /// things tick; everything else reacts to messages.
  void SetTicking(bool ticking);
  bool ticking() const { return ticking_; }

  /// True between OnEnable and OnDisable: the object is active in the hierarchy.
  bool isEnabled() const { return enabled_; }
  /// True once OnCreate has run (components built from content wake with their tree).
  bool isAwake() const { return awake_; }
  bool hasStarted() const { return started_; }

  // Engine bookkeeping.
  void BindObject(Object* o) {
    object_ = o;
    messages_ = &type().messages;
  }
  /// The message table of its class, looked up once when it was attached (sends are
  /// the hottest path in the game: no virtual call per send).
  const MessageTable& messages() const { return *messages_; }

 private:
  friend class World;
  friend class Object;
  bool started_ = false;
  bool awake_ = false;
  bool enabled_ = false;
  Object* object_ = nullptr;
  const MessageTable* messages_ = nullptr;
  bool ticking_ = false;
};

}  // namespace eng
