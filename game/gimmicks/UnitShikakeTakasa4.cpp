/*
 * Runs a lock of four heights from 0 to 4, each shown as a stack of marks. The heights are kept in
 * the shikakeTakasa4Pass table, so SetUp draws whatever was entered before. A tap pushes the
 * button, and the callback handed to Push raises the height and redraws that one stack.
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

const eng::TypeInfo& UnitShikakeTakasa4::StaticType() {
  using S = UnitShikakeTakasa4;
  static const eng::TypeInfo t = eng::MakeType<S>(
      "UnitShikakeTakasa4", {ENG_MSG(S, OnButton1), ENG_MSG(S, OnButton2), ENG_MSG(S, OnButton3), ENG_MSG(S, OnButton4)},
      {ENG_FIELD(S, m_Tag), ENG_FIELD(S, m_ObjKyotsuPass), ENG_FIELD(S, m_Button1Pass), ENG_FIELD(S, m_Button2Pass),
       ENG_FIELD(S, m_Button3Pass), ENG_FIELD(S, m_Button4Pass), ENG_FIELD(S, m_Memori1Obj), ENG_FIELD(S, m_Memori2Obj),
       ENG_FIELD(S, m_Memori3Obj), ENG_FIELD(S, m_Memori4Obj), ENG_FIELD(S, OsuHoko), ENG_FIELD(S, m_MoveValue),
       ENG_FIELD(S, m_Ango)});
  return t;
}

void UnitShikakeTakasa4::SetUp() {
  // This kind shows the padlock as soon as it exists, not only when the camera arrives.
  SendTag("UIController", "DispLockImage", true);
  buttons_ = FindAllSettingPieces();
  for (int n = 0; n < 4; ++n) SetImage(n);
}

std::vector<UnitShikake::PieceSetting> UnitShikakeTakasa4::PieceSettings() const {
  const std::string* paths[] = {&m_Button1Pass, &m_Button2Pass, &m_Button3Pass, &m_Button4Pass};
  std::vector<PieceSetting> out;
  for (int n = 0; n < 4; ++n)
    out.push_back({"m_Button" + std::to_string(n + 1) + "Pass", {m_ObjKyotsuPass + *paths[n]}});
  return out;
}

void UnitShikakeTakasa4::ButtonProc(int n) {
  if (n < 0 || n >= 4) return;
  Push(buttons_[static_cast<std::size_t>(n)].get(), OsuHoko, Hoko::left, m_MoveValue, nullptr, [this, n] {
    int& h = Table(ShikakeTable::shikakeTakasa4Pass)[static_cast<std::size_t>(n)];
    // Height 3 goes to 4, and 4 goes back to 0.
    h = h >= 4 ? 0 : h + 1;
    SetImage(n);
  });
}

void UnitShikakeTakasa4::SetImage(int n) {
  const std::vector<eng::ObjectRef>* marks[] = {&m_Memori1Obj, &m_Memori2Obj, &m_Memori3Obj, &m_Memori4Obj};
  // The height is read from the table each time, so the table must be changed before this is
  // called.
  const int h = Table(ShikakeTable::shikakeTakasa4Pass)[static_cast<std::size_t>(n)];
  const auto& list = *marks[n];
  // Marks with an index below the height are on: height 3 shows marks 0, 1 and 2 and hides mark 3,
  // and height 0 hides them all.
  for (std::size_t i = 0; i < list.size(); ++i)
    if (eng::Object* m = list[i].get()) m->SetActive(static_cast<int>(i) < h);
}

bool UnitShikakeTakasa4::CheckAnswer() const { return Matches(Table(ShikakeTable::shikakeTakasa4Pass), m_Ango, 4); }

}  // namespace game
