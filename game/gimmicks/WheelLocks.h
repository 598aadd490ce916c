#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "game/gimmicks/UnitShikake.h"

namespace eng {
class Text;
class Image;
}  // namespace eng

namespace game {

/// Combination locks drawn on the screen: a row of wheels showing digits, Roman
/// numerals or shapes; a tap turns a wheel on by one and wraps to the first symbol.
/// The entry is the kind's ApplicationController table; the wheels are the children
/// of the display group, redrawn from the table when the screen is created.
class ShikakeWheels : public UnitShikake {
 public:
  void OnButton1() { ButtonProc(0); }
  void OnButton2() { ButtonProc(1); }
  void OnButton3() { ButtonProc(2); }
  void OnButton4() { ButtonProc(3); }
  void OnButton5() { ButtonProc(4); }
  void OnButton6() { ButtonProc(5); }
  /// Tap sound, wheel `k` (0-based) one symbol on, redrawn. Out of range: ignored.
  void ButtonProc(int k);
  /// The value after `v`: v + 1, or 0 once v is the last symbol (or past it).
  int CountUpButtonNo(int v) const;

 protected:
  enum class Look { Digits, RomanNumerals, Shapes };
  ShikakeWheels(ShikakeTable table, int wheels, Look look) : table_(table), wheels_(wheels), look_(look) {}

  std::string_view DisplayGroupName() const override;
  void SetUp() override;
  bool CheckAnswer() const override;
  /// Fills m_CheckAngo from the kind's answer setting (entries -1 never match).
  virtual void PrepareAnswer() = 0;
  /// Pictures of a picture kind, in wheel order of values.
  virtual const std::vector<eng::PictureRef>* Pictures() const { return nullptr; }
  /// Digits from a string answer: character k of `answer` into m_CheckAngo[k]; bad or
  /// missing characters are logged with `key` and never match.
  void DigitsFrom(std::string_view key, std::string_view answer);
  void Redraw(int k);

 public:
  /// The answer as one value per wheel, filled at set-up.
  std::vector<int> m_CheckAngo;

 private:
  ShikakeTable table_;
  int wheels_;
  Look look_;
  std::vector<eng::Text*> labels_;
  std::vector<eng::Image*> images_;
};

/// Four to six digit wheels with the answer m_Ango, a string of digits.
class UnitShikakeSujiBase : public ShikakeWheels {
 public:
  std::string m_Ango;

 protected:
  using ShikakeWheels::ShikakeWheels;
  void PrepareAnswer() override { DigitsFrom("m_Ango", m_Ango); }
};

class UnitShikakeSuji3 : public UnitShikakeSujiBase {
  ENG_COMPONENT(UnitShikakeSuji3, UnitShikake)
 public:
  UnitShikakeSuji3() : UnitShikakeSujiBase(ShikakeTable::shikakeSuji3Pass, 3, Look::Digits) {}
};

/// The one digit kind that can remove an item on opening; hint gate is a list.
class UnitShikakeSuji4 : public UnitShikakeSujiBase {
  ENG_COMPONENT(UnitShikakeSuji4, UnitShikake)
 public:
  UnitShikakeSuji4() : UnitShikakeSujiBase(ShikakeTable::shikakeSuji4Pass, 4, Look::Digits) {}
  bool HintIsList() const override { return true; }
};

class UnitShikakeSuji5 : public UnitShikakeSujiBase {
  ENG_COMPONENT(UnitShikakeSuji5, UnitShikake)
 public:
  UnitShikakeSuji5() : UnitShikakeSujiBase(ShikakeTable::shikakeSuji5Pass, 5, Look::Digits) {}
};

/// Hint gate is a list.
class UnitShikakeSuji6 : public UnitShikakeSujiBase {
  ENG_COMPONENT(UnitShikakeSuji6, UnitShikake)
 public:
  UnitShikakeSuji6() : UnitShikakeSujiBase(ShikakeTable::shikakeSuji6Pass, 6, Look::Digits) {}
  bool HintIsList() const override { return true; }
};

/// Three digit wheels on the same table as UnitShikakeSuji3, opened by the game's
/// three-digit riddle answer (riddleSuji3) instead of a set answer.
class ShikakeSujiSL : public ShikakeWheels {
  ENG_COMPONENT(ShikakeSujiSL, UnitShikake)
 public:
  ShikakeSujiSL() : ShikakeWheels(ShikakeTable::shikakeSuji3Pass, 3, Look::Digits) {}

 protected:
  void PrepareAnswer() override;
};

/// Four wheels of twelve Roman numeral pictures; m_Ango counts from 1 (numeral one).
class UnitShikakeRomanSuji4 : public ShikakeWheels {
  ENG_COMPONENT(UnitShikakeRomanSuji4, UnitShikake)
 public:
  UnitShikakeRomanSuji4() : ShikakeWheels(ShikakeTable::shikakeRomanSuji4Pass, 4, Look::RomanNumerals) {}
  /// The answer as numerals 1..12, one per wheel.
  std::vector<int> m_Ango;
  /// The numerals one to twelve; picture i shows numeral i + 1.
  std::vector<eng::PictureRef> m_RomanSujiSprite;

