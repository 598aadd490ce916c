#include "engine/frontend/Capture.h"

#include <algorithm>
#include <cmath>

#include "engine/Png.h"
#include "engine/frontend/Renderer.h"

namespace eng::capture {

Picture Region(const Renderer& renderer, const Rect& pixels) {
  const int fw = renderer.width(), fh = renderer.height();
  // Nearest whole pixel: layout arithmetic leaves edges like 539.9998, which mean 540.
  // Clamped as floats first, so that no huge or NaN value reaches the int conversion.
  auto edge = [](float v, int size) {
    const float c = std::clamp(std::isnan(v) ? 0.f : v, 0.f, static_cast<float>(size));
    return static_cast<int>(std::lround(c));
  };
  if (!(pixels.w > 0) || !(pixels.h > 0)) return Picture{0, 0, 3, {}, 0};
  const int x0 = edge(pixels.x, fw), y0 = edge(pixels.y, fh);
  const int x1 = edge(pixels.x + pixels.w, fw), y1 = edge(pixels.y + pixels.h, fh);
  if (x1 <= x0 || y1 <= y0) return Picture{0, 0, 3, {}, 0};
  return renderer.ReadPixels(x0, y0, x1 - x0, y1 - y0);
}

Picture Frame(const Renderer& renderer) { return renderer.ReadPixels(); }

bool SavePng(const Renderer& renderer, const std::filesystem::path& file) {
  return png::SaveFile(Frame(renderer), file);
}

}  // namespace eng::capture
