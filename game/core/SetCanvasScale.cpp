#include "game/core/SetCanvasScale.h"

#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Ui.h"
#include "engine/World.h"
#include "game/core/GetAspect.h"

namespace game {

const eng::TypeInfo& SetCanvasScale::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<SetCanvasScale>("SetCanvasScale");
  return t;
}

void SetCanvasScale::OnCreate() {
  auto* canvas = object().GetComponent<eng::Canvas>();
  if (!canvas) {
    eng::log::Error("SetCanvasScale on {} has no Canvas to scale", object().Path());
    return;
  }
  const GetAspect ga(world().platform);
  // Tested one class at a time in a fixed order (the classes do not overlap, so the
  // order only matters to whoever adds one).
  if (ga.CheckAspect34()) {  // NOLINT(bugprone-branch-clone)
    canvas->m_MatchWidthOrHeight = 1;
  } else if (ga.CheckAspect12() || ga.CheckAspect919()) {
    canvas->m_MatchWidthOrHeight = 0;
  } else if (ga.CheckAspect4159()) {
    canvas->m_MatchWidthOrHeight = 1;
  } else {
    canvas->m_ScreenMatchMode = eng::Canvas::ScreenMatchMode::Expand;
  }
}

}  // namespace game
