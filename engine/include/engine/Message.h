#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <typeinfo>

namespace eng {

/// Base of the small records that messages may carry (screen arrow targets,
/// zoom requests, ...). Records are passed by reference and never copied by the bus.
struct Record {
  virtual ~Record() = default;
};

/// What a message carries besides its name.
enum class ArgKind : std::uint8_t { None, Int, Bool, Float, String, Record };

/// Name of a kind for log lines ("none", "int", "bool", "float", "string", "record").
std::string_view ArgKindName(ArgKind kind);

/// The single optional argument of a message. It only borrows: a string or a
/// record must outlive the send.
struct Arg {
  ArgKind kind = ArgKind::None;
  std::int32_t i = 0;
  bool b = false;
  float f = 0.0f;
  std::string_view s;
  const eng::Record* r = nullptr;

  Arg() = default;
  Arg(std::int32_t v) : kind(ArgKind::Int), i(v) {}  // NOLINT(google-explicit-constructor)
  Arg(bool v) : kind(ArgKind::Bool), b(v) {}          // NOLINT(google-explicit-constructor)
  Arg(float v) : kind(ArgKind::Float), f(v) {}        // NOLINT(google-explicit-constructor)
  /// A double literal (`0.5`) travels as a float: handlers never take double.
  Arg(double v) : kind(ArgKind::Float), f(static_cast<float>(v)) {}  // NOLINT(google-explicit-constructor)
  Arg(std::string_view v) : kind(ArgKind::String), s(v) {}  // NOLINT(google-explicit-constructor)
  Arg(const char* v) : kind(ArgKind::String), s(v) {}       // NOLINT(google-explicit-constructor)
  Arg(const eng::Record& v) : kind(ArgKind::Record), r(&v) {}  // NOLINT(google-explicit-constructor)
};

/// Hash of a message name; the same at compile time and at run time.
constexpr std::uint64_t HashMessageName(std::string_view s) {
  std::uint64_t h = 1469598103934665603ull;
  for (char c : s) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ull;
  }
  return h;
}

/// A message name with its hash. A string literal is hashed at compile time, so a
/// send of a literal name costs no hashing at all; other strings are hashed when the
/// id is made. The text is borrowed: it must outlive the send.
struct MessageId {
  std::string_view name;
  std::uint64_t hash = 0;

  template <std::size_t N>
  consteval MessageId(const char (&s)[N])  // NOLINT(google-explicit-constructor)
      : name(s, N - 1), hash(HashMessageName(std::string_view(s, N - 1))) {}
  MessageId(std::string_view s) : name(s), hash(HashMessageName(s)) {}  // NOLINT(google-explicit-constructor)
  MessageId(const std::string& s) : MessageId(std::string_view(s)) {}    // NOLINT(google-explicit-constructor)
};

/// Whether a send that nobody handles is reported.
enum class SendOption : std::uint8_t {
  ReceiverRequired,  ///< default: an unhandled send is logged as an error
  ReceiverOptional,  ///< an unhandled send is silently passed over
};

}  // namespace eng
