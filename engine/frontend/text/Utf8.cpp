/*
 * Decodes UTF-8 in one forward pass that does not stop on bad input: a valid sequence gives one
 * code point, and a byte that starts none gives U+FFFD.
 */
#include "text/Utf8.h"

namespace eng::text {

namespace {

constexpr std::uint32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

}  // namespace

DecodedText DecodeUtf8(std::string_view utf8) {
  DecodedText out;
  out.codepoints.reserve(utf8.size());
  out.byteOffsets.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto b0 = static_cast<unsigned char>(utf8[i]);
    std::size_t len = 0;
    std::uint32_t cp = 0;
    // Smallest value that needs this length. C0 80 decodes to 0, below 0x80, so the overlong form
    // is refused.
    std::uint32_t min = 0;
    if (b0 < 0x80) {
      len = 1;
      cp = b0;
    } else if ((b0 & 0xE0) == 0xC0) {
      len = 2;
      cp = b0 & 0x1Fu;
      min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
      len = 3;
      cp = b0 & 0x0Fu;
      min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
      len = 4;
      cp = b0 & 0x07u;
      min = 0x10000;
    }
    bool ok = len > 0 && i + len <= utf8.size();
    for (std::size_t k = 1; ok && k < len; ++k) {
      const auto b = static_cast<unsigned char>(utf8[i + k]);
      ok = IsContinuation(b);
      cp = (cp << 6) | (b & 0x3Fu);
    }
    ok = ok && cp >= min && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
    out.byteOffsets.push_back(i);
    if (ok) {
      out.codepoints.push_back(cp);
      i += len;
    } else {
      out.codepoints.push_back(kReplacement);
      out.malformed = true;
      // Skip one byte only, so that a good character after a cut sequence survives: E2 41 gives
      // U+FFFD, then 'A'.
      i += 1;
    }
  }
  return out;
}

}  // namespace eng::text
