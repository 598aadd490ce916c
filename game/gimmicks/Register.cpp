#include "game/gimmicks/Register.h"

#include "engine/TypeInfo.h"
#include "game/gimmicks/WheelLocks.h"

namespace game {

void RegisterGimmicksTypes(eng::TypeRegistry& r) {
  r.Add(UnitShikakeSuji3::StaticType());
  r.Add(UnitShikakeSuji4::StaticType());
  r.Add(UnitShikakeSuji5::StaticType());
  r.Add(UnitShikakeSuji6::StaticType());
  r.Add(ShikakeSujiSL::StaticType());
  r.Add(UnitShikakeMoji4::StaticType());
  r.Add(UnitShikakeMoji5::StaticType());
  r.Add(UnitShikakeRomanSuji4::StaticType());
  r.Add(UnitShikakeZukei3::StaticType());
  r.Add(UnitShikakeZukei4::StaticType());
  r.Add(UnitShikakeZukei2x2::StaticType());
  r.Add(ShikakeZukeiTsuki::StaticType());
}

}  // namespace game
