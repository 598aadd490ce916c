/*
 * Hands the type record of each concrete lock component to the engine's type registry, together
 * with a few empty sample components. Shared bases such as ShikakeDials, ShikakePressOrder,
 * ShikakeNarabikae and ShikakeIroAwaseButtons are not added: their constructors are protected, and
 * their kinds name UnitShikake as parent in ENG_COMPONENT. A new kind therefore needs its header
 * included here and its own Add line.
 */
#include "game/gimmicks/Register.h"

#include "engine/TypeInfo.h"
#include "game/gimmicks/ColourLocks.h"
#include "game/gimmicks/DialLocks.h"
#include "game/gimmicks/MoveLocks.h"
#include "game/gimmicks/PressLocks.h"
#include "game/gimmicks/ShikakeSamples.h"
#include "game/gimmicks/StateLocks.h"
#include "game/gimmicks/WheelLocks.h"

namespace game {

void RegisterGimmicksTypes(eng::TypeRegistry& r) {
  // Digit, letter, numeral and shape wheels.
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
  // Dials and hands.
  r.Add(UnitShikakeDial3::StaticType());
  r.Add(UnitShikakeDial4::StaticType());
  r.Add(UnitShikakeDial5::StaticType());
  // Runs on the same ShikakeDials code as the number dials, with two pieces and the clock flag
  // set.
  r.Add(UnitShikakeTokei2::StaticType());
  // This and the crank derive straight from UnitShikake, so a change to ShikakeDials does not
  // reach them.
  r.Add(UnitShikakeKinkoDial::StaticType());
  r.Add(UnitShikakeCrankHandle::StaticType());
  // Press sequences.
  r.Add(UnitShikakeButtonOshi3::StaticType());
  r.Add(UnitShikakeButtonOshi4::StaticType());
  r.Add(UnitShikakeButtonOshi6::StaticType());
  r.Add(UnitShikakeButtonOshi9::StaticType());
  r.Add(UnitShikakeButtonOshiLR::StaticType());
  r.Add(UnitShikakeButtonOshi2UI::StaticType());
  // Not a ShikakePressOrder, like the switch board after it: each keeps its own input and clears
  // it on a refused OK.
  r.Add(UnitShikakeJunbanOshi10::StaticType());
  r.Add(UnitShikakeSwitchOshi18::StaticType());
  // Switches, toggles and heights.
  r.Add(UnitShikakeSwitch5::StaticType());
  r.Add(UnitShikakeToggle5::StaticType());
  r.Add(UnitShikakeTakasa4::StaticType());
  r.Add(UnitShikakeTakasaObj4::StaticType());
  r.Add(UnitShikakeSoroban5x3::StaticType());
  // Rearrangement and picture puzzle.
  r.Add(UnitShikakeNarabikae4::StaticType());
  r.Add(UnitShikakeNarabikae5::StaticType());
  r.Add(UnitShikakePicturePuzzle3x4::StaticType());
  // Colour matching (its colour lists live with the room).
  r.Add(UnitShikakeIroAwase3::StaticType());
  r.Add(UnitShikakeIroAwase6::StaticType());
  // Empty sample components.
  r.Add(ScreenControllerShikakeTakasaAwase::StaticType());
  // A different class from UnitShikakeButtonOshiLR above; the prefix alone tells the sample from
  // the working lock.
  r.Add(ShikakeButtonOshiLR::StaticType());
  r.Add(ShikakeIroAwase::StaticType());
  r.Add(ShikakeJyogeSwitch::StaticType());
  r.Add(ShikakeTakasaawase::StaticType());
  r.Add(ShikakeTokei::StaticType());
  r.Add(ShikakeZukei::StaticType());
  r.Add(UseItemSample::StaticType());
}

}  // namespace game
