#include "game/notes/Register.h"

#include "engine/TypeInfo.h"
#include "game/notes/NoteBoard.h"
#include "game/notes/ScreenShotButton.h"
#include "game/notes/ScreenShotController.h"

namespace game {

void RegisterNotesTypes(eng::TypeRegistry& r) {
  r.Add(ScreenShotController::StaticType());
  r.Add(NoteBoard::StaticType());
  r.Add(ScreenShotButton::StaticType());
  r.Add(GameScreenShotCanvas::StaticType());
  r.Add(WatchAdsScreenShotBoard::StaticType());
}

}  // namespace game
