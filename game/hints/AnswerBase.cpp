/*
 * Opens an answer's pages when it is created and undoes its changes to the room when it is closed.
 * AnswerJPN, beside it, hides language-bound objects.
 */
#include "game/hints/AnswerBase.h"

#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "game/core/ApplicationController.h"
#include "game/core/ButtonFeel.h"
#include "game/core/Const.h"
#include "game/core/GameHelpers.h"

namespace game {

using AC = ApplicationController;
namespace h = helpers;

const eng::TypeInfo& AnswerBase::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<AnswerBase>("AnswerBase");
  return t;
}

const eng::TypeInfo& AnswerJPN::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<AnswerJPN>("AnswerJPN");
  return t;
}

void AnswerBase::OnCreate() {
  eng::Object& root = object();
  // The answer keeps the content's own button places except on the wide classes.
  if (AC::onAspect34 || AC::onAspect4159) {
    h::SetLocalPos(root.FindChild("HintRightButton"), {310, -378, 0});
    h::SetLocalPos(root.FindChild("HintLeftButton"), {-310, -378, 0});
  }
  Open();
}

void AnswerBase::OnCloseButton() {
  SendTag("AudioMixerController", "PlaySystemButtonTapSound", {}, eng::SendOption::ReceiverOptional);
  // The closing work is passed along as a callback, so it waits for the button's punch.
  PunchThen(
      *this, m_CloseImageObj.get(), 0.5f,
      [this] {
        // The room comes first: CloseProc makes the board destroy itself, and this object is the
        // board's child.
        RestoreRoom();
        if (eng::Object* board = object().parent()) SendTo(board, "CloseProc");
      },
      0.1f);
}

void AnswerJPN::OnEnable() {
  if (AC::language != Const::Language::JAPANESE) object().SetActive(false);
}

}  // namespace game
