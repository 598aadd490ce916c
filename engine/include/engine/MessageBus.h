#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Message.h"
#include "engine/TypeInfo.h"

namespace eng {

class Object;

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

  // Registry upkeep, called by Object.
  void Register(Object* obj, std::string_view tag);
  void Unregister(Object* obj, std::string_view tag);

 private:
  std::unordered_map<std::string, std::vector<Object*>, detail::StringHash, std::equal_to<>> tags_;
};

}  // namespace eng
