/*
 * Defines the type descriptions of four marker components; each passes only its name, with no
 * messages or fields, and is built once, on the first StaticType call.
 */
#include "game/hints/Markers.h"

#include "engine/Fields.h"

namespace game {

const eng::TypeInfo& HintPageAddObj::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<HintPageAddObj>("HintPageAddObj");
  return t;
}
const eng::TypeInfo& SampleHintBase::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<SampleHintBase>("SampleHintBase");
  return t;
}
const eng::TypeInfo& SampleAnswerBase::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<SampleAnswerBase>("SampleAnswerBase");
  return t;
}
const eng::TypeInfo& SampleAnswerDial::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<SampleAnswerDial>("SampleAnswerDial");
  return t;
}

}  // namespace game
