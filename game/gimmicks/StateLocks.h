#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "game/gimmicks/UnitShikake.h"

namespace game {

/// Five lever switches of four states: upright (0), tilted up by -35 degrees (1),
/// upright again (2), tilted down by +35 degrees (3). The two upright states look
/// alike but differ. States in shikakeSwitch5Pass.
class UnitShikakeSwitch5 : public UnitShikake {
  ENG_COMPONENT(UnitShikakeSwitch5, UnitShikake)
 public:
  static constexpr int SWITCH_NEUTRAL = 0, SWITCH_UP = 1, SWITCH_NEUTRAL2 = 2, SWITCH_DOWN = 3;
  std::string m_SwitchButton1Pass, m_SwitchButton2Pass, m_SwitchButton3Pass, m_SwitchButton4Pass,
      m_SwitchButton5Pass;
  /// Axis the levers tilt about ("Type").
  ShikakeAxis Type = ShikakeAxis::x;
  /// World rotation of each state, Euler degrees; filled at set-up.
  std::array<eng::Vec3, 4> m_ButtonRotate{};
  std::vector<int> m_Ango = std::vector<int>(5, 0);

  void OnButton1() { ButtonProc(0); }
  void OnButton2() { ButtonProc(1); }
  void OnButton3() { ButtonProc(2); }
  void OnButton4() { ButtonProc(3); }
  void OnButton5() { ButtonProc(4); }
  void ButtonProc(int n);

 protected:
  void SetUp() override;
  std::vector<PieceSetting> PieceSettings() const override;
  bool CheckAnswer() const override;

 private:
  std::vector<eng::ObjectRef> obj_;
};

/// Five sliding toggles of four states: centre (0), left (1), centre again (2),
/// right (3), at m_CenterPos and m_MoveValue either side. States in shikakeToggle5Pass.
class UnitShikakeToggle5 : public UnitShikake {
  ENG_COMPONENT(UnitShikakeToggle5, UnitShikake)
 public:
  static constexpr int TOGGLE_NEUTRAL = 0, TOGGLE_LEFT = 1, TOGGLE_NEUTRAL2 = 2, TOGGLE_RIGHT = 3;
  std::string m_ToggleButton1Pass, m_ToggleButton2Pass, m_ToggleButton3Pass, m_ToggleButton4Pass,
      m_ToggleButton5Pass;
  /// Local x of the centre.
  float m_CenterPos = 0;
  float m_MoveValue = 0.05f;
  /// Local x of each state; filled at set-up.
  std::array<float, 4> m_ButtonPos{};
  std::vector<int> m_Ango = std::vector<int>(5, 0);

  void OnButton1() { ButtonProc(0); }
  void OnButton2() { ButtonProc(1); }
  void OnButton3() { ButtonProc(2); }
  void OnButton4() { ButtonProc(3); }
  void OnButton5() { ButtonProc(4); }
  void ButtonProc(int n);

 protected:
  void SetUp() override;
  std::vector<PieceSetting> PieceSettings() const override;
  bool CheckAnswer() const override;

 private:
  std::vector<eng::ObjectRef> obj_;
};

/// Four push buttons, each raising a height 0..4 shown by marks on the screen
/// ("GrpMemori"). Buttons are found at m_ObjKyotsuPass + own path below m_Tag.
/// Shares shikakeTakasa4Pass with UnitShikakeTakasaObj4.
class UnitShikakeTakasa4 : public UnitShikake {
  ENG_COMPONENT(UnitShikakeTakasa4, UnitShikake)
 public:
  std::string m_ObjKyotsuPass;
  std::string m_Button1Pass, m_Button2Pass, m_Button3Pass, m_Button4Pass;
  /// The four height marks of each button, mark 0 first (screen objects).
  std::vector<eng::ObjectRef> m_Memori1Obj, m_Memori2Obj, m_Memori3Obj, m_Memori4Obj;
  Hoko OsuHoko = Hoko::forward;
  float m_MoveValue = 0.05f;
  std::vector<int> m_Ango = std::vector<int>(4, 0);

  void OnButton1() { ButtonProc(0); }
  void OnButton2() { ButtonProc(1); }
  void OnButton3() { ButtonProc(2); }
  void OnButton4() { ButtonProc(3); }
  void ButtonProc(int n);
  /// Shows the marks of button `n` from the table.
  void SetImage(int n);

 protected:
  std::string_view DisplayGroupName() const override { return "GrpMemori"; }
  void SetUp() override;
  std::vector<PieceSetting> PieceSettings() const override;
  bool CheckAnswer() const override;

 private:
  std::vector<eng::ObjectRef> buttons_;
};

/// Four columns of four objects, of which the table value (1..4) shows one and 0
/// none. Objects are found at m_ObjKyotsuPass + path below m_Tag.
class UnitShikakeTakasaObj4 : public UnitShikake {
  ENG_COMPONENT(UnitShikakeTakasaObj4, UnitShikake)
 public:
  std::string m_ObjKyotsuPass;
  std::vector<std::string> m_Obj1Pass, m_Obj2Pass, m_Obj3Pass, m_Obj4Pass;
  std::vector<int> m_Ango = std::vector<int>(4, 0);

  void OnButton1() { ButtonProc(0); }
  void OnButton2() { ButtonProc(1); }
  void OnButton3() { ButtonProc(2); }
  void OnButton4() { ButtonProc(3); }
  void ButtonProc(int n);

 protected:
  void SetUp() override;
  std::vector<PieceSetting> PieceSettings() const override;
  bool CheckAnswer() const override;

 private:
  std::array<std::vector<eng::ObjectRef>, 4> obj_;
};

/// A three-rod abacus of five beads: the table value 0..5 is how many beads of the
/// rod have been moved (to m_KomaAtoPos); past 5 all slide back (to m_KomaMaePos).
class UnitShikakeSoroban5x3 : public UnitShikake {
  ENG_COMPONENT(UnitShikakeSoroban5x3, UnitShikake)
 public:
  std::string m_ObjKyotsuPass;
  std::vector<std::string> m_Obj1Pass, m_Obj2Pass, m_Obj3Pass;
  /// Local y of bead i before and after it has been moved.
  std::vector<float> m_KomaMaePos = std::vector<float>(5, 0.f);
  std::vector<float> m_KomaAtoPos = std::vector<float>(5, 0.f);
  /// Seconds of a bead's move.
  float m_MoveTime = 0.2f;
  std::vector<int> m_Ango = std::vector<int>(3, 0);

  void OnButton1() { ButtonProc(0); }
  void OnButton2() { ButtonProc(1); }
  void OnButton3() { ButtonProc(2); }
  void ButtonProc(int n);

 protected:
  void SetUp() override;
  std::vector<PieceSetting> PieceSettings() const override;
  bool CheckAnswer() const override;

 private:
  std::array<std::vector<eng::ObjectRef>, 3> obj_;
};

}  // namespace game
