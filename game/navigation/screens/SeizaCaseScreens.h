#pragma once

#include "engine/Component.h"

namespace game {

/// The shared part of the three constellation case screens: a tap on a case position
/// takes the block standing there, or puts in the selected block. The tap that makes
/// the row read Gemini, Leo, Scorpio, Capricorn, Pisces solves the case (event 21,
/// screen 215 after 0.5 s), on whichever of the three screens it happens.
class SeizaCaseScreen : public eng::Component {
  ENG_COMPONENT(SeizaCaseScreen, eng::Component)
 public:
  /// The block being handled (item number 1..5).
  int m_ItemNo = 0;
  /// Seconds from solving the case to its next screen.
  static constexpr float kOpenDelay = 0.5f;

  /// A tap on position `p` (0..4).
  void ButtonProc(int p);
  /// The lowest-numbered selected block 1..5, or 0 when none is selected.
  static int CheckSelectParts();
  /// True when the case reads the solution.
  static bool CheckKaijo();

 protected:
  /// Whether a block taken from this screen's positions may be a first pick-up (the
  /// two start blocks stand at positions 2 and 3).
  virtual bool MayHoldStartBlocks() const { return true; }

 private:
  void PutParts(int p);
  void GetParts(int p);
};

/// Case position 0 (empty at the start).
class Screen211 : public SeizaCaseScreen {
  ENG_COMPONENT(Screen211, SeizaCaseScreen)
 public:
  void OnSeizaButton() { ButtonProc(0); }

 protected:
  bool MayHoldStartBlocks() const override { return false; }
};

/// Case positions 1 and 2.
class Screen210 : public SeizaCaseScreen {
  ENG_COMPONENT(Screen210, SeizaCaseScreen)
 public:
  void OnSeizaButton5() { ButtonProc(1); }
  void OnSeizaButton8() { ButtonProc(2); }
};

/// Case positions 3 and 4.
class Screen212 : public SeizaCaseScreen {
  ENG_COMPONENT(Screen212, SeizaCaseScreen)
 public:
  void OnSeizaButton10() { ButtonProc(3); }
  void OnSeizaButton12() { ButtonProc(4); }
};

}  // namespace game
