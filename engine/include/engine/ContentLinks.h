#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Object;

/// What a component's settings point at outside its own fields, gathered by the
/// content check (Component::ListLinks): sends configured by tag or by object, numbers
/// and names that mean something elsewhere in content (a screen, an event, a term ...),
/// and objects looked up by path below a tagged object. The engine stores them; the
/// game decides what each kind must match.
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
  struct Name {
    std::string field;  ///< e.g. "m_Term"
    std::string kind;   ///< what the text names, e.g. "term"
    std::string text;
  };
  struct Piece {
    std::string field;  ///< e.g. "m_Dial1Pass"
    std::string tag;    ///< the object below which the path is looked up
    std::string path;
    std::string message;  ///< sent to the object found, or empty
  };
  std::vector<Send> sends;
  std::vector<Number> numbers;
  std::vector<Name> names;
  std::vector<Piece> pieces;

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
  /// Each number of a list naming a thing of `kind`.
  void NamesAll(std::string_view field, std::string_view kind, const std::vector<int>& values) {
    for (int v : values) Names(field, kind, v);
  }
  /// A text naming a thing of `kind` (skipped when empty).
  void NamesText(std::string_view field, std::string_view kind, std::string_view text) {
    if (!text.empty()) names.push_back({std::string(field), std::string(kind), std::string(text)});
  }
  /// An object the component looks up at `path` below the object carrying `tag`, and
  /// the message it sends that object, if any. An empty path is listed too: the
  /// component wants a piece there and has none.
  void FindsBelow(std::string_view field, std::string_view tag, std::string_view path, std::string_view message = {}) {
    pieces.push_back({std::string(field), std::string(tag), std::string(path), std::string(message)});
  }
};

}  // namespace eng