 protected:
  void PrepareAnswer() override;
  const std::vector<eng::PictureRef>* Pictures() const override { return &m_RomanSujiSprite; }
};

/// Shape wheels: each cycles through m_ZukeiSprite; m_Ango holds picture indices.
class UnitShikakeZukeiBase : public ShikakeWheels {
 public:
  std::vector<int> m_Ango;
  /// The shapes; its length sets how many values a wheel has.
  std::vector<eng::PictureRef> m_ZukeiSprite;

 protected:
  using ShikakeWheels::ShikakeWheels;
  void PrepareAnswer() override;
  const std::vector<eng::PictureRef>* Pictures() const override { return &m_ZukeiSprite; }
};

class UnitShikakeZukei3 : public UnitShikakeZukeiBase {
  ENG_COMPONENT(UnitShikakeZukei3, UnitShikake)
 public:
  UnitShikakeZukei3() : UnitShikakeZukeiBase(ShikakeTable::shikakeZukei3Pass, 3, Look::Shapes) {}
};

/// Hint gate is a list, empty by default.
class UnitShikakeZukei4 : public UnitShikakeZukeiBase {
  ENG_COMPONENT(UnitShikakeZukei4, UnitShikake)
 public:
  UnitShikakeZukei4() : UnitShikakeZukeiBase(ShikakeTable::shikakeZukei4Pass, 4, Look::Shapes) { m_HintNo.clear(); }
  bool HintIsList() const override { return true; }
};

/// Four shapes laid out two by two.
class UnitShikakeZukei2x2 : public UnitShikakeZukeiBase {
  ENG_COMPONENT(UnitShikakeZukei2x2, UnitShikake)
 public:
  UnitShikakeZukei2x2() : UnitShikakeZukeiBase(ShikakeTable::shikakeZukei2x2Pass, 4, Look::Shapes) {}
};

/// Four shape wheels on the same table as UnitShikakeZukei4, opened by the moon
/// riddle answer (riddleMoon, four numbers 0..6): its picture list needs 7 shapes.
/// Hint gate is a list, empty by default.
class ShikakeZukeiTsuki : public ShikakeWheels {
  ENG_COMPONENT(ShikakeZukeiTsuki, UnitShikake)
 public:
  ShikakeZukeiTsuki() : ShikakeWheels(ShikakeTable::shikakeZukei4Pass, 4, Look::Shapes) { m_HintNo.clear(); }
  bool HintIsList() const override { return true; }
  std::vector<eng::PictureRef> m_ZukeiSprite;

 protected:
  void PrepareAnswer() override {}
  bool CheckAnswer() const override;
  const std::vector<eng::PictureRef>* Pictures() const override { return &m_ZukeiSprite; }
};

/// Letter wheels A..Z with a tap area below (next letter) and above (previous letter)
/// each wheel; OK compares what the labels show with the answer letters.
class ShikakeLetters : public UnitShikake {
 public:
  void OnDownButton1() { DropUpText(0); }
  void OnDownButton2() { DropUpText(1); }
  void OnDownButton3() { DropUpText(2); }
  void OnDownButton4() { DropUpText(3); }
  void OnDownButton5() { DropUpText(4); }
  void OnUpButton1() { DropDownText(0); }
  void OnUpButton2() { DropDownText(1); }
  void OnUpButton3() { DropDownText(2); }
  void OnUpButton4() { DropDownText(3); }
  void OnUpButton5() { DropDownText(4); }
  /// Wheel `k` shows the next letter (Z wraps to A).
  void DropUpText(int k);
  /// Wheel `k` shows the previous letter (A wraps to Z).
  void DropDownText(int k);

  /// The answer split into one-letter strings at set-up.
  std::vector<std::string> m_CheckAngo;
  /// "A" to "Z".
  static const std::array<std::string, 26> m_CharTBL;

 protected:
  ShikakeLetters(ShikakeTable table, int wheels) : table_(table), wheels_(wheels) {}
  std::string_view DisplayGroupName() const override { return "GrpTextObj"; }
  void SetUp() override;
  bool CheckAnswer() const override;
  virtual const std::string& Answer() const = 0;
  void PlayShikakeButtonSound() const { PlaySound("PlayButtonTapSound"); }

 private:
  void Step(int k, int delta);
  void Redraw(int k);
  ShikakeTable table_;
  int wheels_;
  std::vector<eng::Text*> labels_;
};

class UnitShikakeMoji4 : public ShikakeLetters {
  ENG_COMPONENT(UnitShikakeMoji4, UnitShikake)
 public:
  UnitShikakeMoji4() : ShikakeLetters(ShikakeTable::shikakeMoji4Pass, 4) {}
  /// Four capital letters.
  std::string m_Ango;

 protected:
  const std::string& Answer() const override { return m_Ango; }
};

class UnitShikakeMoji5 : public ShikakeLetters {
  ENG_COMPONENT(UnitShikakeMoji5, UnitShikake)
 public:
  UnitShikakeMoji5() : ShikakeLetters(ShikakeTable::shikakeMoji5Pass, 5) {}
  /// Five capital letters.
  std::string m_Kaito;

 protected:
  const std::string& Answer() const override { return m_Kaito; }
};

}  // namespace game
