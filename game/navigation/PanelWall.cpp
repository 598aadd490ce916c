/*
 * Replaces the screen under the container and drives the three arrows. A change destroys the old
 * screen, zeroes the arrow targets and instantiates the new screen, whose own targets arrive later
 * through SetMoveButton. The current and previous screen numbers live in ApplicationController, as
 * does the BACK mark, which tells the next SetMoveButton that the move was a return. The back
 * table remembers where a screen was entered from.
 */
#include "game/navigation/PanelWall.h"

#include <string>

#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"
#include "game/core/GameHelpers.h"
#include "game/core/StoryNumbers.h"
#include "game/navigation/MoveButtonInfo.h"

namespace game {

using AC = ApplicationController;

const eng::TypeInfo& PanelWall::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<PanelWall>(
      "PanelWall",
      {
          ENG_MSG(PanelWall, OnScreenButton),
          ENG_MSG(PanelWall, SetMoveButton),
          ENG_MSG(PanelWall, SetBackButton),
          ENG_MSG(PanelWall, DispMoveButton),
          ENG_MSG(PanelWall, UnDispMoveButton),
          ENG_MSG(PanelWall, GameStartInitProc),
          ENG_MSG(PanelWall, ClearScreen),
          ENG_MSG(PanelWall, UnDispScreen),
          ENG_MSG(PanelWall, DispScreen),
          ENG_MSG(PanelWall, OnLeftButton),
          ENG_MSG(PanelWall, OnRightButton),
          ENG_MSG(PanelWall, OnBackButton),
      },
      {ENG_FIELD(PanelWall, m_PanelWallCanvasParent), ENG_FIELD(PanelWall, m_LeftButtonObj),
       ENG_FIELD(PanelWall, m_RightButtonObj), ENG_FIELD(PanelWall, m_BackButtonObj)});
  return t;
}

void PanelWall::ScreenButtonProc(int _screenNo) {
  // The lock of the new screen is set only when it starts: until then a second tap of
  // the same batch would still reach the old screen's tap areas.
  world().HoldTapsUntilNextFrame();
  // The old number must be saved before it is overwritten. Going from 100 to 105 leaves
  // beforeScreenNo 100 and nowScreenNo 105, the pair SetMoveButton may store as [105] = 100.
  AC::beforeScreenNo = AC::nowScreenNo;
  AC::nowScreenNo = _screenNo;
  ClearScreen();
  // With targets of 0 the arrow taps return early, so an arrow still visible cannot lead to a
  // target of the old screen.
  m_LeftNo = 0;
  m_RightNo = 0;
  m_BackNo = 0;
  SendTag("UIController", "DispLockImage", false);
  eng::Object* parent = m_PanelWallCanvasParent.get();
  if (!parent) {
    eng::log::Error("PanelWall: no screen container; screen {} not shown", _screenNo);
    return;
  }
  // Instantiate puts the screen at local (0, 0, 0) without keeping its world pose.
  world().Instantiate(kScreenPathPrefix + std::to_string(_screenNo), parent);
}

// Stores the targets without touching the arrows; they change when DispMoveButton is called.
void PanelWall::SetMoveButton(const MoveButtonInfo& info) {
  m_LeftNo = info.leftNo;
  m_RightNo = info.rightNo;
  m_BackNo = info.backNo;
  m_OnEventBack = info.onEventBack;
  m_EventNo = info.eventNo;
  m_EventBackNo = info.eventBackNo;
  m_OnBeforeBack = info.onBeforeBack;
  m_OnBackSendMessage = info.onBackSendMessage;
  m_BackSendTag = info.backSendTag;
  m_BackSendMessage = info.backSendMessage;
  // Arriving by the back arrow must not record where we came from, or going back
  // twice would bounce between two screens. The first entry is kept.
  if (info.onBeforeBack && AC::moveScreenButton != Const::MoveScreenButton::BACK &&
      !backScreenTable.contains(AC::nowScreenNo)) {
    backScreenTable[AC::nowScreenNo] = AC::beforeScreenNo;
  }
  // The mark counts for one report. If BACK stayed here, a later forward move would not be
  // recorded in the back table.
  AC::moveScreenButton = Const::MoveScreenButton::NONE;
}

