#pragma once

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/Math.h"
#include "engine/Picture.h"

namespace testsupport {

/// One pixel's colour, 0..255 per channel.
struct Rgb {
  int r = 0, g = 0, b = 0;
};

/// Pixel of a picture, x from the left and y from the top.
inline Rgb At(const eng::Picture& p, int x, int y) {
  const auto* px = p.pixels.data() +
                   (static_cast<std::size_t>(y) * static_cast<std::size_t>(p.width) + static_cast<std::size_t>(x)) *
                       static_cast<std::size_t>(p.channels);
  return {px[0], px[1], px[2]};
}

/// Every channel within `tolerance` of the other's.
inline bool Near(Rgb a, Rgb b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

/// A colour's 8-bit form.
inline Rgb To8(eng::Color c) {
  auto ch = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
  return {ch(c.r), ch(c.g), ch(c.b)};
}

/// "(r,g,b)" for failure messages.
inline std::string Str(Rgb c) {
  return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

inline int Brightness(Rgb c) { return c.r + c.g + c.b; }

}  // namespace testsupport
