/*
 * Converts JSON values into typed fields, one reader per field type. A reader returns true on
 * success, or puts a message in err and returns false. Object and component paths are not looked
 * up here but handed to the FieldContext to be resolved later, while resource paths are checked at
 * once. The functions in detail hold the parts that several field types share.
 */
#include "engine/Fields.h"

#include <nlohmann/json.hpp>

namespace eng {
namespace {
// Gives -1 for a character that is not a hex digit, which the colour reader tests for.
int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

bool ReadField(const nlohmann::json& v, FieldContext&, bool& out, std::string& err) {
  // The comma operator sets err first and then returns false; the other readers use the same form.
  if (!v.is_boolean()) return err = "expected true or false", false;
  out = v.get<bool>();
  return true;
}

bool ReadField(const nlohmann::json& v, FieldContext&, int& out, std::string& err) {
  // A number written as 3.0 is refused too, because JSON parsing stores it as floating point.
  if (!v.is_number_integer()) return err = "expected an integer", false;
  // Read as 64 bits so that 3000000000 is reported as out of range instead of being cut down to 32
  // bits.
  const auto x = v.get<std::int64_t>();
  if (x < INT32_MIN || x > INT32_MAX) return err = "integer out of range", false;
  out = static_cast<int>(x);
  return true;
}

bool ReadField(const nlohmann::json& v, FieldContext&, float& out, std::string& err) {
  // Whole numbers are accepted here as well.
  if (!v.is_number()) return err = "expected a number", false;
  out = v.get<float>();
  return true;
}

bool ReadField(const nlohmann::json& v, FieldContext&, std::string& out, std::string& err) {
  if (!v.is_string()) return err = "expected a string", false;
  out = v.get<std::string>();
  return true;
}

bool ReadField(const nlohmann::json& v, FieldContext&, Vec2& out, std::string& err) {
  // Passing the address of x relies on x and y lying next to each other as floats.
  return detail::ReadFloats(v, &out.x, 2, err);
}

bool ReadField(const nlohmann::json& v, FieldContext&, Vec3& out, std::string& err) {
  return detail::ReadFloats(v, &out.x, 3, err);
}

bool ReadField(const nlohmann::json& v, FieldContext&, Color32& out, std::string& err) {
  if (v.is_string()) {
    const auto s = v.get<std::string>();
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return err = "expected \"#RRGGBB\" or \"#RRGGBBAA\"", false;
    std::uint8_t ch[4] = {0, 0, 0, 255};
    // Two digits are read per round: "#FF8000" gives 255, 128, 0 for i = 0, 2, 4, and alpha keeps
    // its preset 255.
    for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
      const int hi = Hex(s[i + 1]);
      const int lo = Hex(s[i + 2]);
      if (hi < 0 || lo < 0) return err = "bad hex digit in colour", false;
      ch[i / 2] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    out = {ch[0], ch[1], ch[2], ch[3]};
    return true;
  }
  if (!v.is_array() || (v.size() != 3 && v.size() != 4)) return err = "expected [r, g, b] or [r, g, b, a] (0..255)", false;
  std::uint8_t ch[4] = {0, 0, 0, 255};
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (!v[i].is_number_integer()) return err = "colour channels are integers 0..255", false;
    const auto x = v[i].get<std::int64_t>();
    if (x < 0 || x > 255) return err = "colour channel out of 0..255", false;
    ch[i] = static_cast<std::uint8_t>(x);
  }
  out = {ch[0], ch[1], ch[2], ch[3]};
  return true;
}

bool ReadField(const nlohmann::json& v, FieldContext& ctx, Color& out, std::string& err) {
  // Goes through Color32, so both written forms work here too, and out is untouched on failure.
  Color32 c;
  if (!ReadField(v, ctx, c, err)) return false;
  out = c.ToColor();
  return true;
}

bool ReadField(const nlohmann::json& v, FieldContext& ctx, ObjectRef& out, std::string& err) {
  // Null is valid and leaves the reference as it was.
  if (v.is_null()) return true;
  if (!v.is_string()) return err = "expected an object path", false;
  ctx.DeferObject(out, v.get<std::string>());
  return true;
}

namespace detail {

bool ReadComponentPath(const nlohmann::json& v, FieldContext& ctx, ComponentRefBase& out, const TypeInfo& type,
                       std::string& err) {
  if (v.is_null()) return true;
  if (!v.is_string()) return err = "expected an object path", false;
  ctx.DeferComponent(out, v.get<std::string>(), type);
  return true;
}

bool ReadResourcePath(const nlohmann::json& v, FieldContext& ctx, ResourceKind kind, std::string& out,
                      std::string& err) {
  if (v.is_null()) return true;
  if (!v.is_string()) return err = "expected a resource path", false;
  auto path = v.get<std::string>();
  // An empty path means no resource and skips the existence check.
  if (!path.empty() && !ctx.ResourceExists(kind, path)) return err = "no resource at \"" + path + "\"", false;
  out = std::move(path);
  return true;
}

bool ReadFloats(const nlohmann::json& v, float* out, int n, std::string& err) {
  // The length must match exactly. If a later element is not a number, the ones before it have
  // already been written to out.
  if (!v.is_array() || v.size() != static_cast<std::size_t>(n))
    return err = "expected a list of " + std::to_string(n) + " numbers", false;
  for (int i = 0; i < n; ++i) {
    if (!v[static_cast<std::size_t>(i)].is_number()) return err = "expected numbers", false;
    out[i] = v[static_cast<std::size_t>(i)].get<float>();
  }
  return true;
}

bool ReadMemberName(const nlohmann::json& v, std::string& out, std::string& err) {
  if (!v.is_string()) return err = "expected a member name", false;
  out = v.get<std::string>();
  return true;
}

bool ReadList(const nlohmann::json& v, FieldContext& ctx, void* list, void (*resize)(void*, std::size_t),
              bool (*readAt)(const nlohmann::json&, FieldContext&, void*, std::size_t, std::string&),
              std::string& err) {
  if (!v.is_array()) return err = "expected a list", false;
  // Sized once before reading, so that elements do not move while references to them are being
  // deferred.
  resize(list, v.size());
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (!readAt(v[i], ctx, list, i, err)) {
      // Nested lists stack their prefixes, as in "element 2: element 0: expected a number".
      err = "element " + std::to_string(i) + ": " + err;
      return false;
    }
  }
  return true;
}

}  // namespace detail
}  // namespace eng
