#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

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

/// Reads one JSON value into a field of type T. Returns false and fills `error`
/// on a wrong kind of value. Specialised below for every supported kind.
template <typename T, typename = void>
struct FieldCodec;

template <>
struct FieldCodec<bool> {
  static bool Read(const nlohmann::json& v, FieldContext&, bool& out, std::string& err) {
    if (!v.is_boolean()) return err = "expected true or false", false;
    out = v.get<bool>();
    return true;
  }
};
template <>
struct FieldCodec<int> {
  static bool Read(const nlohmann::json& v, FieldContext&, int& out, std::string& err) {
    if (!v.is_number_integer()) return err = "expected an integer", false;
    const auto x = v.get<std::int64_t>();
    if (x < INT32_MIN || x > INT32_MAX) return err = "integer out of range", false;
    out = static_cast<int>(x);
    return true;
  }
};
template <>
struct FieldCodec<float> {
  static bool Read(const nlohmann::json& v, FieldContext&, float& out, std::string& err) {
    if (!v.is_number()) return err = "expected a number", false;
    out = v.get<float>();
    return true;
  }
};
template <>
struct FieldCodec<std::string> {
  static bool Read(const nlohmann::json& v, FieldContext&, std::string& out, std::string& err) {
    if (!v.is_string()) return err = "expected a string", false;
    out = v.get<std::string>();
    return true;
  }
};
template <typename T>
struct FieldCodec<std::vector<T>> {
  static bool Read(const nlohmann::json& v, FieldContext& ctx, std::vector<T>& out, std::string& err) {
    if (!v.is_array()) return err = "expected a list", false;
    // Element references register their address for later resolution, so the
    // vector must not reallocate after the first element is read.
    out.clear();
    out.resize(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
      if (!FieldCodec<T>::Read(v[i], ctx, out[i], err)) {
        err = "element " + std::to_string(i) + ": " + err;
        return false;
      }
    }
    return true;
  }
};
namespace detail {
template <int N>
bool ReadFloats(const nlohmann::json& v, float* out, std::string& err) {
  if (!v.is_array() || v.size() != N) return err = "expected a list of " + std::to_string(N) + " numbers", false;
  for (int i = 0; i < N; ++i) {
    if (!v[static_cast<std::size_t>(i)].is_number()) return err = "expected numbers", false;
    out[i] = v[static_cast<std::size_t>(i)].get<float>();
  }
  return true;
}
}  // namespace detail
template <>
struct FieldCodec<Vec2> {
  static bool Read(const nlohmann::json& v, FieldContext&, Vec2& out, std::string& err) {
    return detail::ReadFloats<2>(v, &out.x, err);
  }
};
template <>
struct FieldCodec<Vec3> {
  static bool Read(const nlohmann::json& v, FieldContext&, Vec3& out, std::string& err) {
    return detail::ReadFloats<3>(v, &out.x, err);
  }
};
/// 8-bit colour: [r, g, b] or [r, g, b, a] with 0..255 channels, or "#RRGGBB" / "#RRGGBBAA".
template <>
struct FieldCodec<Color32> {
  static bool Read(const nlohmann::json& v, FieldContext&, Color32& out, std::string& err);
};
/// Linear colour, written in content the same way as Color32.
template <>
struct FieldCodec<Color> {
  static bool Read(const nlohmann::json& v, FieldContext& ctx, Color& out, std::string& err) {
    Color32 c;
    if (!FieldCodec<Color32>::Read(v, ctx, c, err)) return false;
    out = c.ToColor();
    return true;
  }
};
template <typename E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static bool Read(const nlohmann::json& v, FieldContext&, E& out, std::string& err) {
    if (!v.is_string()) return err = "expected a member name", false;
    const auto name = v.get<std::string>();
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
template <>
struct FieldCodec<ObjectRef> {
  static bool Read(const nlohmann::json& v, FieldContext& ctx, ObjectRef& out, std::string& err) {
    if (v.is_null()) return true;
    if (!v.is_string()) return err = "expected an object path", false;
    ctx.DeferObject(out, v.get<std::string>());
    return true;
  }
};
template <typename C>
struct FieldCodec<ComponentRef<C>> {
  static bool Read(const nlohmann::json& v, FieldContext& ctx, ComponentRef<C>& out, std::string& err) {
    if (v.is_null()) return true;
    if (!v.is_string()) return err = "expected an object path", false;
    ctx.DeferComponent(out, v.get<std::string>(), C::StaticType());
    return true;
  }
};
template <ResourceKind K>
struct FieldCodec<ResourceRef<K>> {
  static bool Read(const nlohmann::json& v, FieldContext& ctx, ResourceRef<K>& out, std::string& err) {
    if (v.is_null()) return true;
    if (!v.is_string()) return err = "expected a resource path", false;
    auto path = v.get<std::string>();
    if (!path.empty() && !ctx.ResourceExists(K, path)) return err = "no resource at \"" + path + "\"", false;
    out.path = std::move(path);
    return true;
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
