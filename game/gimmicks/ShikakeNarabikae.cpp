/*
 * A sorting lock in which the player lifts one piece and then taps another to exchange them. The
 * table maps each position to the number of the piece standing there, so buttons name positions
 * while m_PickUpObjNo names a piece. A first tap lifts, a second on the same piece lowers it, and
 * one on another piece runs raise, cross, lower and finally the table swap. m_OnButton blocks
 * further taps until the running chain has ended.
 */
#include "engine/Object.h"
#include "engine/Tween.h"
#include "game/gimmicks/MoveLocks.h"

namespace game {

std::vector<UnitShikake::PieceSetting> ShikakeNarabikae::PieceSettings() const {
  const std::string* paths[] = {&m_NarabikaeObj1Pass, &m_NarabikaeObj2Pass, &m_NarabikaeObj3Pass,
                                &m_NarabikaeObj4Pass, &m_NarabikaeObj5Pass};
  std::vector<PieceSetting> out;
  for (int n = 0; n < pieces_ && n < 5; ++n)
    out.push_back({"m_NarabikaeObj" + std::to_string(n + 1) + "Pass", {*paths[n]}});
  return out;
}

void ShikakeNarabikae::SetUp() {
  obj_ = FindAllSettingPieces();
  m_PickUpObjNo = PICK_UP_NASHI;
}

eng::Object* ShikakeNarabikae::Piece(int no) const {
  return no >= 0 && no < pieces_ ? obj_[static_cast<std::size_t>(no)].get() : nullptr;
}

void ShikakeNarabikae::MoveY(eng::Object* o, float dy, std::function<void()> then) {
  if (!o) {
    // A missing piece still continues the chain; otherwise m_OnButton would stay set and block
    // each later tap.
    if (then) then();
    return;
  }
  eng::Vec3 to = o->localPosition();
  to.y += dy;
  eng::tween::LocalMove(o, to, 0.2f).SetOwner(this).OnComplete(std::move(then));
}

void ShikakeNarabikae::ButtonProc(int b) {
  if (m_OnButton || b < 0 || b >= pieces_) return;
  m_OnButton = true;
  PlaySound("PlayButtonTapSound");
  const auto table = Table(table_);
  const int here = table[static_cast<std::size_t>(b)];
  if (m_PickUpObjNo == PICK_UP_NASHI) {
    m_PickUpObjNo = here;
    MoveY(Piece(here), m_PickUpMoveValue, [this] { m_OnButton = false; });
  } else if (here == m_PickUpObjNo) {
    MoveY(Piece(here), -m_PickUpMoveValue, [this] {
      m_OnButton = false;
      m_PickUpObjNo = PICK_UP_NASHI;
    });
  } else {
    const int lifted = m_PickUpObjNo;
    // The lock is not released here: m_OnButton stays set until ChangeShikakePass ends the
    // exchange.
    MoveY(Piece(here), 2 * m_PickUpMoveValue, [this, b, lifted, here] { ChangeObjectPosition(b, lifted, here); });
  }
}

// The tapped piece is up higher than the lifted one, so the two pass each other.
void ShikakeNarabikae::ChangeObjectPosition(int b, int lifted, int tapped) {
  eng::Object* l = Piece(lifted);
  eng::Object* t = Piece(tapped);
  if (!l || !t) {
    ChangeShikakePass(b, lifted);
    return;
  }
  // Each piece takes the other's x and z but keeps its own height. With a move value of 1 and a
  // rest height of 0, the lifted piece crosses at 1 and the tapped one at 2.
  pickUpObjToPos = t->localPosition();
  pickUpObjToPos.y = l->localPosition().y;
  tapObjToPos = l->localPosition();
  tapObjToPos.y = t->localPosition().y;
  auto down = [this, b, lifted, l, t] {
    auto seq = eng::tween::Sequence(world());
    // The positions are read when the crossing has finished, so the descent starts from the new
    // places: the tapped piece drops two move values, the lifted one a single value.
    eng::Vec3 tTo = t->localPosition(), lTo = l->localPosition();
    tTo.y -= 2 * m_PickUpMoveValue;
    lTo.y -= m_PickUpMoveValue;
    seq.Append(eng::tween::LocalMove(t, tTo, 0.2f)).Join(eng::tween::LocalMove(l, lTo, 0.2f));
    seq.SetOwner(this).OnComplete([this, b, lifted] { ChangeShikakePass(b, lifted); });
  };
  auto seq = eng::tween::Sequence(world());
  seq.Append(eng::tween::LocalMove(t, tapObjToPos, 0.2f)).Join(eng::tween::LocalMove(l, pickUpObjToPos, 0.2f));
  seq.SetOwner(this).OnComplete(down);
}

void ShikakeNarabikae::ChangeShikakePass(int b, int lifted) {
  auto table = Table(table_);
  std::size_t i = 0;
  // Only the lifted piece's number was kept, so its position is searched for. With table {2, 0,
  // 1}, piece 2 lifted and position 1 tapped, i is 0 and the swap gives {0, 2, 1}.
  for (std::size_t k = 0; k < static_cast<std::size_t>(pieces_); ++k)
    if (table[k] == lifted) {
      i = k;
      break;
    }
  std::swap(table[i], table[static_cast<std::size_t>(b)]);
  m_OnButton = false;
  m_PickUpObjNo = PICK_UP_NASHI;
}

bool ShikakeNarabikae::CheckAnswer() const {
  const auto table = Table(table_);
  for (std::size_t k = 0; k < static_cast<std::size_t>(pieces_); ++k)
    if (k >= m_Kaito.size() || table[k] != m_Kaito[k]) return false;
  return true;
}

void ShikakeNarabikae::OnDestroy() {
  // The room puts each piece at its place from the table, so a lifted piece lands.
  for (int n = 0; n < pieces_; ++n) SendTag("RoomController", eng::MessageId(std::string_view(placeMessage_)));
}

}  // namespace game
