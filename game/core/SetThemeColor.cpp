/*
 * Copies the theme colour once, at creation, into the Image and the Text found on the object.
 */
#include "game/core/SetThemeColor.h"

#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Ui.h"
#include "game/core/Const.h"

namespace game {

const eng::TypeInfo& SetThemeColor::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<SetThemeColor>("SetThemeColor");
  return t;
}

void SetThemeColor::OnCreate() {
  auto* image = object().GetComponent<eng::Image>();
  auto* text = object().GetComponent<eng::Text>();
  // Only the lack of both is an error; with one part present, the null checks below skip the
  // other.
  if (!image && !text) {
    eng::log::Error("SetThemeColor on {} has no Image or Text to colour", object().Path());
    return;
  }
  if (image) image->m_Color = Const::ThemeColor::COLOR.ToColor();
  if (text) text->m_Color = Const::ThemeColor::COLOR.ToColor();
}

}  // namespace game
