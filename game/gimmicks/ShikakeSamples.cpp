/*
 * Defines StaticType for each sample component through one macro, giving every type an empty
 * message list and an empty field list.
 */
#include "engine/Fields.h"
#include "game/gimmicks/ShikakeSamples.h"

namespace game {

// The registered name is the class name turned into text, so renaming a class also changes the
// name it is registered under.
#define OBS_SAMPLE_TYPE(Class)                                                \
  const eng::TypeInfo& Class::StaticType() {                                  \
    static const eng::TypeInfo t = eng::MakeType<Class>(#Class, {}, {});      \
    return t;                                                                 \
  }

OBS_SAMPLE_TYPE(ScreenControllerShikakeTakasaAwase)
OBS_SAMPLE_TYPE(ShikakeButtonOshiLR)
OBS_SAMPLE_TYPE(ShikakeIroAwase)
OBS_SAMPLE_TYPE(ShikakeJyogeSwitch)
OBS_SAMPLE_TYPE(ShikakeTakasaawase)
OBS_SAMPLE_TYPE(ShikakeTokei)
OBS_SAMPLE_TYPE(ShikakeZukei)
OBS_SAMPLE_TYPE(UseItemSample)

#undef OBS_SAMPLE_TYPE

}  // namespace game
