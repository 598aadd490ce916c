#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "game/gimmicks/UnitShikake.h"
#include "game/room/ShikakeIroAwaseColor.h"

namespace eng {
class MeshRenderer;
}

namespace game {

/// Coloured room buttons: each tap gives a button the next colour of its list (back
/// to the first after the last); OK opens when each shows its answer colour. Colour
/// indices live in the kind's table and are painted again on every visit.
class ShikakeIroAwaseButtons : public UnitShikake {
 public:
  std::string m_Button1Pass, m_Button2Pass, m_Button3Pass, m_Button4Pass, m_Button5Pass, m_Button6Pass;
  /// One colour index per button.
  std::vector<int> m_Kaito;

  void OnButton1() { ButtonProc(0); }
  void OnButton2() { ButtonProc(1); }
  void OnButton3() { ButtonProc(2); }
  void OnButton4() { ButtonProc(3); }
  void OnButton5() { ButtonProc(4); }
  void OnButton6() { ButtonProc(5); }
  void ButtonProc(int n);

 protected:
  ShikakeIroAwaseButtons(ShikakeTable table, int buttons) : table_(table), buttons_(buttons) {
    m_Kaito.assign(static_cast<std::size_t>(buttons), 0);
  }
  void SetUp() override;
  std::vector<PieceSetting> PieceSettings() const override;
  bool CheckAnswer() const override;
  /// The colour list on the room object, or nullptr when there is none.
  virtual const std::vector<eng::Color>* Colours() const = 0;

 private:
  void Paint(int n);
  ShikakeTable table_;
  int buttons_;
  std::vector<eng::MeshRenderer*> renderers_;
};

class UnitShikakeIroAwase3 : public ShikakeIroAwaseButtons {
  ENG_COMPONENT(UnitShikakeIroAwase3, UnitShikake)
 public:
  UnitShikakeIroAwase3() : ShikakeIroAwaseButtons(ShikakeTable::shikakeIroAwase3Pass, 3) {}

 protected:
  const std::vector<eng::Color>* Colours() const override;
};

class UnitShikakeIroAwase6 : public ShikakeIroAwaseButtons {
  ENG_COMPONENT(UnitShikakeIroAwase6, UnitShikake)
 public:
  UnitShikakeIroAwase6() : ShikakeIroAwaseButtons(ShikakeTable::shikakeIroAwase6Pass, 6) {}

 protected:
  const std::vector<eng::Color>* Colours() const override;
};

}  // namespace game
