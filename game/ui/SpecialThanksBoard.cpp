/*
 * Keeps no reference to its close picture: the handler finds it by path on each call and passes
 * the result to CloseStep.
 */
#include "game/ui/SpecialThanksBoard.h"

#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/World.h"

namespace game {

const eng::TypeInfo& SpecialThanksBoard::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<SpecialThanksBoard>(
      "SpecialThanksBoard", {ENG_MSG(SpecialThanksBoard, OnCloseButton)});
  return t;
}

void SpecialThanksBoard::OnCloseButton() { CloseStep(object().Find("CloseButton/CloseImage")); }

}  // namespace game
