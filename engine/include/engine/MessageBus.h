#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Message.h"
#include "engine/TypeInfo.h"

namespace eng {

class Object;

/// Watches the sends of one bus (tests record with it; stand-in objects answer any
/// message through it without listing their messages).
class SendObserver {
 public:
  virtual ~SendObserver() = default;
  /// Called for every send that reaches a living, active target, before any handler
  /// runs. Returning true answers the send: it then counts as handled once more, so a
  /// send that no component handles is not reported.
  virtual bool OnSend(Object& target, const MessageId& name, const Arg& arg) = 0;
};

/// Tags and named messages. Objects register their tag here; lookups only see
/// active, living objects; a send calls, synchronously and in order, every
/// component of the target whose class binds the name with a fitting argument.
class MessageBus {
 public:
  /// The one active object carrying `tag`, or nullptr.
  Object* FindByTag(std::string_view tag) const;
  /// Every active object carrying `tag`, in no guaranteed order (possibly none).
  std::vector<Object*> FindAllByTag(std::string_view tag) const;

  /// Delivers `name` with `arg` to `target`. Returns how many handlers ran.
  /// Nothing happens for a null, destroyed or inactive target. Under ReceiverRequired
  /// a send nobody handles is logged as an error naming target, message and argument kind.
  int Send(Object* target, const MessageId& name, const Arg& arg = {},
           SendOption option = SendOption::ReceiverRequired) const;

  /// One observer at a time (nullptr removes it); it must outlive its registration.
  void SetObserver(SendObserver* observer) { observer_ = observer; }
  SendObserver* observer() const { return observer_; }

  // Registry upkeep, called by Object.
  void Register(Object* obj, std::string_view tag);
  void Unregister(Object* obj, std::string_view tag);

 private:
  std::unordered_map<std::string, std::vector<Object*>, detail::StringHash, std::equal_to<>> tags_;
  SendObserver* observer_ = nullptr;
};

}  // namespace eng
