#include "game/ui/TitleButtonObj.h"

#include "engine/Fields.h"
#include "engine/Object.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"
#include "game/ui/UiHelpers.h"

namespace game {

const eng::TypeInfo& TitleButtonObj::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<TitleButtonObj>(
      "TitleButtonObj", {ENG_MSG(TitleButtonObj, OnMoveButton)},
      {ENG_FIELD(TitleButtonObj, m_StartButtonObj), ENG_FIELD(TitleButtonObj, m_LoadButtonObj),
       ENG_FIELD(TitleButtonObj, m_MoveButtonObj)});
  return t;
}

void TitleButtonObj::OnEnable() {
  const bool noGame = ApplicationController::saveGameOn == Const::SaveGame::DATA_NASHI;
  ui::SetActive(m_StartButtonObj.get(), noGame);
  ui::SetActive(m_LoadButtonObj.get(), !noGame);
  ui::SetActive(m_MoveButtonObj.get(), !noGame);
}

void TitleButtonObj::OnMoveButton() {
  SendTag("AudioMixerController", "PlaySystemButtonTapSound");
  eng::Object* start = m_StartButtonObj.get();
  const bool startShown = start && start->activeSelf();
  ui::SetActive(start, !startShown);
  ui::SetActive(m_LoadButtonObj.get(), startShown);
}

}  // namespace game
