#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "game/gimmicks/UnitShikake.h"

namespace game {

/// A row of pieces (books, figures) rearranged by lifting one and tapping another to
/// swap the two; OK tests the order. The order is the kind's table (which piece stands
/// at each place); the lifted piece is forgotten whenever the lock is shown again.
/// When the screen is left the room is asked to put the pieces in their places.
class ShikakeNarabikae : public UnitShikake {
 public:
  static constexpr int PICK_UP_NASHI = 9;
  std::string m_NarabikaeObj1Pass, m_NarabikaeObj2Pass, m_NarabikaeObj3Pass, m_NarabikaeObj4Pass,
      m_NarabikaeObj5Pass;
  /// The piece number that must stand at each place, place 0 first.
  std::vector<int> m_Kaito;
  /// Lift height.
  float m_PickUpMoveValue = 0.05f;
  /// The lifted piece, or PICK_UP_NASHI.
  int m_PickUpObjNo = PICK_UP_NASHI;
  /// Targets of the swap in progress.
  eng::Vec3 pickUpObjToPos{0, 0, 0};
  eng::Vec3 tapObjToPos{0, 0, 0};

  void OnButton1() { ButtonProc(0); }
  void OnButton2() { ButtonProc(1); }
  void OnButton3() { ButtonProc(2); }
  void OnButton4() { ButtonProc(3); }
  void OnButton5() { ButtonProc(4); }
  /// A tap on place `b`: lift, put down, or swap with the lifted piece.
  void ButtonProc(int b);
  void OnEnable() override { m_PickUpObjNo = PICK_UP_NASHI; }
  void OnDestroy() override;

 protected:
  ShikakeNarabikae(ShikakeTable table, int pieces, const char* placeMessage)
      : table_(table), pieces_(pieces), placeMessage_(placeMessage) {
    m_Kaito.assign(static_cast<std::size_t>(pieces), 0);
  }
  void SetUp() override;
  std::vector<PieceSetting> PieceSettings() const override;
  bool CheckAnswer() const override;

 private:
  eng::Object* Piece(int no) const;
  void MoveY(eng::Object* o, float dy, std::function<void()> then);
  void ChangeObjectPosition(int b, int lifted, int tapped);
  void ChangeShikakePass(int b, int lifted);
  ShikakeTable table_;
  int pieces_;
  const char* placeMessage_;
  std::vector<eng::ObjectRef> obj_;
};

/// Five books on a shelf; "SetPosShikakeBook" puts them in place when left.
class UnitShikakeNarabikae5 : public ShikakeNarabikae {
  ENG_COMPONENT(UnitShikakeNarabikae5, UnitShikake)
 public:
  UnitShikakeNarabikae5() : ShikakeNarabikae(ShikakeTable::shikakeNarabikae5Pass, 5, "SetPosShikakeBook") {}
};

/// Four figures; asks the room for "SetPosOjizosanKasa" when left, which this game's
/// room does not handle (reported in the log).
class UnitShikakeNarabikae4 : public ShikakeNarabikae {
  ENG_COMPONENT(UnitShikakeNarabikae4, UnitShikake)
 public:
  UnitShikakeNarabikae4() : ShikakeNarabikae(ShikakeTable::shikakeNarabikae4Pass, 4, "SetPosOjizosanKasa") {}
};

/// Eleven picture tiles on a board of three rows of four cells less the bottom-right
/// one. The missing tile is placed from the item bar into the empty cell; then tiles
/// are selected and swapped. There is no OK: the board opens the lock once every
/// cell k holds tile k + 1. The board is shikakePicturePuzzle3x4Pass (0 = empty).
class UnitShikakePicturePuzzle3x4 : public UnitShikake {
  ENG_COMPONENT(UnitShikakePicturePuzzle3x4, UnitShikake)
 public:
  static constexpr int PARTS_NASHI = 0;
  static constexpr int kCells = 11;
  /// Paths of the tiles; entry t - 1 is tile t.
  std::vector<std::string> m_PicturePath;
  /// Local position of each cell, cell 0 first.
  std::vector<eng::Vec3> m_PartsPos;
  float m_NeutralPosZ = 0.01714f;
  float m_SelectPosZ = -0.046f;
  float m_ChangePosZ = -0.011f;
  /// The selected tile, or PARTS_NASHI.
  int m_SelectPartsNo = PARTS_NASHI;
  /// The tile that starts off the board, its item and the event of placing it.
  int m_SetPartsNo = 6;
  int m_SetItemNo = 0;
  int m_SetItemEventNo = 0;

  UnitShikakePicturePuzzle3x4();
  void OnButton1a() { ButtonProc(0); }
  void OnButton1b() { ButtonProc(1); }
  void OnButton1c() { ButtonProc(2); }
  void OnButton1d() { ButtonProc(3); }
  void OnButton2a() { ButtonProc(4); }
  void OnButton2b() { ButtonProc(5); }
  void OnButton2c() { ButtonProc(6); }
  void OnButton2d() { ButtonProc(7); }
  void OnButton3a() { ButtonProc(8); }
  void OnButton3b() { ButtonProc(9); }
  void OnButton3c() { ButtonProc(10); }
  /// The board has no twelfth cell: ignored.
  void OnButton3d() {}
  void ButtonProc(int c);
  void OnDestroy() override;
  void ListLinks(eng::ContentLinks& out) const override;

 protected:
  bool HidesButtonsUntilMoveEnd() const override { return false; }
  void SetUp() override;
  std::vector<PieceSetting> PieceSettings() const override;
  bool CheckAnswer() const override { return CheckShikakePass(); }
  bool CheckShikakePass() const;

 private:
  eng::Object* Tile(int t) const;
  void MoveZ(eng::Object* tile, float z, float seconds);
  void CheckAngo();
  int CellOf(int tile) const;
  std::vector<eng::ObjectRef> tiles_;
};

}  // namespace game
