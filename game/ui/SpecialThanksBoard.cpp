#include "game/ui/SpecialThanksBoard.h"

#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "game/ui/ButtonFeel.h"

namespace game {

const eng::TypeInfo& SpecialThanksBoard::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<SpecialThanksBoard>(
      "SpecialThanksBoard", {ENG_MSG(SpecialThanksBoard, OnCloseButton)}, {ENG_FIELD(SpecialThanksBoard, m_OnButton)});
  return t;
}

void SpecialThanksBoard::OnCloseButton() {
  if (m_OnButton) return;
  SendTag("AudioMixerController", "PlaySystemButtonTapSound");
  m_OnButton = true;
  PunchThen(*this, object().Find("CloseButton/CloseImage"), 0.5f, [this] { world().Destroy(&object()); });
}

}  // namespace game
