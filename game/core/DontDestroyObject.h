#pragma once

#include "engine/Component.h"

namespace game {

/// Keeps its object alive when another scene is loaded. A scene change only keeps
/// whole root trees, so on a child object it keeps the child's root (and with it
/// everything else under that root).
class DontDestroyObject : public eng::Component {
  ENG_COMPONENT(DontDestroyObject, eng::Component)
 public:
  void OnCreate() override;
};

}  // namespace game
