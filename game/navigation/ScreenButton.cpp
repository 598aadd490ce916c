/*
 * Decides whether a tap on a screen area may lead away and to which screen. At creation the area
 * gets its tag, its tint and its readiness for taps. At a tap the blocking rules run first, then
 * the optional message goes out, and the chosen target is sent to PanelWall, which makes the
 * change. The enable and disable rules are read once in OnCreate, so an event set later does not
 * change them for an existing area, while the other rules are read afresh at each tap.
 */
#include "game/navigation/ScreenButton.h"

#include "engine/ContentLinks.h"
#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Ui.h"
#include "game/core/ApplicationController.h"
#include "game/core/GameHelpers.h"
#include "game/core/LinkKinds.h"

namespace game {

using AC = ApplicationController;

const eng::TypeInfo& ScreenButton::StaticType() {
  using S = ScreenButton;
  // A local static, built at the first call and returned by reference from then on.
  static const eng::TypeInfo t = eng::MakeType<S>(
      "ScreenButton", {ENG_MSG(S, OnScreenButton), ENG_MSG(S, SetDispButtonArea)},
      {ENG_FIELD(S, m_ScreenNo),
       ENG_FIELD(S, m_OnChangeScreenForEvent),
       ENG_FIELD(S, m_ChangeScreenEventNo),
       ENG_FIELD(S, m_ChangeScreenNo),
       ENG_FIELD(S, m_OnChangeScreenForEvent2),
       ENG_FIELD(S, m_ChangeScreenEventNo2),
       ENG_FIELD(S, m_ChangeScreenNo2),
       ENG_FIELD(S, m_OnChangeScreenForEvent3),
       ENG_FIELD(S, m_ChangeScreenEventNo3),
       ENG_FIELD(S, m_ChangeScreenNo3),
       ENG_FIELD(S, m_OnNoMoveScreenForEvent),
       ENG_FIELD(S, m_NoMoveEventNo),
       ENG_FIELD(S, m_OnChangeScreenForItem),
       ENG_FIELD(S, m_ItemNo),
       ENG_FIELD(S, m_UseItemScreenNo),
       ENG_FIELD(S, m_OnUseItem),
       ENG_FIELD(S, m_UseItemNo),
       ENG_FIELD(S, m_OnEndEvent),
       ENG_FIELD(S, m_EndEventNo),
       ENG_FIELD(S, m_OnEnableEvent),
       ENG_FIELD(S, m_EnableEventNo),
       ENG_FIELD(S, m_OnDisableEvent),
       ENG_FIELD(S, m_DisableEventNo),
       ENG_FIELD(S, m_OnSendMessage),
       ENG_FIELD(S, m_SendTag),
       ENG_FIELD(S, m_SendMessage)});
  return t;
}

void ScreenButton::OnCreate() {
  // The debug tint finds every area through this group tag.
  // An object has one tag, so content that tagged the area otherwise keeps its tag
  // and is left out of the tint; say so rather than break what relies on that tag.
  if (object().tag().empty()) {
    object().SetTag("ScreenButton");
  } else if (object().tag() != "ScreenButton") {
    eng::log::Warn("{}: ScreenButton on an object tagged \"{}\" is not reached by SetDispButtonArea",
                   object().Path(), object().tag());
  }
  // Comes before the image check below because it makes its own test for a missing image.
  SetDispButtonArea();
  auto* image = object().GetComponent<eng::Image>();
  if (!image) {
    eng::log::Warn("{}: ScreenButton without an Image cannot take taps", object().Path());
    return;
  }
  // With both rules off, the raycast setting stays as the content made it.
  if (m_OnEnableEvent) image->m_RaycastTarget = helpers::IsEventSet(*this, "m_EnableEventNo", m_EnableEventNo);
  // Overwrites the result of the enable rule when both are on. If neither event is set, the line
  // above gives false and this one true, so the area takes taps; if both are set, it takes none.
  if (m_OnDisableEvent) image->m_RaycastTarget = !helpers::IsEventSet(*this, "m_DisableEventNo", m_DisableEventNo);
}

// Changes the colour and leaves m_RaycastTarget alone, so the tint has no say in the enable and
// disable rules.
void ScreenButton::SetDispButtonArea() {
  if (auto* image = object().GetComponent<eng::Image>())
    image->m_Color = AC::m_OnDispButtonArea ? eng::Color{1, 1, 1, 150.f / 255.f} : eng::Color{1, 1, 1, 0};
}

// The first rule that matches wins. Take m_ScreenNo 10, a first rule leading to 11 and a third
// leading to 13: with both events set the result is 13, with the first event alone 11, and with
// neither 10. The item rule is reached when no event rule has matched.
int ScreenButton::TargetScreen() const {
  if (m_OnChangeScreenForEvent3 && helpers::IsEventSet(*this, "m_ChangeScreenEventNo3", m_ChangeScreenEventNo3))
    return m_ChangeScreenNo3;
  if (m_OnChangeScreenForEvent2 && helpers::IsEventSet(*this, "m_ChangeScreenEventNo2", m_ChangeScreenEventNo2))
    return m_ChangeScreenNo2;
  if (m_OnChangeScreenForEvent && helpers::IsEventSet(*this, "m_ChangeScreenEventNo", m_ChangeScreenEventNo))
    return m_ChangeScreenNo;
  if (m_OnChangeScreenForItem && helpers::IsItemSelected(*this, "m_ItemNo", m_ItemNo)) return m_UseItemScreenNo;
  return m_ScreenNo;
}

// Each rule that is switched on must let the tap through. With m_UseItemNo 4 and m_EndEventNo 20
// both in use, item 4 must be selected and event 20 set; one of the two is not enough.
void ScreenButton::OnScreenButton() {
  if (AC::onMoveLock) return;
  if (m_OnNoMoveScreenForEvent && helpers::IsEventSet(*this, "m_NoMoveEventNo", m_NoMoveEventNo)) return;
  if (m_OnUseItem && !helpers::IsItemSelected(*this, "m_UseItemNo", m_UseItemNo)) return;
  if (m_OnEndEvent && !helpers::IsEventSet(*this, "m_EndEventNo", m_EndEventNo)) return;
  // Sent after the blocking rules, so a refused tap sends nothing at all.
  if (m_OnSendMessage) SendTag(m_SendTag, m_SendMessage);
  // Chosen after the message, so a receiver that sets an event already counts.
  SendTag("PanelWall", "OnScreenButton", TargetScreen());
}

// Reports each optional number under the same switch that puts it to use, so values left in unused
// settings are not reported. m_ScreenNo has no switch because it is the fallback target. A new
// rule needs its entry here as well as in StaticType.
void ScreenButton::ListLinks(eng::ContentLinks& out) const {
  out.Names("m_ScreenNo", "screen", m_ScreenNo);
  if (m_OnChangeScreenForEvent) out.Names("m_ChangeScreenNo", "screen", m_ChangeScreenNo);
  if (m_OnChangeScreenForEvent2) out.Names("m_ChangeScreenNo2", "screen", m_ChangeScreenNo2);
  if (m_OnChangeScreenForEvent3) out.Names("m_ChangeScreenNo3", "screen", m_ChangeScreenNo3);
  if (m_OnChangeScreenForItem) out.Names("m_UseItemScreenNo", "screen", m_UseItemScreenNo);
  if (m_OnSendMessage) out.SendToTag("m_SendMessage", m_SendTag, m_SendMessage);
  if (m_OnChangeScreenForEvent) out.Names("m_ChangeScreenEventNo", link::kEventRead, m_ChangeScreenEventNo);
  if (m_OnChangeScreenForEvent2) out.Names("m_ChangeScreenEventNo2", link::kEventRead, m_ChangeScreenEventNo2);
  if (m_OnChangeScreenForEvent3) out.Names("m_ChangeScreenEventNo3", link::kEventRead, m_ChangeScreenEventNo3);
  if (m_OnNoMoveScreenForEvent) out.Names("m_NoMoveEventNo", link::kEventRead, m_NoMoveEventNo);
  if (m_OnEndEvent) out.Names("m_EndEventNo", link::kEventRead, m_EndEventNo);
  if (m_OnEnableEvent) out.Names("m_EnableEventNo", link::kEventRead, m_EnableEventNo);
  if (m_OnDisableEvent) out.Names("m_DisableEventNo", link::kEventRead, m_DisableEventNo);
  // Items are reported under their own link kind, apart from the events above. One item picks a
  // target and the other is a condition for the tap.
  if (m_OnChangeScreenForItem) out.Names("m_ItemNo", link::kItemNeeded, m_ItemNo);
  if (m_OnUseItem) out.Names("m_UseItemNo", link::kItemNeeded, m_UseItemNo);
}

}  // namespace game
