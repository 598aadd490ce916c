#pragma once

namespace eng {
class Platform;
}

namespace game {

/// Sorts the screen shape into the aspect classes of the game. Stateless apart
/// from the screen size it was made with; make one where needed. Ratios are the
/// long side over the short side, so portrait and landscape give the same class.
/// The classes do not overlap; a screen in none of them is the standard class (9:16).
class GetAspect {
 public:
  /// Screen size in pixels; negative sizes count as 0.
  GetAspect(int screenWidth, int screenHeight);
  /// The current screen of `platform`; a null platform counts as a 0 by 0 screen.
  explicit GetAspect(const eng::Platform* platform);

  /// Long side / short side; 0 when either side is below 1 pixel.
  float KeisanAspectHi() const;
  /// 3:4 class: 1.3 < ratio < 1.35 (1536x2048 is in it).
  bool CheckAspect34() const;
  /// 9:19.5 class: 2.16 < ratio < 2.17 (1080x2340).
  bool CheckAspect919() const;
  /// 1:2 class: ratio exactly 2 (1080x2160).
  bool CheckAspect12() const;
  /// 41:59 class: 1.43 < ratio < 1.44 (1640x2360).
  bool CheckAspect4159() const;
  /// True when both sides are below 1000 pixels (no banner fits then).
  bool CheckSmallScreen() const;

  int width() const { return width_; }
  int height() const { return height_; }

 private:
  int width_ = 0;
  int height_ = 0;
};

}  // namespace game
