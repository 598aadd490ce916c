/*
 * Declares component types that consist of nothing but the ENG_COMPONENT line, so they differ only
 * in their type. Their StaticType functions are defined together in ShikakeSamples.cpp, and a
 * class added here needs a matching line there, or its StaticType has no definition.
 */
#pragma once

#include "engine/Component.h"

namespace game {

// Placeholder components that scenes may carry: no settings and no behaviour.

class ScreenControllerShikakeTakasaAwase : public eng::Component {
  ENG_COMPONENT(ScreenControllerShikakeTakasaAwase, eng::Component)
};
class ShikakeButtonOshiLR : public eng::Component {
  ENG_COMPONENT(ShikakeButtonOshiLR, eng::Component)
};
class ShikakeIroAwase : public eng::Component {
  ENG_COMPONENT(ShikakeIroAwase, eng::Component)
};
class ShikakeJyogeSwitch : public eng::Component {
  ENG_COMPONENT(ShikakeJyogeSwitch, eng::Component)
};
class ShikakeTakasaawase : public eng::Component {
  ENG_COMPONENT(ShikakeTakasaawase, eng::Component)
};
class ShikakeTokei : public eng::Component {
  ENG_COMPONENT(ShikakeTokei, eng::Component)
};
class ShikakeZukei : public eng::Component {
  ENG_COMPONENT(ShikakeZukei, eng::Component)
};
class UseItemSample : public eng::Component {
  ENG_COMPONENT(UseItemSample, eng::Component)
};

}  // namespace game
