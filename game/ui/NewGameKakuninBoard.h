#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace game {

/// The confirmation before a new game replaces a saved one. Confirm erases the
/// saved game (language, sound setting and volumes survive), the screenshot notes,
/// and starts play; cancel only closes. One tap per board: the first of either.
class NewGameKakuninBoard : public eng::Component {
  ENG_COMPONENT(NewGameKakuninBoard, eng::Component)
 public:
  /// Picture of the confirm button, punched before confirming.
  eng::ObjectRef m_CheckButtonObj;
  /// Picture of the cancel button, punched before closing.
  eng::ObjectRef m_CloseButtonObj;
  bool m_OnButton = false;

  void OnCheckButton();
  void OnCloseButton();
};

}  // namespace game
