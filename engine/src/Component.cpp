/*
 * Passes a component's requests on to the world of its object: messages go to the bus, coroutines
 * and delayed calls to the scheduler, and tick changes to the world.
 */
#include "engine/Component.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Scheduler.h"
#include "engine/World.h"

namespace eng {

Component::~Component() = default;

World& Component::world() const { return object_->world(); }

void Component::SendTag(std::string_view tag, const MessageId& name, const Arg& arg, SendOption option) const {
  Object* target = world().bus().FindByTag(tag);
  if (!target) {
    // With any other option a missing tag is silently ignored.
    if (option == SendOption::ReceiverRequired)
      log::Error("SendMessage {} has no receiver: no active object tagged \"{}\" (from {})", name.name, tag,
                 object_->Path());
    return;
  }
  world().bus().Send(target, name, arg, option);
}

void Component::SendTo(Object* target, const MessageId& name, const Arg& arg, SendOption option) const {
  world().bus().Send(target, name, arg, option);
}

void Component::StartSequence(Task task) {
  // On a destroyed object the task is dropped without ever reaching the scheduler.
  if (object_->destroyed()) return;
  world().scheduler().Start(this, std::move(task));
}

namespace {
// Parameters are taken by value so that the coroutine frame owns the callable across the wait.
Task DelayedCall(float seconds, std::function<void()> fn) {
  co_await Seconds(seconds);
  fn();
}
}  // namespace

void Component::Invoke(float seconds, std::function<void()> fn) { StartSequence(DelayedCall(seconds, std::move(fn))); }

void Component::StopAllSequences() { world().scheduler().StopAll(this); }

void Component::SetTicking(bool ticking) {
  if (ticking == ticking_) return;
  ticking_ = ticking;
  // The flag above changes even when no live object exists to report it for.
  if (object_ && !object_->destroyed()) world().SetTicking(this, ticking);
}

}  // namespace eng
