#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace game {

/// The congratulation text of the clear face: each time the face is shown, the
/// Arabic version shows for ARABIC and the other one for every other language.
class ClearObj : public eng::Component {
  ENG_COMPONENT(ClearObj, eng::Component)
 public:
  eng::ObjectRef m_TextObj;
  eng::ObjectRef m_ARTextObj;

  void OnEnable() override;
};

}  // namespace game
