/*
 * Sets the title buttons from saveGameOn on each enable and lets the switch swap two of them. The
 * player's choice is stored nowhere but in the start button's active state, so enabling the object
 * again resets it.
 */
#include "game/ui/TitleButtonObj.h"

#include "engine/Fields.h"
#include "engine/Object.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"
#include "game/core/GameHelpers.h"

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
  helpers::SetActive(m_StartButtonObj.get(), noGame);
  helpers::SetActive(m_LoadButtonObj.get(), !noGame);
  helpers::SetActive(m_MoveButtonObj.get(), !noGame);
}

void TitleButtonObj::OnMoveButton() {
  SendTag("AudioMixerController", "PlaySystemButtonTapSound");
  eng::Object* start = m_StartButtonObj.get();
  // Read once before either button changes: asking again after the first call would give both
  // buttons the same state instead of opposite ones.
  const bool startShown = start && start->activeSelf();
  helpers::SetActive(start, !startShown);
  helpers::SetActive(m_LoadButtonObj.get(), startShown);
}

}  // namespace game
