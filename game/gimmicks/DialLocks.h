#pragma once

#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Tween.h"
#include "game/gimmicks/UnitShikake.h"

namespace game {

/// One turn of a room piece about one local axis, interpolated by the lock itself
/// over 1/8 second the short way round (from -315 to 0 is a further -45, from 330 to
/// 0 is +30). While it runs the shared input lock onMoveLock is held.
struct ShikakeTurn {
  /// Angle at the start and at the end of the turn in progress, degrees.
  float m_StartKakudo = 0;
  float m_EndKakudo = 0;
  /// A turn is in progress: every tap of the lock is ignored.
  bool m_OnKaiten = false;
  /// Progress 0..1.
  float m_Timer = 0;

  /// Starts turning `piece` from `from` to `to` degrees about `axis`.
  void Start(eng::Object* piece, ShikakeAxis axis, float from, float to);
  /// Advances by `dt` seconds; true on the frame the turn ends (the lock is released).
  bool Step(float dt);

 private:
  eng::ObjectRef piece_;
  ShikakeAxis axis_ = ShikakeAxis::z;
};

/// Rows of number dials and the clock hands: each tap turns one piece on by one
/// position of m_KaitenKakudo; OK compares the positions with the answer. The
/// positions are the kind's ApplicationController table; the pieces are not set when
/// the screen is created (they keep the pose of their last turn).
class ShikakeDials : public UnitShikake {
 public:
  std::string m_Dial1Pass, m_Dial2Pass, m_Dial3Pass, m_Dial4Pass, m_Dial5Pass;
  /// Angle of each position, degrees; its length is the number of positions.
  std::vector<float> m_KaitenKakudo;
  /// Local axis the pieces turn about ("Type": x, y or z).
  ShikakeAxis Type = ShikakeAxis::z;
  /// One position index per piece ("m_Ango" or "m_Kaito" by kind).
  std::vector<int> m_Ango;
  /// Which piece is turning.
  int m_KaitenIdx = 0;
  ShikakeTurn turn;

  void OnButton1() { ButtonProc(0); }
  void OnButton2() { ButtonProc(1); }
  void OnButton3() { ButtonProc(2); }
  void OnButton4() { ButtonProc(3); }
  void OnButton5() { ButtonProc(4); }
  /// Ignored while any piece turns; else tap sound and piece `n` one position on.
  void ButtonProc(int n);
  void Update(float dt) override;
  void OnDestroy() override;

 protected:
  ShikakeDials(ShikakeTable table, int pieces, bool clock);
  void SetUp() override;
  std::vector<PieceSetting> PieceSettings() const override;
  bool CheckAnswer() const override;

 private:
  ShikakeTable table_;
  int pieces_;
  bool clock_;
  std::vector<eng::ObjectRef> obj_;
};

class UnitShikakeDial3 : public ShikakeDials {
  ENG_COMPONENT(UnitShikakeDial3, UnitShikake)
 public:
  UnitShikakeDial3() : ShikakeDials(ShikakeTable::shikakeDial3Pass, 3, false) {}
};

/// Its pieces are looked up below the object tagged m_Tag.
class UnitShikakeDial4 : public ShikakeDials {
  ENG_COMPONENT(UnitShikakeDial4, UnitShikake)
 public:
  UnitShikakeDial4() : ShikakeDials(ShikakeTable::shikakeDial4Pass, 4, false) {}
};

/// Its answer setting is called m_Kaito.
class UnitShikakeDial5 : public ShikakeDials {
  ENG_COMPONENT(UnitShikakeDial5, UnitShikake)
 public:
  UnitShikakeDial5() : ShikakeDials(ShikakeTable::shikakeDial5Pass, 5, false) {}
};

/// Two clock hands (m_Hari1Pass, m_Hari2Pass) of twelve positions; hint gate is a list.
class UnitShikakeTokei2 : public ShikakeDials {
  ENG_COMPONENT(UnitShikakeTokei2, UnitShikake)
 public:
  UnitShikakeTokei2() : ShikakeDials(ShikakeTable::shikakeTokei2Pass, 2, true) {}
  bool HintIsList() const override { return true; }
};

/// A safe dial turned left or right one position at a time. The record m_AngoTBL
/// holds the last runs of turns, oldest first, each written as the direction letter
/// and the position where it stopped ("R3"); turning on in the same direction
/// rewrites the newest run. Starts at 0 with an empty record on every visit.
class UnitShikakeKinkoDial : public UnitShikake {
  ENG_COMPONENT(UnitShikakeKinkoDial, UnitShikake)
 public:
  static constexpr int CONST_LEFT = 1;
  static constexpr int CONST_RIGHT = 2;
  std::string m_DialPass;
  std::vector<float> m_KaitenKakudo{0, -45, -90, -135, -180, -225, -270, -315};
  ShikakeAxis Type = ShikakeAxis::z;
  /// The runs that open it, oldest first.
  std::vector<std::string> m_Kaito{"R0", "R0", "L0", "L0"};
  /// The runs recorded, as long as m_Kaito; "0" for none.
  std::vector<std::string> m_AngoTBL;
  /// Position under the mark, 0..7.
  int m_DialNumber = 0;
  /// Direction of the last turn: 0 none yet, CONST_LEFT, CONST_RIGHT.
  int m_ButtonStatus = 0;
  ShikakeTurn turn;

  void OnLeftButton() { ButtonProc(CONST_LEFT, "L"); }
  void OnRightButton() { ButtonProc(CONST_RIGHT, "R"); }
  void ButtonProc(int code, const char* letter);
  void Update(float dt) override;
  void OnDestroy() override;

 protected:
  void SetUp() override;
  std::vector<PieceSetting> PieceSettings() const override;
  bool CheckAnswer() const override { return CheckKaito(); }
  bool CheckKaito() const;

 private:
  void Shift();
  eng::ObjectRef dial_;
};

/// A crank turned one whole revolution left or right per tap, linearly in 0.6 s and
/// without the input lock; the last N turns (N = length of m_Kaito) are compared.
/// A refused OK clears them.
class UnitShikakeCrankHandle : public UnitShikake {
  ENG_COMPONENT(UnitShikakeCrankHandle, UnitShikake)
 public:
  static constexpr int CONST_LEFT = 1;
  static constexpr int CONST_RIGHT = 2;
  std::string m_HandlePass;
  ShikakeAxis Type = ShikakeAxis::z;
  /// One entry per turn, CONST_LEFT or CONST_RIGHT.
  std::vector<int> m_Kaito{1, 1, 1, 1, 1};
  /// The last turns, oldest first; 0 = none.
  std::vector<int> m_InputAngoTBL;
  bool m_OnTurn = false;
  /// The crank's own sound, played on a source of this lock (not the effect player).
  eng::SoundRef m_AudioSource;

  void OnLeftButton() { Turn(CONST_LEFT); }
  void OnRightButton() { Turn(CONST_RIGHT); }
  void SetAngo(int value);
  void ClearAngo();
  void OnDestroy() override;

 protected:
  void SetUp() override;
  std::vector<PieceSetting> PieceSettings() const override;
  bool CheckAnswer() const override { return CheckAngo(); }
  bool CheckAngo() const;
  void OnRefused() override { ClearAngo(); }

 private:
  void Turn(int code);
  eng::ObjectRef handle_;
  int source_ = 0;
};

}  // namespace game
