#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace eng {

/// A picture made or loaded at run time: 8-bit channels, rows top to bottom.
struct Picture {
  int width = 0;
  int height = 0;
  /// 3 (RGB) or 4 (RGBA).
  int channels = 4;
  std::vector<std::uint8_t> pixels;
  /// Bumped on every change so that drawing code knows to upload it again.
  std::uint64_t version = 0;
  bool empty() const { return width <= 0 || height <= 0; }
};

using PicturePtr = std::shared_ptr<Picture>;

}  // namespace eng
