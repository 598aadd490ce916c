#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Message.h"

namespace eng {

class Component;
class FieldContext;

namespace detail {
struct StringHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};
}  // namespace detail

/// One bound message handler: the message name, the argument kind it accepts and
/// a thunk that calls the member function.
struct MessageEntry {
  std::string_view name;
  ArgKind kind = ArgKind::None;
  /// For ArgKind::Record: the exact record type the handler takes.
  const std::type_info* record = nullptr;
  void (*invoke)(Component& self, const Arg& arg) = nullptr;
};

/// The handlers of one component class, its bases' included (a derived class
/// overrides a base entry of the same name and kind). Built once per class.
class MessageTable {
 public:
  MessageTable() = default;
  MessageTable(const MessageTable* base, std::initializer_list<MessageEntry> entries);

  /// The handler of `name` that fits `arg`, or nullptr. One hash look-up, no allocation;
  /// inline, since every send makes one per component of the target.
  const MessageEntry* Find(const MessageId& id, const Arg& arg) const {
    const Slot* s = FindSlot(id);
    if (!s) return nullptr;
    const MessageEntry* e = &entries_[s->first];
    for (const MessageEntry* end = e + s->count; e != end; ++e) {
      if (e->kind != arg.kind) continue;
      if (e->kind == ArgKind::Record && !RecordFits(*e, arg)) [[unlikely]] continue;
      return e;
    }
    return nullptr;
  }
  /// True when some handler of that name exists, whatever its argument.
  bool Has(std::string_view name) const;

 private:
  // An open-addressed table over the names (power-of-two size, linear probing): sends
  // are the hottest path in the game, and a node-based map costs a division and a
  // pointer chase per look-up. Each slot points at the run of entries of one name
  // (at most one per argument kind, plus record types).
  struct Slot {
    std::uint64_t hash = 0;
    const char* name = nullptr;  // the name's text, kept here so a probe touches one line
    std::uint32_t size = 0;      // the name's length
    std::uint32_t first = 0;
    std::uint16_t count = 0;  // 0 = empty slot
  };
  // Equal texts of equal length `n`, compared eight bytes at a time: names are short,
  // and a library call costs more than the comparison itself.
  static bool SameText(const char* a, const char* b, std::size_t n) {
    if (n >= 8) {
      // Whole words, the last one overlapping the one before when n is no multiple of 8.
      for (std::size_t at = 0;; at += 8) {
        if (at + 8 > n) at = n - 8;
        std::uint64_t x, y;
        std::memcpy(&x, a + at, 8);
        std::memcpy(&y, b + at, 8);
        if (x != y) return false;
        if (at + 8 == n) return true;
      }
    }
    for (; n > 0; --n)
      if (*a++ != *b++) return false;
    return true;
  }
  const Slot* FindSlot(const MessageId& id) const {
    if (id.name.data() == lastName_ && id.hash == lastHash_) return lastSlot_;
    if (mask_ == 0) return nullptr;
    for (std::size_t i = id.hash & mask_;; i = (i + 1) & mask_) {
      const Slot& s = slots_[i];
      if (s.count == 0) return nullptr;
      if (s.hash == id.hash && s.size == id.name.size() && SameText(s.name, id.name.data(), s.size)) {
        lastName_ = id.name.data();
        lastHash_ = id.hash;
        lastSlot_ = &s;
        return &s;
      }
    }
  }
  static bool RecordFits(const MessageEntry& e, const Arg& arg);
  mutable const char* lastName_ = nullptr;
  mutable std::uint64_t lastHash_ = 0;
  mutable const Slot* lastSlot_ = nullptr;
  std::size_t mask_ = 0;  // slots_.size() - 1; 0 while there are no slots
  std::vector<std::string> names_;
  std::vector<MessageEntry> entries_;
  std::vector<Slot> slots_;
};

/// How one `m_` setting is read from content.
struct FieldEntry {
  std::string_view name;
  /// Reads `value` into the field of `self`; on a wrong kind returns false and fills `error`.
  bool (*apply)(Component& self, const nlohmann::json& value, FieldContext& ctx, std::string& error) = nullptr;
};

