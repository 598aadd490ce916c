/*
 * Turns a tap into an "OnScreenButton" send to PanelWall, with an event flag choosing between two
 * configured targets. Hiding and showing work on the images' enabled flags and leave the object
 * itself active.
 */
#include "game/navigation/BackButton.h"

#include "engine/ContentLinks.h"
#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/Ui.h"
#include "game/core/GameHelpers.h"
#include "game/core/LinkKinds.h"

namespace game {

const eng::TypeInfo& BackButton::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<BackButton>(
      "BackButton", {ENG_MSG(BackButton, OnBackButton), ENG_MSG(BackButton, HideButton), ENG_MSG(BackButton, UnHideButton)},
      {ENG_FIELD(BackButton, m_ScreenNo), ENG_FIELD(BackButton, m_UseEvent), ENG_FIELD(BackButton, m_EventNo),
       ENG_FIELD(BackButton, m_EventScreenNo)});
  return t;
}

void BackButton::OnBackButton() {
  // Once the event is set its target replaces the normal one, with no fallback. With m_ScreenNo 12
  // and m_EventScreenNo 0, the tap leads to 12 before the event and nowhere after it.
  if (m_UseEvent && helpers::IsEventSet(*this, "m_EventNo", m_EventNo)) {
    if (m_EventScreenNo != 0) SendTag("PanelWall", "OnScreenButton", m_EventScreenNo);
    return;
  }
  BackScreen();
}

void BackButton::BackScreen() {
  if (m_ScreenNo != 0) SendTag("PanelWall", "OnScreenButton", m_ScreenNo);
}

void BackButton::SetImagesEnabled(bool on) {
  if (auto* img = object().GetComponent<eng::Image>()) img->m_Enabled = on;
  if (eng::Object* child = object().FindChild("Image"))
    if (auto* img = child->GetComponent<eng::Image>()) img->m_Enabled = on;
}

void BackButton::HideButton() { SetImagesEnabled(false); }

void BackButton::UnHideButton() { SetImagesEnabled(true); }

void BackButton::ListLinks(eng::ContentLinks& out) const {
  out.Names("m_ScreenNo", "screen", m_ScreenNo);
  // Without m_UseEvent the tap does not read these two numbers, so they are not reported.
  if (m_UseEvent) out.Names("m_EventScreenNo", "screen", m_EventScreenNo);
  if (m_UseEvent) out.Names("m_EventNo", link::kEventRead, m_EventNo);
}

}  // namespace game
