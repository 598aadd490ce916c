#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/TypeInfo.h"

namespace eng {

/// What a field reader may need besides the value: the place for references
/// that can only be resolved once the whole tree exists, and the resources.
class FieldContext {
 public:
  virtual ~FieldContext() = default;
  /// Queues `ref` to be resolved from `path` after the tree is built.
  virtual void DeferObject(ObjectRef& ref, std::string path) = 0;
  /// Queues a component reference: the object at `path`, then its component of `type`.
  virtual void DeferComponent(ComponentRefBase& ref, std::string path, const TypeInfo& type) = 0;
  /// True when a resource of that kind exists at the path.
  virtual bool ResourceExists(ResourceKind kind, std::string_view path) const = 0;
};

/// Names of an enum's members, for fields written by member name. Specialise
/// `EnumNames<E>::items` as an array of {name, value} pairs.
template <typename E>
struct EnumNames;

/// Readers of one content value into a field of each supported kind. Each returns
/// false and fills `err` on a wrong kind of value. They live in Fields.cpp so that
/// only the few files that walk JSON themselves pay for the JSON library's header.
bool ReadField(const nlohmann::json& v, FieldContext& ctx, bool& out, std::string& err);
/// A 32-bit integer; a fraction or a value beyond the 32-bit range is an error.
bool ReadField(const nlohmann::json& v, FieldContext& ctx, int& out, std::string& err);
/// Any JSON number.
bool ReadField(const nlohmann::json& v, FieldContext& ctx, float& out, std::string& err);
bool ReadField(const nlohmann::json& v, FieldContext& ctx, std::string& out, std::string& err);
/// [x, y].
bool ReadField(const nlohmann::json& v, FieldContext& ctx, Vec2& out, std::string& err);
/// [x, y, z].
bool ReadField(const nlohmann::json& v, FieldContext& ctx, Vec3& out, std::string& err);
/// 8-bit colour: [r, g, b] or [r, g, b, a] with 0..255 channels, or "#RRGGBB" / "#RRGGBBAA".
bool ReadField(const nlohmann::json& v, FieldContext& ctx, Color32& out, std::string& err);
/// Linear colour, written in content the same way as Color32.
bool ReadField(const nlohmann::json& v, FieldContext& ctx, Color& out, std::string& err);
/// An object path (null leaves the reference empty); resolved once the tree exists.
bool ReadField(const nlohmann::json& v, FieldContext& ctx, ObjectRef& out, std::string& err);

namespace detail {
/// An object path for a component reference of `type`; null leaves it empty.
bool ReadComponentPath(const nlohmann::json& v, FieldContext& ctx, ComponentRefBase& out, const TypeInfo& type,
                       std::string& err);
/// A resource path of `kind` that must exist; "" empties `out`, null leaves it unchanged.
bool ReadResourcePath(const nlohmann::json& v, FieldContext& ctx, ResourceKind kind, std::string& out,
                      std::string& err);
/// Exactly `n` numbers into out[0..n).
bool ReadFloats(const nlohmann::json& v, float* out, int n, std::string& err);
template <int N>
bool ReadFloats(const nlohmann::json& v, float* out, std::string& err) {
  return ReadFloats(v, out, N, err);
}
/// The member name of an enum value, as a string.
bool ReadMemberName(const nlohmann::json& v, std::string& out, std::string& err);
/// A list: `resize` sizes it to the element count before any element is read (element
/// references register their address, so the storage must not move afterwards), then
/// `readAt` reads element i. Errors name the element.
bool ReadList(const nlohmann::json& v, FieldContext& ctx, void* list, void (*resize)(void* list, std::size_t n),
              bool (*readAt)(const nlohmann::json& e, FieldContext& ctx, void* list, std::size_t i, std::string& err),
              std::string& err);
}  // namespace detail

/// Reads one JSON value into a field of type T. The primary template takes the
/// ReadField overloads above; specialise it (in a .cpp that includes the JSON
/// header) for a kind of your own.
template <typename T, typename = void>
struct FieldCodec {
  static bool Read(const nlohmann::json& v, FieldContext& ctx, T& out, std::string& err) {
    return ReadField(v, ctx, out, err);
  }
};
template <typename T>
struct FieldCodec<std::vector<T>> {
  static bool Read(const nlohmann::json& v, FieldContext& ctx, std::vector<T>& out, std::string& err) {
    return detail::ReadList(
        v, ctx, &out, [](void* list, std::size_t n) {
          auto& l = *static_cast<std::vector<T>*>(list);
          l.clear();
          l.resize(n);
        },
        [](const nlohmann::json& e, FieldContext& c, void* list, std::size_t i, std::string& er) {
          return FieldCodec<T>::Read(e, c, (*static_cast<std::vector<T>*>(list))[i], er);
        },
        err);
  }
};
template <typename E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static bool Read(const nlohmann::json& v, FieldContext&, E& out, std::string& err) {
    std::string name;
    if (!detail::ReadMemberName(v, name, err)) return false;
    for (const auto& [n, value] : EnumNames<E>::items) {
      if (name == n) {
        out = value;
        return true;
      }
    }
    err = "no member named \"" + name + "\"";
    return false;
  }
};
template <typename C>
struct FieldCodec<ComponentRef<C>> {
  static bool Read(const nlohmann::json& v, FieldContext& ctx, ComponentRef<C>& out, std::string& err) {
    return detail::ReadComponentPath(v, ctx, out, C::StaticType(), err);
  }
};
template <ResourceKind K>
struct FieldCodec<ResourceRef<K>> {
  static bool Read(const nlohmann::json& v, FieldContext& ctx, ResourceRef<K>& out, std::string& err) {
    return detail::ReadResourcePath(v, ctx, K, out.path, err);
  }
};

namespace detail {
template <typename T>
struct MemberData;
template <typename C, typename T>
struct MemberData<T C::*> {
  using Class = C;
  using Type = T;
};
}  // namespace detail

/// Binds a setting name to a data member: `eng::Field<&ScreenController::m_EventNo>("m_EventNo")`.
template <auto Member>
FieldEntry Field(std::string_view name) {
  using Info = detail::MemberData<decltype(Member)>;
  FieldEntry e;
  e.name = name;
  e.apply = [](Component& self, const nlohmann::json& v, FieldContext& ctx, std::string& err) {
    auto& obj = static_cast<typename Info::Class&>(self);
    return FieldCodec<typename Info::Type>::Read(v, ctx, obj.*Member, err);
  };
  return e;
}

/// Builds the TypeInfo of component class T. Its base is T::Super.
template <typename T>
TypeInfo MakeType(std::string name, std::initializer_list<MessageEntry> messages = {},
                  std::vector<FieldEntry> fields = {}) {
  TypeInfo t;
  t.name = std::move(name);
  const TypeInfo& base = T::Super::StaticType();
  t.base = &base;
  t.messages = MessageTable(&base.messages, messages);
  t.fields = FieldTable(&base.fields, std::move(fields));
  if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
    t.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
  }
  return t;
}

}  // namespace eng

/// `ENG_FIELD(Class, m_X)` binds the setting "m_X" to the member of the same name.
#define ENG_FIELD(Class, member) ::eng::Field<&Class::member>(#member)
/// `ENG_MSG(Class, Name)` binds the message "Name" to the member function of the same name.
#define ENG_MSG(Class, method) ::eng::Msg<&Class::method>(#method)
