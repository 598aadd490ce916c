/*
 * Delivers named messages to the components of an object and keeps the tag lists used to find
 * objects. Send goes through the target's components in order and invokes the matching handler of
 * those that are awake. Its result is the number of handlers that ran, and zero can raise the
 * missing receiver error.
 */
#include "engine/MessageBus.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Object.h"

namespace eng {

Object* MessageBus::FindByTag(std::string_view tag) const {
  auto it = tags_.find(tag);
  if (it == tags_.end()) return nullptr;
  // With several active objects under one tag, the one registered first wins.
  for (Object* o : it->second)
    if (o->activeInHierarchy()) return o;
  return nullptr;
}

std::vector<Object*> MessageBus::FindAllByTag(std::string_view tag) const {
  std::vector<Object*> out;
  auto it = tags_.find(tag);
  if (it == tags_.end()) return out;
  for (Object* o : it->second)
    if (o->activeInHierarchy()) out.push_back(o);
  return out;
}

namespace {
// Out of line and cold: the formatting code stays out of the hot send path.
[[gnu::cold, gnu::noinline]] void ReportUnhandled(const Object& target, const MessageId& name, const Arg& arg) {
  log::Error("SendMessage {} has no receiver on {} (argument: {})", name.name, target.Path(), ArgKindName(arg.kind));
}
}  // namespace

int MessageBus::Send(Object* target, const MessageId& name, const Arg& arg, SendOption option) const {
  // A destroyed object is never active in the hierarchy.
  if (!target || !target->activeInHierarchy()) return 0;
  int handled = 0;
  // An observer that takes the message counts as one handler, which also prevents the error below.
  // The components still receive the message.
  if (observer_) [[unlikely]] {
    handled = observer_->OnSend(*target, name, arg) ? 1 : 0;
    if (target->destroyed()) return handled;
  }
  // Index loop: a handler may add components or destroy the target.
  for (std::size_t i = 0; i < target->componentCount(); ++i) {
    Component* c = target->component(i);
    const MessageEntry* e = c->messages().Find(name, arg);
    // A component that is not awake does not count as a receiver.
    if (!e || !c->isAwake()) continue;
    ++handled;
    e->invoke(*c, arg);
    if (target->destroyed()) break;
  }
  if (handled == 0 && option == SendOption::ReceiverRequired) [[unlikely]]
    ReportUnhandled(*target, name, arg);
  return handled;
}

void MessageBus::Register(Object* obj, std::string_view tag) {
  auto it = tags_.find(tag);
  if (it == tags_.end()) it = tags_.emplace(std::string(tag), std::vector<Object*>{}).first;
  it->second.push_back(obj);
}

void MessageBus::Unregister(Object* obj, std::string_view tag) {
  auto it = tags_.find(tag);
  if (it == tags_.end()) return;
  // Removes every entry of the object under this tag; the emptied list stays in the map.
  std::erase(it->second, obj);
}

}  // namespace eng
