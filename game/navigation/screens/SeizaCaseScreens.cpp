/*
 * Handles taps on a case of five positions from which constellation blocks are taken and into
 * which they are put. A tap enters through ButtonProc, which picks GetParts or PutParts by whether
 * the position holds a block. Both work on the static array AC::seizaPos, where 0 means empty, and
 * ask for it to be saved after each change. The three screens share that array, so CheckKaijo can
 * judge the whole row whichever screen made the last placement.
 */
#include "game/navigation/screens/SeizaCaseScreens.h"

#include <array>
#include <string>

#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"
#include "game/core/GameHelpers.h"
#include "game/core/StoryNumbers.h"
#include "game/room/CheckSeiza.h"

namespace game {

using AC = ApplicationController;
using I = Const::Item;

const eng::TypeInfo& SeizaCaseScreen::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<SeizaCaseScreen>("SeizaCaseScreen");
  return t;
}

const eng::TypeInfo& Screen211::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<Screen211>("Screen211", {ENG_MSG(Screen211, OnSeizaButton)});
  return t;
}

const eng::TypeInfo& Screen210::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<Screen210>(
      "Screen210", {ENG_MSG(Screen210, OnSeizaButton5), ENG_MSG(Screen210, OnSeizaButton8)});
  return t;
}

const eng::TypeInfo& Screen212::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<Screen212>(
      "Screen212", {ENG_MSG(Screen212, OnSeizaButton10), ENG_MSG(Screen212, OnSeizaButton12)});
  return t;
}

int SeizaCaseScreen::CheckSelectParts() {
  for (int item = I::SEIZA_FUTAGO; item <= I::SEIZA_YAGI; ++item)
    if (helpers::ItemState(item) == Const::ItemInfo::SELECT_ITEM) return item;
  return 0;
}

bool SeizaCaseScreen::CheckKaijo() {
  // The index is the case position, so SEIZA_UO has to stand at position 4. The arrays are
  // compared whole, so one empty or swapped position fails.
  static constexpr std::array<int, 5> kSolution{I::SEIZA_FUTAGO, I::SEIZA_SHISHI, I::SEIZA_SASORI, I::SEIZA_YAGI,
                                                I::SEIZA_UO};
  return AC::seizaPos == kSolution;
}

void SeizaCaseScreen::ButtonProc(int p) {
  if (p < 0 || p >= static_cast<int>(AC::seizaPos.size())) return;
  if (AC::seizaPos[static_cast<std::size_t>(p)] != 0)
    GetParts(p);
  else
    PutParts(p);
}

namespace {
void SaveCase(const eng::Component& from) { from.SendTag("ApplicationController", "SaveSeizaPos"); }
}  // namespace

void SeizaCaseScreen::PutParts(int p) {
  const int item = CheckSelectParts();
  // With no block selected, a tap on an empty position ends here, with no sound and no save.
  if (item == 0) return;
  m_ItemNo = item;
  SendTag("AudioMixerController", "PlaySetItemSound");
  CheckSeiza(*this).PutSeizaCheck(p, m_ItemNo);
  // Has to come before CheckKaijo, which reads the array and would otherwise miss the block just
  // placed.
  AC::seizaPos[static_cast<std::size_t>(p)] = m_ItemNo;
  SaveCase(*this);
  SendTag("ItemController", "PutItem", eng::Arg(m_ItemNo));
  const std::string pos = std::to_string(p);
  SendTag("RoomController", "DispSeizaParts", eng::Arg(std::string_view(pos)));
  if (CheckKaijo()) {
    SendTag("UIController", "StartCinema");
    // The event is saved at once; only the screen change waits for kOpenDelay.
    helpers::SaveEvent(*this, "CheckKaijo", story::kCaseSolvedEvent);
    Invoke(kOpenDelay, [this] { SendTag("PanelWall", "OnScreenButton", eng::Arg(story::kCaseSolvedScreen)); });
  }
}

void SeizaCaseScreen::GetParts(int p) {
  m_ItemNo = AC::seizaPos[static_cast<std::size_t>(p)];
  // On Screen211 the first test is false, so a block taken there goes the second way whatever its
  // item state, and neither start event is saved.
  if (MayHoldStartBlocks() && helpers::ItemState(m_ItemNo) == Const::ItemInfo::NO_ITEM) {
    // One of the two start blocks, taken for the first time.
    if (m_ItemNo == I::SEIZA_SASORI) helpers::SaveEvent(*this, "GetParts", story::kScorpioTakenEvent);
    if (m_ItemNo == I::SEIZA_YAGI) helpers::SaveEvent(*this, "GetParts", story::kCapricornTakenEvent);
    SendTag("ItemController", "GetItem", eng::Arg(m_ItemNo));
  } else {
    SendTag("AudioMixerController", "PlaySetItemSound");
    CheckSeiza(*this).GetSeizaCheck(p, m_ItemNo);
    SendTag("ItemController", "GetAgainItem", eng::Arg(m_ItemNo));
  }
  const std::string pos = std::to_string(p);
  SendTag("RoomController", "UnDispSeizaParts", eng::Arg(std::string_view(pos)));
  // Cleared after m_ItemNo has taken the block number; from here on a tap on p leads to PutParts.
  AC::seizaPos[static_cast<std::size_t>(p)] = 0;
  SaveCase(*this);
}

}  // namespace game
