/*
 * Runs a lock of four columns where one object at a time stands for the height. A tap raises the
 * column's value from 0 to 4, then wraps, and swaps the visible object. The values are in
 * shikakeTakasa4Pass, the same table UnitShikakeTakasa4 uses, so the two kinds share their entry.
 */
#include <algorithm>

#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "game/gimmicks/ShikakeFieldNames.h"
#include "game/gimmicks/StateLockRules.h"
#include "game/gimmicks/StateLocks.h"

namespace game {

using statelock::Matches;
using statelock::NextOfFour;

const eng::TypeInfo& UnitShikakeTakasaObj4::StaticType() {
  using S = UnitShikakeTakasaObj4;
  static const eng::TypeInfo t = eng::MakeType<S>(
      "UnitShikakeTakasaObj4", {ENG_MSG(S, OnButton1), ENG_MSG(S, OnButton2), ENG_MSG(S, OnButton3), ENG_MSG(S, OnButton4)},
      {ENG_FIELD(S, m_Tag), ENG_FIELD(S, m_ObjKyotsuPass), ENG_FIELD(S, m_Obj1Pass), ENG_FIELD(S, m_Obj2Pass),
       ENG_FIELD(S, m_Obj3Pass), ENG_FIELD(S, m_Obj4Pass), ENG_FIELD(S, m_Ango)});
  return t;
}

std::vector<UnitShikake::PieceSetting> UnitShikakeTakasaObj4::PieceSettings() const {
  const std::vector<std::string>* paths[] = {&m_Obj1Pass, &m_Obj2Pass, &m_Obj3Pass, &m_Obj4Pass};
  std::vector<PieceSetting> out;
  for (int n = 0; n < 4; ++n)
    out.push_back(Prefixed("m_Obj" + std::to_string(n + 1) + "Pass", m_ObjKyotsuPass, *paths[n]));
  return out;
}

void UnitShikakeTakasaObj4::SetUp() {
  const auto found = FindSettingPieces();
  // Copies only as many columns as both sides have, so a column without found pieces keeps its old
  // content.
  for (std::size_t n = 0; n < found.size() && n < obj_.size(); ++n) obj_[n] = found[n];
}

void UnitShikakeTakasaObj4::ButtonProc(int n) {
  if (n < 0 || n >= 4) return;
  PlaySound("PlayButtonTapSound");
  int& v = Table(ShikakeTable::shikakeTakasa4Pass)[static_cast<std::size_t>(n)];
  v = v >= 4 ? 0 : v + 1;
  const auto& column = obj_[static_cast<std::size_t>(n)];
  // The whole column is hidden first, so the object of the previous value need not be known.
  for (const eng::ObjectRef& o : column)
    if (o) o->SetActive(false);
  // Value 0 shows nothing; value 3 shows object 2.
  if (v != 0 && static_cast<std::size_t>(v - 1) < column.size())
    if (eng::Object* shown = column[static_cast<std::size_t>(v - 1)].get()) shown->SetActive(true);
}

bool UnitShikakeTakasaObj4::CheckAnswer() const {
  return Matches(Table(ShikakeTable::shikakeTakasa4Pass), m_Ango, 4);
}

}  // namespace game
