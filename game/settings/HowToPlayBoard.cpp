/*
 * Turns the pages of the guide and fits its layout to 3:4 screens. OnCreate places the parts and
 * caches the page pointers in a table; the two arrow handlers both go through Step with a signed
 * delta, which swaps pages once the button's punch is over.
 */
#include "game/settings/HowToPlayBoard.h"

#include "engine/Fields.h"
#include "engine/Object.h"
#include "game/core/ApplicationController.h"
#include "game/core/ButtonFeel.h"
#include "game/core/GameHelpers.h"

namespace game {

const eng::TypeInfo& HowToPlayBoard::StaticType() {
  using B = HowToPlayBoard;
  // m_PageObjTable and m_PageNo are left out of the field list because OnCreate fills them.
  static const eng::TypeInfo t = eng::MakeType<B>(
      "HowToPlayBoard", {ENG_MSG(B, OnLeftButton), ENG_MSG(B, OnRightButton), ENG_MSG(B, OnCloseButton)},
      {ENG_FIELD(B, m_Page1Obj), ENG_FIELD(B, m_Page2Obj), ENG_FIELD(B, m_Page3Obj), ENG_FIELD(B, m_Page4Obj),
       ENG_FIELD(B, m_Page5Obj), ENG_FIELD(B, m_LeftButtonObj), ENG_FIELD(B, m_RightButtonObj),
       ENG_FIELD(B, m_CloseButtonObj), ENG_FIELD(B, m_LeftButtonImageObj), ENG_FIELD(B, m_RightButtonImageObj),
       ENG_FIELD(B, m_CloseImageObj), ENG_FIELD(B, m_FrameObj)});
  return t;
}

void HowToPlayBoard::OnCreate() {
  if (ApplicationController::onAspect34) {
    // The squat screen has no room below the pages: the buttons share one row.
    helpers::SetLocalPos(m_LeftButtonObj.get(), {-310, -340, 0});
    helpers::SetLocalPos(m_RightButtonObj.get(), {310, -340, 0});
    helpers::SetLocalPos(m_CloseButtonObj.get(), {0, -340, 0});
    helpers::SetRectSize(m_FrameObj.get(), {800, 960});
    // The rise is added to each page's own position, so offsets between pages survive; a missing
    // page is skipped because its position is read.
    for (eng::Object* page : {m_Page1Obj.get(), m_Page2Obj.get(), m_Page3Obj.get(), m_Page4Obj.get(), m_Page5Obj.get()})
      if (page) helpers::SetLocalPos(page, page->localPosition() + eng::Vec3{0, 60, 0});
  }
  m_PageObjTable = {m_Page1Obj.get(), m_Page2Obj.get(), m_Page3Obj.get(), m_Page4Obj.get(), m_Page5Obj.get()};
  // Nothing is activated here, so index 0 must match the page the content shows at first.
  m_PageNo = 0;
}

void HowToPlayBoard::OnLeftButton() { Step(-1, m_LeftButtonImageObj.get()); }
void HowToPlayBoard::OnRightButton() { Step(+1, m_RightButtonImageObj.get()); }

void HowToPlayBoard::Step(int delta, eng::Object* image) {
  if (!TakeTap()) return;
  PunchThen(
      *this, image, 0.5f,
      [this, delta] {
        const int count = static_cast<int>(m_PageObjTable.size());
        helpers::SetActive(m_PageObjTable[static_cast<std::size_t>(m_PageNo)], false);
        // Adding count keeps the dividend from going negative, since % keeps the sign in C++: from
        // page index 0 with delta -1, (0 - 1 + 5) % 5 = 4.
        m_PageNo = (m_PageNo + delta + count) % count;
        helpers::SetActive(m_PageObjTable[static_cast<std::size_t>(m_PageNo)], true);
        m_OnButton = false;
      },
      0.1f);
}

void HowToPlayBoard::OnCloseButton() { CloseStep(m_CloseImageObj.get()); }

}  // namespace game
