/*
 * Hands the registry the type descriptions of the hint, answer and ad board components, one Add
 * call per class.
 */
#include "game/hints/Register.h"

#include "engine/TypeInfo.h"
#include "game/hints/AnswerBase.h"
#include "game/hints/AnswerBoard.h"
#include "game/hints/AnswerSpecials.h"
#include "game/hints/HintBase.h"
#include "game/hints/HintBoard.h"
#include "game/hints/HintButton.h"
#include "game/hints/HintPage.h"
#include "game/hints/HintPageButtons.h"
#include "game/hints/HintSpecials.h"
#include "game/hints/HintTapImage.h"
#include "game/hints/LoadAdsBoard.h"
#include "game/hints/Markers.h"
#include "game/hints/WatchAdsBoard.h"

namespace game {

// Add gets the reference StaticType returns. In classes that keep the description in a
// function-local static, such as Hint27 or LoadAdsBoard, that object is built on the first call
// and lasts until the program ends, so the reference stays valid afterwards. The list is written
// by hand, so a new component class needs its own line.
void RegisterHintsTypes(eng::TypeRegistry& r) {
  // PagedContent arrives through one of the other headers, as its own is not included here.
  r.Add(PagedContent::StaticType());
  r.Add(HintButton::StaticType());
  r.Add(HintBoard::StaticType());
  r.Add(HintBase::StaticType());
  r.Add(Hint27::StaticType());
  r.Add(Hint28::StaticType());
  r.Add(Hint39::StaticType());
  r.Add(Hint40::StaticType());
  r.Add(Hint41::StaticType());
  r.Add(Hint45::StaticType());
  r.Add(HintPage::StaticType());
  r.Add(HintPageButton::StaticType());
  r.Add(HintRightButton::StaticType());
  r.Add(HintLeftButton::StaticType());
  r.Add(HintAnswerButton::StaticType());
  r.Add(HintCloseButton::StaticType());
  r.Add(HintTapImage::StaticType());
  r.Add(HintPageAddObj::StaticType());
  r.Add(SampleHintBase::StaticType());
  r.Add(AnswerBoard::StaticType());
  r.Add(AnswerBase::StaticType());
  r.Add(Answer8::StaticType());
  r.Add(Answer11::StaticType());
  r.Add(Answer28::StaticType());
  r.Add(Answer32::StaticType());
  r.Add(Answer37::StaticType());
  r.Add(Answer41::StaticType());
  r.Add(Answer45::StaticType());
  r.Add(Answer47::StaticType());
  r.Add(Answer67::StaticType());
  r.Add(AnswerJPN::StaticType());
  r.Add(SampleAnswerBase::StaticType());
  r.Add(SampleAnswerDial::StaticType());
  r.Add(WatchAdsBoard::StaticType());
  r.Add(WatchAdsAnswerBoard::StaticType());
  r.Add(LoadAdsBoard::StaticType());
}

}  // namespace game
