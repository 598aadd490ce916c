/*
 * Runs a picture puzzle of twelve cells, four across and three down, in which two taps swap tiles
 * and a missing tile is put in as an item. The live shared table is the board: each entry holds
 * the tile number in that cell, or 0 for none, while the tile objects merely follow it. ButtonProc
 * handles every tap as placing the item, picking a tile up, putting it back or moving it, and lets
 * CheckAngo open the lock when the board is complete. m_SelectPartsNo carries the picked tile from
 * one tap to the next.
 */
#include "engine/ContentLinks.h"
#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "game/core/ApplicationController.h"
#include "game/core/GameHelpers.h"
#include "game/core/LinkKinds.h"
#include "game/gimmicks/MoveLocks.h"

namespace game {

using AC = ApplicationController;

const eng::TypeInfo& UnitShikakePicturePuzzle3x4::StaticType() {
  using S = UnitShikakePicturePuzzle3x4;
  static const eng::TypeInfo t = eng::MakeType<S>(
      "UnitShikakePicturePuzzle3x4",
      {ENG_MSG(S, OnButton1a), ENG_MSG(S, OnButton1b), ENG_MSG(S, OnButton1c), ENG_MSG(S, OnButton1d),
       ENG_MSG(S, OnButton2a), ENG_MSG(S, OnButton2b), ENG_MSG(S, OnButton2c), ENG_MSG(S, OnButton2d),
       ENG_MSG(S, OnButton3a), ENG_MSG(S, OnButton3b), ENG_MSG(S, OnButton3c), ENG_MSG(S, OnButton3d)},
      {ENG_FIELD(S, m_PicturePath), ENG_FIELD(S, m_PartsPos), ENG_FIELD(S, m_NeutralPosZ), ENG_FIELD(S, m_SelectPosZ),
       ENG_FIELD(S, m_ChangePosZ), ENG_FIELD(S, m_SetPartsNo), ENG_FIELD(S, m_SetItemNo),
       ENG_FIELD(S, m_SetItemEventNo)});
  return t;
}

UnitShikakePicturePuzzle3x4::UnitShikakePicturePuzzle3x4() {
  const float xs[] = {-0.53503f, -0.18254f, 0.16994f, 0.52242f};
  const float ys[] = {0.24826f, -0.02921f, -0.30669f};
  // Cells run row by row: cell 5 is column 1, row 1, at x -0.18254 and y -0.02921. These are
  // defaults that the m_PartsPos setting can replace.
  for (int c = 0; c < kCells; ++c) m_PartsPos.push_back({xs[c % 4], ys[c / 4], 0.01714f});
}

std::vector<UnitShikake::PieceSetting> UnitShikakePicturePuzzle3x4::PieceSettings() const {
  return {{"m_PicturePath", m_PicturePath}};
}

void UnitShikakePicturePuzzle3x4::SetUp() {
  tiles_ = FindAllSettingPieces();
  // Tiles and positions are brought to kCells entries, so a checked cell or tile number can index
  // them whatever the length of the content lists.
  tiles_.resize(kCells);
  m_PartsPos.resize(kCells, eng::Vec3{0, 0, m_NeutralPosZ});
  m_SelectPartsNo = PARTS_NASHI;
}

// Tile numbers start at 1. An empty cell's 0 and numbers out of range give nullptr, as does a
// missing piece, so callers test the result.
eng::Object* UnitShikakePicturePuzzle3x4::Tile(int t) const {
  return t >= 1 && t <= kCells ? tiles_[static_cast<std::size_t>(t - 1)].get() : nullptr;
}

// Cell 0 is also the result for a tile that is not on the board, so ask only about a tile known to
// be placed.
int UnitShikakePicturePuzzle3x4::CellOf(int tile) const {
  const auto table = Table(ShikakeTable::shikakePicturePuzzle3x4Pass);
  for (int c = 0; c < kCells; ++c)
    if (table[static_cast<std::size_t>(c)] == tile) return c;
  return 0;
}

// Changes the depth alone; x and y are taken from where the tile stands at the call.
void UnitShikakePicturePuzzle3x4::MoveZ(eng::Object* tile, float z, float seconds) {
  if (!tile) return;
  eng::Vec3 to = tile->localPosition();
  to.z = z;
  eng::tween::LocalMove(tile, to, seconds).SetOwner(this);
}

void UnitShikakePicturePuzzle3x4::ListLinks(eng::ContentLinks& out) const {
  UnitShikake::ListLinks(out);
  // The missing tile is an item set into the empty cell, which records its event.
  out.Names("m_SetItemNo", link::kItemNeeded, m_SetItemNo);
  out.Names("m_SetItemEventNo", link::kEventSet, m_SetItemEventNo);
}

void UnitShikakePicturePuzzle3x4::ButtonProc(int c) {
  if (c < 0 || c >= kCells) return;
  // Once the lock's event is set the board takes no more taps, which keeps the solved picture in
  // place.
  if (helpers::IsEventSet(*this, "m_EventNo", m_EventNo)) return;
  auto table = Table(ShikakeTable::shikakePicturePuzzle3x4Pass);
  int& here = table[static_cast<std::size_t>(c)];
  // The item goes only into an empty cell. This case comes before the selection cases, so it wins
  // even while another tile is picked up.
  if (here == 0 && helpers::IsItemSelected(*this, "m_SetItemNo", m_SetItemNo)) {
    PlaySound("PlayButtonTapSound");
    SendTag("ItemController", "DeleteItem", m_SetItemNo);
    helpers::SaveEvent(*this, "m_SetItemEventNo", m_SetItemEventNo);
    here = m_SetPartsNo;
    SendTag("RoomController", "DispSetItemObj", m_SetItemEventNo);
    // The tile appears in the tapped cell at once, without a slide.
    if (eng::Object* t = Tile(m_SetPartsNo)) t->SetLocalPosition(m_PartsPos[static_cast<std::size_t>(c)]);
    // A tile picked up earlier goes back to rest, so that the next tap starts a fresh selection.
    if (m_SelectPartsNo != PARTS_NASHI) {
      MoveZ(Tile(m_SelectPartsNo), m_NeutralPosZ, 0.3f);
      m_SelectPartsNo = PARTS_NASHI;
    }
    // The inserted tile may be the last one needed, so the board is tested here as well.
    CheckAngo();
    return;
  }
  if (m_SelectPartsNo == PARTS_NASHI) {
    // With nothing picked up, an empty cell has nothing to select.
    if (here == 0) return;
    PlaySound("PlayButtonTapSound");
    m_SelectPartsNo = here;
    MoveZ(Tile(here), m_SelectPosZ, 0.3f);
    return;
  }
  const int s = m_SelectPartsNo;
  // A second tap on the picked tile cancels the selection and leaves the table as it was.
  if (here == s) {
    PlaySound("PlayButtonTapSound");
    MoveZ(Tile(s), m_NeutralPosZ, 0.3f);
    m_SelectPartsNo = PARTS_NASHI;
    return;
  }
  PlaySound("PlayButtonTapSound");
  // The old cell has to be found before the swap below, since CellOf reads the same table.
  const int i = CellOf(s);
  eng::Object* sel = Tile(s);
  const eng::Vec3 toC = m_PartsPos[static_cast<std::size_t>(c)];
  const eng::Vec3 toI = m_PartsPos[static_cast<std::size_t>(i)];
  // Slides use the z stored with each cell; this gives the same x and y at the resting depth for
  // the last step.
  auto flat = [this](eng::Vec3 p) { return eng::Vec3{p.x, p.y, m_NeutralPosZ}; };
  auto seq = eng::tween::Sequence(world());
  if (here != 0) {
    // Swap: the other tile steps back a little first so that the two do not meet.
    eng::Object* other = Tile(here);
    if (other) {
      eng::Vec3 back = other->localPosition();
      back.z = m_ChangePosZ;
      // Append starts a step after the previous one and Join runs alongside it: 0.1 s back, 0.3 s
      // with both tiles crossing, 0.1 s settling, 0.5 s in all.
      seq.Append(eng::tween::LocalMove(other, back, 0.1f));
      seq.Append(eng::tween::LocalMove(other, toI, 0.3f));
      if (sel) seq.Join(eng::tween::LocalMove(sel, toC, 0.3f));
      seq.Append(eng::tween::LocalMove(other, flat(toI), 0.1f));
      if (sel) seq.Join(eng::tween::LocalMove(sel, flat(toC), 0.1f));
    } else if (sel) {
      // The other tile's object is missing, so the picked one moves alone; the table still swaps
      // both numbers.
      seq.Append(eng::tween::LocalMove(sel, toC, 0.3f));
      seq.Append(eng::tween::LocalMove(sel, flat(toC), 0.1f));
    }
  } else if (sel) {
    seq.Append(eng::tween::LocalMove(sel, toC, 0.3f));
    seq.Append(eng::tween::LocalMove(sel, flat(toC), 0.1f));
  }
  seq.SetOwner(this);
  // The table changes now, not when the tweens end, so the next tap already sees the new board.
  // With tile 5 picked from cell 2 and tile 3 in tapped cell 4, cell 4 now holds 5 and cell 2
  // holds 3.
  std::swap(here, table[static_cast<std::size_t>(i)]);
  m_SelectPartsNo = PARTS_NASHI;
  // The old cell now has what the tapped cell held. A 0 there means the board still has a gap and
  // cannot be complete, so the test is skipped.
  if (table[static_cast<std::size_t>(i)] != 0) CheckAngo();
}

// The picture is complete when cell k holds tile k + 1, from tile 1 in cell 0 to tile 12 in cell
// 11.
bool UnitShikakePicturePuzzle3x4::CheckShikakePass() const {
  const auto table = Table(ShikakeTable::shikakePicturePuzzle3x4Pass);
  for (int k = 0; k < kCells; ++k)
    if (table[static_cast<std::size_t>(k)] != k + 1) return false;
  return true;
}

// No failure sound: an unfinished board just stays as it is.
void UnitShikakePicturePuzzle3x4::CheckAngo() {
  if (CheckShikakePass()) Open();
}

void UnitShikakePicturePuzzle3x4::OnDestroy() {
  // The tweens die with the lock; a tile left mid-swap must not stay between two
  // cells, so every tile on the board goes to its cell, and none stays forward.
  const auto table = Table(ShikakeTable::shikakePicturePuzzle3x4Pass);
  for (int t = 1; t <= kCells; ++t) {
    eng::Object* tile = Tile(t);
    if (!tile) continue;
    // Starting from the current position means that a tile in no cell keeps its x and y and has
    // only its depth reset.
    eng::Vec3 p = tile->localPosition();
    for (int c = 0; c < kCells; ++c)
      if (table[static_cast<std::size_t>(c)] == t) p = m_PartsPos[static_cast<std::size_t>(c)];
    p.z = m_NeutralPosZ;
    tile->SetLocalPosition(p);
  }
}

}  // namespace game
