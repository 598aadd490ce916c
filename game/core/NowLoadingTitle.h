#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace game {

/// The game's title on the loading screen: the Japanese picture on a device whose
/// system language is Japanese, the English one everywhere else.
class NowLoadingTitle : public eng::Component {
  ENG_COMPONENT(NowLoadingTitle, eng::Component)
 public:
  eng::ObjectRef m_JPNObj;
  eng::ObjectRef m_ENGObj;

  void Start() override;
};

}  // namespace game
