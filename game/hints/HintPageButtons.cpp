/*
 * Sends a tap on a page button up to the content root as a message. OnTap in the base does the
 * sending and asks the derived class for the name through Forward, so a button must be a direct
 * child of the root.
 */
#include "game/hints/HintPageButtons.h"

#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/World.h"

namespace game {

const eng::TypeInfo& HintPageButton::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<HintPageButton>("HintPageButton");
  return t;
}
const eng::TypeInfo& HintRightButton::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<HintRightButton>("HintRightButton");
  return t;
}
const eng::TypeInfo& HintLeftButton::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<HintLeftButton>("HintLeftButton");
  return t;
}
const eng::TypeInfo& HintAnswerButton::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<HintAnswerButton>("HintAnswerButton");
  return t;
}
const eng::TypeInfo& HintCloseButton::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<HintCloseButton>("HintCloseButton");
  return t;
}

void HintPageButton::OnTap() {
  const char* message = Forward();
  // The base Forward returns "", which sends nothing. An override must not return null, since the
  // first character is read.
  if (eng::Object* root = object().parent(); root && *message) SendTo(root, std::string_view(message));
}

void HintRightButton::OnEnable() {
  eng::Object* image = object().Find("RightImageObj/Image");
  if (!image) return;
  // Sets the start of the slide; a slide killed midway leaves the picture anywhere between -10 and
  // 10.
  image->SetLocalPosition({-10, 0, 0});
  slide_ = eng::tween::LocalMove(image, {10, 0, 0}, 0.5f)
               .SetLoops(-1, eng::LoopType::Restart)
               .SetOwner(this);
}

// The slide loops without end, so it has to be stopped here when the button is hidden.
void HintRightButton::OnDisable() { slide_.Kill(); }

}  // namespace game
