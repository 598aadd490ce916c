/*
 * Confirming takes the board's tap, punches the picture and runs the whole reset in the completion
 * callback; cancelling goes straight to the inherited CloseStep.
 */
#include "game/ui/NewGameKakuninBoard.h"

#include "engine/Fields.h"
#include "engine/SaveStore.h"
#include "engine/World.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"
#include "game/core/ButtonFeel.h"

namespace game {

using AC = ApplicationController;

const eng::TypeInfo& NewGameKakuninBoard::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<NewGameKakuninBoard>(
      "NewGameKakuninBoard",
      {ENG_MSG(NewGameKakuninBoard, OnCheckButton), ENG_MSG(NewGameKakuninBoard, OnCloseButton)},
      {ENG_FIELD(NewGameKakuninBoard, m_CheckButtonObj), ENG_FIELD(NewGameKakuninBoard, m_CloseButtonObj)});
  return t;
}

void NewGameKakuninBoard::OnCheckButton() {
  if (!TakeTap("PlayTapSound")) return;
  PunchThen(*this, m_CheckButtonObj.get(), 0.5f, [this] {
    // The erasure is requested before SaveGameOn is written, because that key is not among the
    // settings that survive it.
    SendTag("ApplicationController", "DeleteDataProc");
    AC::saveGameOn = Const::SaveGame::DATA_ARI;
    // Without a store the flag is set in memory only, and the new game still starts.
    if (eng::SaveStore* s = world().store) {
      s->SetInt(Const::PlayerPrefsKey::SaveGameOn, AC::saveGameOn);
      s->Flush();
    }
    SendTag("ScreenShotController", "AllDeleteFile");
    SendTag("UIController", "StartNewGame");
    // Destroying the board comes last, since the callback sends its messages through this
    // component.
    world().Destroy(&object());
  });
}

void NewGameKakuninBoard::OnCloseButton() { CloseStep(m_CloseButtonObj.get()); }

}  // namespace game
