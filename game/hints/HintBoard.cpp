/*
 * Turns the event flags into one hint number at creation, spawns that content as a child and keeps
 * a reference to it for closing. The same camera members go to OpenHintView at the start and to
 * CloseHintView at the end, so they must stay untouched in between.
 */
#include "game/hints/HintBoard.h"

#include <string>

#include "engine/ContentLinks.h"
#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "game/core/ApplicationController.h"
#include "game/core/GameHelpers.h"
#include "game/core/LinkKinds.h"
#include "game/core/StoryNumbers.h"
#include "game/hints/HintView.h"

namespace game {

using AC = ApplicationController;

const eng::TypeInfo& HintBoard::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<HintBoard>("HintBoard", {ENG_MSG(HintBoard, CloseProc)},
                                                          {ENG_FIELD(HintBoard, m_HintJunbanNo)});
  return t;
}

int HintBoard::ChooseHint(const std::vector<int>& order) {
  // Tested before the walk, so after the clear the table no longer matters, even if some of its
  // events are unset.
  if (AC::eventInfo[story::kClearedEvent]) return 0;
  for (int e : order) {
    // Must come before the lookup below: an entry of -1 or of eventInfo.size() would index outside
    // the flags. One bad entry does not end the walk.
    if (e < 0 || e >= static_cast<int>(AC::eventInfo.size())) {
      eng::log::Error("HintBoard: m_HintJunbanNo holds {}, not an event number; skipped", e);
      continue;
    }
    // An entry 0 is taken when the walk reaches it: event 0 is unset here.
    if (!AC::eventInfo[e]) return e;
  }
  return 0;
}

void HintBoard::OnCreate() {
  OpenHintView(*this, {m_CameraPos, m_CameraRotate, rotationBK_, m_CameraFOV});
  m_HintNo = ChooseHint(m_HintJunbanNo);
  // Set before the content is created, so code that runs during Instantiate already finds the
  // current number.
  AC::hintNo = m_HintNo;
  const std::string path = "Hint/Hint" + std::to_string(m_HintNo);
  m_HintObj = eng::ObjectRef(world().Instantiate(path, &object()));
  if (!m_HintObj) eng::log::Error("HintBoard: no hint content {}", path);
}

void HintBoard::CloseProc() {
  // Sent before the view closes, while the hint still exists to put its fixtures back. If its
  // content failed to load, the reference is null and only the view is closed.
  if (eng::Object* hint = m_HintObj.get()) SendTo(hint, "SetRestoreGameObject");
  CloseHintView(*this, {m_CameraPos, m_CameraRotate, rotationBK_, m_CameraFOV});
}

void HintBoard::ListLinks(eng::ContentLinks& out) const {
  // Each entry is an event and the number of its hint; a 0 names the hint after the clear.
  out.NamesAll("m_HintJunbanNo", link::kEventRead, m_HintJunbanNo);
  out.NamesAll("m_HintJunbanNo", link::kHint, m_HintJunbanNo);
}

}  // namespace game