/// The settings of one component class, its bases' included.
class FieldTable {
 public:
  FieldTable() = default;
  FieldTable(const FieldTable* base, std::vector<FieldEntry> entries);
  const FieldEntry* Find(std::string_view name) const;

 private:
  std::unordered_map<std::string, FieldEntry, detail::StringHash, std::equal_to<>> entries_;
};

/// Everything the engine knows about a component class: its name (as content
/// writes it), its base, its message and field tables and how to create one.
struct TypeInfo {
  std::string name;
  const TypeInfo* base = nullptr;
  MessageTable messages;
  FieldTable fields;
  std::unique_ptr<Component> (*create)() = nullptr;

  /// True when this type is `other` or derives from it.
  bool IsA(const TypeInfo& other) const;
};

/// Class name to TypeInfo, for creating components from content.
class TypeRegistry {
 public:
  /// Adds a type; adding the same type twice is harmless, two types of one name assert.
  void Add(const TypeInfo& type);
  const TypeInfo* Find(std::string_view name) const;
  /// The registry used by content loading.
  static TypeRegistry& Global();

 private:
  std::unordered_map<std::string, const TypeInfo*, detail::StringHash, std::equal_to<>> types_;
};

// ---------------------------------------------------------------------------
// Binding helpers used inside a class's StaticType().

namespace detail {
template <typename T>
struct MemberFn;
template <typename C, typename R>
struct MemberFn<R (C::*)()> {
  using Class = C;
  using ArgT = void;
};
template <typename C, typename R, typename A>
struct MemberFn<R (C::*)(A)> {
  using Class = C;
  using ArgT = A;
};

template <typename A>
constexpr ArgKind KindOf() {
  using D = std::remove_cvref_t<A>;
  if constexpr (std::is_void_v<A>) return ArgKind::None;
  else if constexpr (std::is_same_v<D, bool>) return ArgKind::Bool;
  else if constexpr (std::is_same_v<D, int> || std::is_same_v<D, std::int32_t>) return ArgKind::Int;
  else if constexpr (std::is_same_v<D, float>) return ArgKind::Float;
  else if constexpr (std::is_same_v<D, std::string_view> || std::is_same_v<D, std::string>) return ArgKind::String;
  else {
    static_assert(std::is_base_of_v<Record, D> && std::is_reference_v<A>,
                  "handlers take nothing, int, bool, float, a string or a const Record reference");
    return ArgKind::Record;
  }
}
}  // namespace detail

/// Binds a message name to a member function handler:
/// `eng::Msg<&PanelWall::OnScreenButton>("OnScreenButton")`.
template <auto Method>
MessageEntry Msg(std::string_view name) {
  using Info = detail::MemberFn<decltype(Method)>;
  using C = typename Info::Class;
  using A = typename Info::ArgT;
  MessageEntry e;
  e.name = name;
  e.kind = detail::KindOf<A>();
  if constexpr (!std::is_void_v<A>) {
    if constexpr (detail::KindOf<A>() == ArgKind::Record) e.record = &typeid(std::remove_cvref_t<A>);
  }
  e.invoke = [](Component& self, const Arg& arg) {
    C& c = static_cast<C&>(self);
    if constexpr (std::is_void_v<A>) {
      (c.*Method)();
    } else {
      using D = std::remove_cvref_t<A>;
      if constexpr (std::is_same_v<D, bool>) (c.*Method)(arg.b);
      else if constexpr (std::is_same_v<D, float>) (c.*Method)(arg.f);
      else if constexpr (std::is_same_v<D, std::string_view>) (c.*Method)(arg.s);
      else if constexpr (std::is_same_v<D, std::string>) (c.*Method)(std::string(arg.s));
      else if constexpr (std::is_integral_v<D>) (c.*Method)(arg.i);
      else (c.*Method)(static_cast<const D&>(*arg.r));
    }
    (void)arg;
  };
  return e;
}

}  // namespace eng

/// Declares the type plumbing of a component class. Put it first in the class body;
/// define `const eng::TypeInfo& Type::StaticType()` in the .cpp with eng::MakeType.
#define ENG_COMPONENT(Type, Base)                                   \
 public:                                                            \
  using Super = Base;                                               \
  static const ::eng::TypeInfo& StaticType();                       \
  const ::eng::TypeInfo& type() const override { return StaticType(); } \
                                                                    \
 private:
