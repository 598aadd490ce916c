// Picture decoding from any bytes: pictures come from content and from the player's
// screenshot files, which anything may have changed.

#include <cstdint>
#include <span>

#include "engine/Log.h"
#include "engine/Png.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (eng::log::SetQuiet(true), true);
  (void)quiet;
  const std::span<const std::uint8_t> bytes(data, size);
  if (auto pic = eng::png::Decode(bytes, "fuzz")) {
    // Whatever decodes must hold exactly its pixels, and encode again.
    if (pic->pixels.size() != static_cast<std::size_t>(pic->width) * pic->height * pic->channels) __builtin_trap();
    if (eng::png::Encode(*pic).empty()) __builtin_trap();
  }
  return 0;
}
