#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace eng::text {

/// Code points of a UTF-8 string with the byte offset each one started at.
struct DecodedText {
  std::vector<std::uint32_t> codepoints;
  std::vector<std::size_t> byteOffsets;  ///< same length as codepoints
  bool malformed = false;                ///< some bytes were replaced by U+FFFD
};

/// Decodes utf8. Each byte of an invalid, truncated, overlong or surrogate sequence becomes
/// one U+FFFD, so bad data never stops the text from drawing.
DecodedText DecodeUtf8(std::string_view utf8);

}  // namespace eng::text
