#pragma once

#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "game/gimmicks/UnitShikake.h"

namespace eng {
class Image;
class MeshRenderer;
}  // namespace eng

namespace game {

/// Locks opened by pressing buttons in the right order. Each press (after its push
/// motion) records the button's value in the input list; OK compares the list with
/// the answer and clears it when wrong. The input lives in the lock object: it is
/// empty on every visit. Guide marks ("GuideObj/checkImage1" ...) show how many
/// presses are recorded.
class ShikakePressOrder : public UnitShikake {
 public:
  std::string m_Button1Pass, m_Button2Pass, m_Button3Pass, m_Button4Pass, m_Button5Pass, m_Button6Pass;
  /// The nine buttons of UnitShikakeButtonOshi9.
  std::vector<std::string> m_ButtonPass;
  /// The answer, values in the order of pressing ("m_Ango" or "m_Kaito" by kind).
  std::vector<int> m_Kaito;
  /// Presses so far; 0 = none yet.
  std::vector<int> m_InputAngoTBL;
  Hoko OsuHoko = Hoko::forward;
  /// Distance of the push motion.
  float m_MoveValue = 0.05f;
  /// Colour of a guide mark whose press is recorded, and of one that is not.
  eng::Color32 m_GuideColorOn{255, 255, 255, 255};
  eng::Color32 m_GuideColorOff{255, 255, 255, 128};

  void OnButton0() { Tap(0); }
  void OnButton1() { Tap(1); }
  void OnButton2() { Tap(2); }
  void OnButton3() { Tap(3); }
  void OnButton4() { Tap(4); }
  void OnButton5() { Tap(5); }
  void OnButton6() { Tap(6); }
  void OnButton7() { Tap(7); }
  void OnButton8() { Tap(8); }
  void OnLeftButton() { ButtonProc(0); }
  void OnRightButton() { ButtonProc(1); }
  /// The tap operation numbered `n`: button n - 1, or button n in the nine-button kind,
  /// whose operations count from OnButton0.
  void Tap(int n) { ButtonProc(shape_.listFromVector ? n : n - 1); }
  /// A press on button `b` (0-based): push motion, then record b + 1.
  void ButtonProc(int b);
  /// Records one press by the kind's rule and refreshes the guide.
  void SetAngo(int value);
  void ClearAngo();

 protected:
  struct Shape {
    int buttons;          ///< number of buttons
    int fixedInput;       ///< input list length; 0 = the answer's length
    bool lastSix;         ///< keeps the last presses instead of filling up
    bool guide;           ///< has guide marks
    bool push;            ///< room pieces with the push motion (else screen taps only)
    Hoko lastDir;         ///< last push direction the kind knows
    bool listFromVector;  ///< buttons from m_ButtonPass (and operations from OnButton0)
  };
  ShikakePressOrder(Shape shape, std::vector<int> defaultAnswer) : shape_(shape) { m_Kaito = std::move(defaultAnswer); }

  std::string_view DisplayGroupName() const override { return shape_.guide ? "GuideObj" : ""; }
  void SetUp() override;
  std::vector<PieceSetting> PieceSettings() const override;
  bool CheckAnswer() const override { return m_InputAngoTBL == m_Kaito; }
  void OnRefused() override { ClearAngo(); }
  void RefreshGuide();

  Shape shape_;

 private:
  std::vector<eng::ObjectRef> buttons_;
  std::vector<eng::Object*> marks_;
};

class UnitShikakeButtonOshi3 : public ShikakePressOrder {
  ENG_COMPONENT(UnitShikakeButtonOshi3, UnitShikake)
 public:
  UnitShikakeButtonOshi3() : ShikakePressOrder({3, 6, false, true, true, Hoko::left, false}, std::vector<int>(6, 0)) {}
};

/// Hint gate is a list; can remove an item on opening; six push directions.
class UnitShikakeButtonOshi4 : public ShikakePressOrder {
  ENG_COMPONENT(UnitShikakeButtonOshi4, UnitShikake)
 public:
  UnitShikakeButtonOshi4() : ShikakePressOrder({4, 0, false, true, true, Hoko::down, false}, std::vector<int>(6, 0)) {}
  bool HintIsList() const override { return true; }
};

/// Keeps the last six presses; no guide marks.
class UnitShikakeButtonOshi6 : public ShikakePressOrder {
  ENG_COMPONENT(UnitShikakeButtonOshi6, UnitShikake)
 public:
  UnitShikakeButtonOshi6() : ShikakePressOrder({6, 6, true, false, true, Hoko::left, false}, std::vector<int>(6, 0)) {}
};

/// Nine buttons from the list m_ButtonPass; OnButton0 records 1 ... OnButton8 records 9.
class UnitShikakeButtonOshi9 : public ShikakePressOrder {
  ENG_COMPONENT(UnitShikakeButtonOshi9, UnitShikake)
 public:
  UnitShikakeButtonOshi9() : ShikakePressOrder({9, 0, false, true, true, Hoko::down, true}, std::vector<int>(6, 0)) {}
};

/// A left (records 1) and a right (records 2) button.
class UnitShikakeButtonOshiLR : public ShikakePressOrder {
  ENG_COMPONENT(UnitShikakeButtonOshiLR, UnitShikake)
 public:
  UnitShikakeButtonOshiLR() : ShikakePressOrder({2, 0, false, true, true, Hoko::left, false}, std::vector<int>(7, 0)) {}
};

/// Two tap areas on the screen, no room pieces: the panel sound and no motion.
class UnitShikakeButtonOshi2UI : public ShikakePressOrder {
  ENG_COMPONENT(UnitShikakeButtonOshi2UI, UnitShikake)
 public:
  UnitShikakeButtonOshi2UI() : ShikakePressOrder({2, 0, false, true, false, Hoko::forward, false}, std::vector<int>(6, 0)) {}

