#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Object;

/// What a component's settings point at outside its own fields, gathered by the
/// content check (Component::ListLinks): sends configured by tag or by object, and
/// numbers that name something elsewhere in content (a screen, ...). The engine
/// stores them; the game decides what each kind of number must match.
struct ContentLinks {
  struct Send {
    std::string field;              ///< the setting holding the message name, e.g. "m_SendMessage"
    std::string tag;                ///< receiver by tag, or empty when `target` is given
    const Object* target = nullptr; ///< receiver by object, when the setting names one
    std::string message;
  };
  struct Number {
    std::string field;  ///< e.g. "m_MoveScreenNo"
    std::string kind;   ///< what the number names, e.g. "screen"
    int value = 0;
  };
  std::vector<Send> sends;
  std::vector<Number> numbers;

  /// A send of `message` to the object carrying `tag`. An empty message is no send and is skipped.
  void SendToTag(std::string_view field, std::string_view tag, std::string_view message) {
    if (!message.empty()) sends.push_back({std::string(field), std::string(tag), nullptr, std::string(message)});
  }
  /// A send of `message` to a known object (skipped when either is missing).
  void SendToObject(std::string_view field, const Object* to, std::string_view message) {
    if (to && !message.empty()) sends.push_back({std::string(field), {}, to, std::string(message)});
  }
  /// A number naming a thing of `kind`.
  void Names(std::string_view field, std::string_view kind, int value) {
    numbers.push_back({std::string(field), std::string(kind), value});
  }
};

}  // namespace eng
