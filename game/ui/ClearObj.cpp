/*
 * Picks which of two congratulation texts is visible from the current language.
 */
#include "game/ui/ClearObj.h"

#include "engine/Fields.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"
#include "game/core/GameHelpers.h"

namespace game {

const eng::TypeInfo& ClearObj::StaticType() {
  static const eng::TypeInfo t =
      eng::MakeType<ClearObj>("ClearObj", {}, {ENG_FIELD(ClearObj, m_TextObj), ENG_FIELD(ClearObj, m_ARTextObj)});
  return t;
}

void ClearObj::OnEnable() {
  const bool arabic = ApplicationController::language == Const::Language::ARABIC;
  // Both objects are set at each showing, so a language changed in between leaves no old text
  // visible.
  helpers::SetActive(m_ARTextObj.get(), arabic);
  helpers::SetActive(m_TextObj.get(), !arabic);
}

}  // namespace game
