/*
 * Lays out the buttons of a hint, offers the answer on the last page and takes part in closing.
 * Creation places the buttons and only then opens the paged content. Taps arrive as messages, and
 * their real work runs in a callback after the punch. Closing makes a round trip: this asks the
 * parent board for CloseProc, and the board sends SetRestoreGameObject back here.
 */
#include "game/hints/HintBase.h"

#include "engine/ContentLinks.h"
#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/Platform.h"
#include "engine/World.h"
#include "game/core/ApplicationController.h"
#include "game/core/ButtonFeel.h"
#include "game/core/GameHelpers.h"
#include "game/core/LinkKinds.h"

namespace game {

using AC = ApplicationController;
namespace h = helpers;

const eng::TypeInfo& HintBase::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<HintBase>(
      "HintBase", {ENG_MSG(HintBase, OnAnserButton), ENG_MSG(HintBase, SetRestoreGameObject)},
      {ENG_FIELD(HintBase, m_OnAnswer)});
  return t;
}

void HintBase::OnCreate() {
  eng::Object& root = object();
  m_AnswerButtonObj = eng::ObjectRef(root.FindChild("HintAnswerButton"));
  const bool wide = AC::onAspect34 || AC::onAspect4159;
  h::SetLocalPos(root.FindChild("HintRightButton"), {wide ? 310.f : 260.f, -378, 0});
  h::SetLocalPos(root.FindChild("HintLeftButton"), {wide ? -310.f : -260.f, -378, 0});
  // Nearly the same spot as the next button: x 310 for both on the wide flags, otherwise 250
  // against 260.
  h::SetLocalPos(m_AnswerButtonObj.get(), {wide ? 310.f : 250.f, -378, 0});
  Open();
}

// The base is named explicitly because PlaceCamera is overridden here to call SetCameraPos; a
// plain call would recurse without end.
void HintBase::SetCameraPos() { PagedContent::PlaceCamera(); }

void HintBase::SetExtraButtons() {
  // Pages count from 0, so with 3 pages the button shows at m_PageNo 2 only. Any other page
  // switches it off again, which hides it when paging back.
  h::SetActive(m_AnswerButtonObj.get(), m_OnAnswer && m_PageNo == pageCount() - 1);
}

void HintBase::OnAnserButton() {
  if (m_OnButton) return;
  // Stays set until the callback clears it, so a second tap during the punch cannot ask for a
  // board twice.
  m_OnButton = true;
  SendTag("AudioMixerController", "PlaySystemButtonTapSound", {}, eng::SendOption::ReceiverOptional);
  eng::Object* button = m_AnswerButtonObj.get();
  PunchThen(
      *this, button ? button->FindChild("AnswerImageObj") : nullptr, 0.5f,
      [this] {
        // Without a platform object only debug mode leads straight to the answer.
        const eng::Platform* p = world().platform;
        if ((p && p->isDevelopmentBuild()) || AC::onDebugMode) {
          SendTag("UIController", "DispAnswerBoard");
        } else {
          SendTag("UIController", "DispWatchAdsAnswerBoard");
        }
        m_OnButton = false;
      },
      0.1f);
}

void HintBase::OnCloseButton() {
  SendTag("AudioMixerController", "PlaySystemButtonTapSound", {}, eng::SendOption::ReceiverOptional);
  PunchThen(
      *this, m_CloseImageObj.get(), 0.5f,
      [this] {
        // The parent is looked up when the callback runs, not at the tap; with no parent nothing
        // is sent.
        if (eng::Object* board = object().parent()) SendTo(board, "CloseProc");
      },
      0.1f);
}

void HintBase::SetRestoreGameObject() { RestoreRoom(); }

void HintBase::ListLinks(eng::ContentLinks& out) const {
  PagedContent::ListLinks(out);
  if (m_OnAnswer) out.Names("m_OnAnswer", link::kOwnAnswer, 0);
}

}  // namespace game