 protected:
  void OnOpening() override;
};

/// Ten lamps lit once each; OK compares the order of lighting. A lit lamp ignores taps.
class UnitShikakeJunbanOshi10 : public UnitShikake {
  ENG_COMPONENT(UnitShikakeJunbanOshi10, UnitShikake)
 public:
  std::vector<std::string> m_ButtonPass;
  eng::Color32 m_OffColor{90, 90, 90, 255};
  eng::Color32 m_OnColor{255, 230, 120, 255};
  std::vector<int> m_Kaito{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  std::vector<int> m_InputAngo = std::vector<int>(10, 0);
  int m_InputAngoIndex = 0;

  void OnButton1() { ButtonProc(0); }
  void OnButton2() { ButtonProc(1); }
  void OnButton3() { ButtonProc(2); }
  void OnButton4() { ButtonProc(3); }
  void OnButton5() { ButtonProc(4); }
  void OnButton6() { ButtonProc(5); }
  void OnButton7() { ButtonProc(6); }
  void OnButton8() { ButtonProc(7); }
  void OnButton9() { ButtonProc(8); }
  void OnButton10() { ButtonProc(9); }
  void ButtonProc(int b);
  bool CheckInputAngo(int lamp) const;
  void ClearColor();

 protected:
  void SetUp() override;
  std::vector<PieceSetting> PieceSettings() const override;
  bool CheckAnswer() const override { return m_InputAngo == m_Kaito; }
  void OnRefused() override { ClearColor(); }

 private:
  std::vector<eng::MeshRenderer*> renderers_;
};

/// Eighteen buttons that toggle on and off; OK compares the pattern ("0"/"1", button 1
/// first) with m_Kaito and switches all off when wrong.
class UnitShikakeSwitchOshi18 : public UnitShikake {
  ENG_COMPONENT(UnitShikakeSwitchOshi18, UnitShikake)
 public:
  static constexpr const char* CONST_BUTTON_OFF = "0";
  static constexpr const char* CONST_BUTTON_ON = "1";
  std::vector<std::string> m_ButtonPass;
  eng::Color32 m_ButtonOffColor{90, 90, 90, 255};
  eng::Color32 m_ButtonOnColor{255, 230, 120, 255};
  std::vector<std::string> m_AngoTBL = std::vector<std::string>(18, "0");
  std::string m_Kaito = std::string(18, '0');
  Hoko OsuHoko = Hoko::forward;
  float m_MoveValue = 0.05f;

  void OnButton1() { ButtonProc(0); }
  void OnButton2() { ButtonProc(1); }
  void OnButton3() { ButtonProc(2); }
  void OnButton4() { ButtonProc(3); }
  void OnButton5() { ButtonProc(4); }
  void OnButton6() { ButtonProc(5); }
  void OnButton7() { ButtonProc(6); }
  void OnButton8() { ButtonProc(7); }
  void OnButton9() { ButtonProc(8); }
  void OnButton10() { ButtonProc(9); }
  void OnButton11() { ButtonProc(10); }
  void OnButton12() { ButtonProc(11); }
  void OnButton13() { ButtonProc(12); }
  void OnButton14() { ButtonProc(13); }
  void OnButton15() { ButtonProc(14); }
  void OnButton16() { ButtonProc(15); }
  void OnButton17() { ButtonProc(16); }
  void OnButton18() { ButtonProc(17); }
  void ButtonProc(int b);
  void ClearAngo();

 protected:
  void SetUp() override;
  std::vector<PieceSetting> PieceSettings() const override;
  bool CheckAnswer() const override;
  void OnRefused() override { ClearAngo(); }

 private:
  void Paint(int b);
  std::vector<eng::ObjectRef> buttons_;
};

}  // namespace game