void PanelWall::SetArrowActive(eng::ObjectRef& arrow, bool on) {
  if (eng::Object* o = arrow.get()) o->SetActive(on);
}

void PanelWall::DispMoveButton() {
  SetArrowActive(m_LeftButtonObj, m_LeftNo != 0);
  SetArrowActive(m_RightButtonObj, m_RightNo != 0);
  SetArrowActive(m_BackButtonObj, m_BackNo != 0);
}

void PanelWall::UnDispMoveButton() {
  // The lock also stops taps on ScreenButton areas, not just the arrows, and DispMoveButton does
  // not lift it.
  AC::onMoveLock = true;
  SetArrowActive(m_LeftButtonObj, false);
  SetArrowActive(m_RightButtonObj, false);
  SetArrowActive(m_BackButtonObj, false);
}

void PanelWall::GameStartInitProc() {
  // Old entries must go before play starts again, because SetMoveButton does not overwrite an
  // existing one.
  backScreenTable.clear();
  // For other aspect classes the side arrows keep the positions they have.
  if (AC::onAspect34 || AC::onAspect4159) {
    helpers::SetLocalPos(m_LeftButtonObj.get(), {-310, 0, 0});
    helpers::SetLocalPos(m_RightButtonObj.get(), {310, 0, 0});
  }
  ScreenButtonProc(story::kStartScreen);
}

void PanelWall::ClearScreen() {
  eng::Object* parent = m_PanelWallCanvasParent.get();
  if (!parent) return;
  for (eng::Object* child : parent->Children()) world().Destroy(child);
}

void PanelWall::UnDispScreen() {
  if (eng::Object* parent = m_PanelWallCanvasParent.get())
    for (eng::Object* child : parent->Children()) child->SetActive(false);
}

void PanelWall::DispScreen() {
  if (eng::Object* parent = m_PanelWallCanvasParent.get())
    for (eng::Object* child : parent->Children()) child->SetActive(true);
}

void PanelWall::OnLeftButton() {
  if (AC::onMoveLock || m_LeftNo == 0) return;
  ScreenButtonProc(m_LeftNo);
}

void PanelWall::OnRightButton() {
  if (AC::onMoveLock || m_RightNo == 0) return;
  ScreenButtonProc(m_RightNo);
}

void PanelWall::OnBackButton() {
  // A back target of 0 stops the tap even when the event rule or the back table could name a
  // screen, so m_BackNo also switches the arrow on.
  if (AC::onMoveLock || m_BackNo == 0) return;
  // Set before the screen changes, so that the report of the new screen finds it.
  AC::moveScreenButton = Const::MoveScreenButton::BACK;
  if (m_OnBackSendMessage) {
    // Copies: the receiver may make a screen report new targets into these fields.
    const std::string tag = m_BackSendTag;
    const std::string message = m_BackSendMessage;
    SendTag(tag, message);
  }
  // Read after the message, so a receiver that replaces the back target already counts.
  int target = m_BackNo;
  // The event rule comes first, then the back table, then m_BackNo. Take m_BackNo 100,
  // m_EventBackNo 120 and a table entry of 110, with both rules on: the event set gives 120, not
  // set gives 110, and without an entry the target stays 100.
  if (m_OnEventBack && helpers::IsEventSet(*this, "m_EventNo", m_EventNo)) {
    target = m_EventBackNo;
  } else if (m_OnBeforeBack) {
    if (auto it = backScreenTable.find(AC::nowScreenNo); it != backScreenTable.end()) {
      target = it->second;
      // Removing the used entry lets the next forward visit record a new origin. The target is
      // copied first, because erasing invalidates the iterator. When the event rule wins, the
      // entry stays.
      backScreenTable.erase(it);
    }
  }
  ScreenButtonProc(target);
}

}  // namespace game
