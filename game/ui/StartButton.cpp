/*
 * A tap sets the busy flag and starts the punch. Whether to start a game or ask first is decided
 * in the completion callback, from saveGameOn as it stands then.
 */
#include "game/ui/StartButton.h"

#include "engine/Fields.h"
#include "engine/SaveStore.h"
#include "engine/World.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"
#include "game/core/ButtonFeel.h"

namespace game {

using AC = ApplicationController;

const eng::TypeInfo& StartButton::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<StartButton>("StartButton", {ENG_MSG(StartButton, OnStartButton)},
                                                            {ENG_FIELD(StartButton, m_OnButton)});
  return t;
}

void StartButton::OnStartButton() {
  if (m_OnButton) return;
  m_OnButton = true;
  SendTag("AudioMixerController", "PlayTapSound");
  PunchThen(*this, &object(), 0.2f, [this] {
    m_OnButton = false;
    if (AC::saveGameOn == Const::SaveGame::DATA_NASHI) {
      // Set before the message goes out, so whatever handles StartNewGame finds a game marked as
      // started. Without a store only this value in memory changes, and play starts all the same.
      AC::saveGameOn = Const::SaveGame::DATA_ARI;
      if (eng::SaveStore* s = world().store) {
        s->SetInt(Const::PlayerPrefsKey::SaveGameOn, AC::saveGameOn);
        s->Flush();
      }
      SendTag("UIController", "StartNewGame");
    } else {
      SendTag("UIController", "DispNewGameKakuninBoard");
    }
  });
}

}  // namespace game
