/*
 * Runs a lock of three rods with five beads each, where every rod holds a count from 0 to 5. The
 * counts live in the shikakeSoroban5x3Pass table, while the beads only show them. A tap raises one
 * count and slides the one bead it reaches, or slides the whole rod back on the wrap to 0.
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

const eng::TypeInfo& UnitShikakeSoroban5x3::StaticType() {
  using S = UnitShikakeSoroban5x3;
  static const eng::TypeInfo t = eng::MakeType<S>(
      "UnitShikakeSoroban5x3", {ENG_MSG(S, OnButton1), ENG_MSG(S, OnButton2), ENG_MSG(S, OnButton3)},
      {ENG_FIELD(S, m_Tag), ENG_FIELD(S, m_ObjKyotsuPass), ENG_FIELD(S, m_Obj1Pass), ENG_FIELD(S, m_Obj2Pass),
       ENG_FIELD(S, m_Obj3Pass), ENG_FIELD(S, m_KomaMaePos), ENG_FIELD(S, m_KomaAtoPos), ENG_FIELD(S, m_MoveTime),
       ENG_FIELD(S, m_Ango)});
  return t;
}

std::vector<UnitShikake::PieceSetting> UnitShikakeSoroban5x3::PieceSettings() const {
  const std::vector<std::string>* paths[] = {&m_Obj1Pass, &m_Obj2Pass, &m_Obj3Pass};
  std::vector<PieceSetting> out;
  for (int n = 0; n < 3; ++n)
    out.push_back(Prefixed("m_Obj" + std::to_string(n + 1) + "Pass", m_ObjKyotsuPass, *paths[n]));
  return out;
}

void UnitShikakeSoroban5x3::SetUp() {
  const auto found = FindSettingPieces();
  for (std::size_t n = 0; n < found.size() && n < obj_.size(); ++n) obj_[n] = found[n];
  // Exactly five heights per list, missing ones filled with 0, so that bead indices 0 to 4 can be
  // read in ButtonProc without a check.
  m_KomaMaePos.resize(5, 0.f);
  m_KomaAtoPos.resize(5, 0.f);
}

void UnitShikakeSoroban5x3::ButtonProc(int n) {
  if (n < 0 || n >= 3) return;
  PlaySound("PlayButtonTapSound");
  int& v = Table(ShikakeTable::shikakeSoroban5x3Pass)[static_cast<std::size_t>(n)];
  // Five beads give six values: 4 goes to 5, and 5 goes back to 0.
  v = v >= 5 ? 0 : v + 1;
  const auto& rod = obj_[static_cast<std::size_t>(n)];
  auto slide = [this](eng::Object* bead, float y) {
    if (!bead) return;
    // Only y is replaced, so a move cut short halfway still ends at the right height.
    eng::Vec3 to = bead->localPosition();
    to.y = y;
    // A tap during a move starts the next move at once: the old tween gives way.
    world().tweens().KillAll(bead);
    eng::tween::LocalMove(bead, to, m_MoveTime).SetOwner(this);
  };
  if (v == 0) {
    for (std::size_t i = 0; i < rod.size() && i < 5; ++i) slide(rod[i].get(), m_KomaMaePos[i]);
  } else if (static_cast<std::size_t>(v - 1) < rod.size()) {
    // Count v moves bead v - 1 alone, as the beads below that index were moved by earlier taps:
    // count 3 slides bead 2.
    slide(rod[static_cast<std::size_t>(v - 1)].get(), m_KomaAtoPos[static_cast<std::size_t>(v - 1)]);
  }
}

bool UnitShikakeSoroban5x3::CheckAnswer() const {
  return Matches(Table(ShikakeTable::shikakeSoroban5x3Pass), m_Ango, 3);
}

}  // namespace game
