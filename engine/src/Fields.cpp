#include "engine/Fields.h"

#include <cctype>

namespace eng {
namespace {
int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

bool FieldCodec<Color32>::Read(const nlohmann::json& v, FieldContext&, Color32& out, std::string& err) {
  if (v.is_string()) {
    const auto s = v.get<std::string>();
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return err = "expected \"#RRGGBB\" or \"#RRGGBBAA\"", false;
    std::uint8_t ch[4] = {0, 0, 0, 255};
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

}  // namespace eng
