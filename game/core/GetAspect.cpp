/*
 * Reduces a screen size to one long-over-short ratio and tests it against narrow ranges that
 * exclude their bounds, or against exactly 2. Each ratio check recomputes the value; a side of 0
 * gives ratio 0, so a 0 by 0 screen is in no ratio class yet counts as small.
 */
#include "game/core/GetAspect.h"

#include <algorithm>

#include "engine/Platform.h"

namespace game {

GetAspect::GetAspect(int screenWidth, int screenHeight)
    : width_(std::max(screenWidth, 0)), height_(std::max(screenHeight, 0)) {}

GetAspect::GetAspect(const eng::Platform* platform)
    : GetAspect(platform ? platform->screenWidth() : 0, platform ? platform->screenHeight() : 0) {}

float GetAspect::KeisanAspectHi() const {
  if (width_ < 1 || height_ < 1) return 0.f;
  const float w = static_cast<float>(width_);
  const float h = static_cast<float>(height_);
  return std::max(w, h) / std::min(w, h);
}

// The bounds are single-precision on purpose: the class edges were tuned against
// float ratios, and 1:2 must compare exactly equal to 2.
bool GetAspect::CheckAspect34() const {
  const float r = KeisanAspectHi();
  return r > 1.3f && r < 1.35f;
}

// 1080x2340 gives about 2.1667 and matches; 1080x2400 gives about 2.222 and does not.
bool GetAspect::CheckAspect919() const {
  const float r = KeisanAspectHi();
  return r > 2.16f && r < 2.17f;
}

bool GetAspect::CheckAspect12() const { return KeisanAspectHi() == 2.0f; }

bool GetAspect::CheckAspect4159() const {
  const float r = KeisanAspectHi();
  return r > 1.43f && r < 1.44f;
}

bool GetAspect::CheckSmallScreen() const { return width_ < 1000 && height_ < 1000; }

}  // namespace game
