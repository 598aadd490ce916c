#pragma once

#include <optional>

#include "engine/Picture.h"

namespace eng {

/// Reads back the frame that has just been drawn. The front end that draws the world
/// sets one on the World; without one nothing can be read. Call only from an
/// end-of-frame wait (eng::EndOfFrame), on the frame loop.
class ScreenReader {
 public:
  virtual ~ScreenReader() = default;
  /// The rectangle x, y (from the lower-left corner), w × h in whole pixels as RGB,
  /// 8 bits per channel, rows top to bottom. nullopt when nothing was drawn or the
  /// rectangle does not lie inside the frame.
  virtual std::optional<Picture> Read(int x, int y, int w, int h) = 0;
};

}  // namespace eng
