/*
 * Hands the registry one type description per component class. A StaticType function such as
 * MenuBoard's builds its description in a function-local static on the first call and returns a
 * reference to it, so running this function also sets up those message and field tables. The
 * references stay valid until the program exits.
 */
#include "game/ui/Register.h"

#include "engine/TypeInfo.h"
#include "game/ui/ClearButtonObj.h"
#include "game/ui/ClearObj.h"
#include "game/ui/DebugColorForButton.h"
#include "game/ui/DebugLoadButton.h"
#include "game/ui/DebugSaveButton.h"
#include "game/ui/DebugGalleryButton.h"
#include "game/ui/DebugTestButton.h"
#include "game/ui/DebugUIObj.h"
#include "game/ui/DispButtonAreaButton.h"
#include "game/ui/LoadGameButton.h"
#include "game/ui/MenuBoard.h"
#include "game/ui/MenuButton.h"
#include "game/ui/NewGameKakuninBoard.h"
#include "game/ui/SaveNoticeObj.h"
#include "game/ui/ShareButton.h"
#include "game/ui/SpecialThanksBoard.h"
#include "game/ui/StartButton.h"
#include "game/ui/TitleButtonObj.h"
#include "game/ui/TitleUIObj.h"
#include "game/ui/UIController.h"

namespace game {

// Nothing here discovers classes by itself: a new component needs its header included above and
// its own Add line, or this call leaves it out of the registry.
void RegisterUiTypes(eng::TypeRegistry& r) {
  r.Add(UIController::StaticType());
  r.Add(TitleUIObj::StaticType());
  r.Add(SaveNoticeObj::StaticType());
  r.Add(TitleButtonObj::StaticType());
  r.Add(StartButton::StaticType());
  r.Add(LoadGameButton::StaticType());
  r.Add(MenuButton::StaticType());
  r.Add(MenuBoard::StaticType());
  r.Add(NewGameKakuninBoard::StaticType());
  r.Add(SpecialThanksBoard::StaticType());
  r.Add(ClearObj::StaticType());
  r.Add(ClearButtonObj::StaticType());
  r.Add(ShareButton::StaticType());
  r.Add(DebugUIObj::StaticType());
  r.Add(DebugColorForButton::StaticType());
  r.Add(DispButtonAreaButton::StaticType());
  r.Add(DebugSaveButton::StaticType());
  r.Add(DebugLoadButton::StaticType());
  r.Add(DebugTestButton::StaticType());
  r.Add(DebugGalleryButton::StaticType());
}

}  // namespace game
