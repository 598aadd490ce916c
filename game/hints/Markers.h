#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace game {

/// Empty components that hint and answer contents may carry as markers: no settings,
/// no behaviour.
class HintPageAddObj : public eng::Component {
  ENG_COMPONENT(HintPageAddObj, eng::Component)
};
class SampleHintBase : public eng::Component {
  ENG_COMPONENT(SampleHintBase, eng::Component)
};
class SampleAnswerBase : public eng::Component {
  ENG_COMPONENT(SampleAnswerBase, eng::Component)
};
class SampleAnswerDial : public eng::Component {
  ENG_COMPONENT(SampleAnswerDial, eng::Component)
};

/// An item shown on a hint page: its number, pose and whether its rotation is set.
/// Kept for contents that place items; the hint flow itself does not use it.
struct DispHintItemInfo {
  DispHintItemInfo() = default;
  DispHintItemInfo(int no, const eng::Vec3& pos, const eng::Vec3& rotate, const eng::Vec3& scale)
      : itemNo(no), itemPos(pos), itemRotate(rotate), itemScale(scale) {}
  DispHintItemInfo(int no, const eng::Vec3& pos, const eng::Vec3& rotate, const eng::Vec3& scale, bool rotateToo)
      : itemNo(no), itemPos(pos), itemRotate(rotate), itemScale(scale), setRotate(rotateToo) {}
  int itemNo = 0;
  eng::Vec3 itemPos{0, 0, 0};
  eng::Vec3 itemRotate{0, 0, 0};
  eng::Vec3 itemScale{1, 1, 1};
  bool setRotate = false;
};

}  // namespace game
