/*
 * Switches on one of two title objects and switches off the other when the component starts, going
 * by the device's locale instead of the game's current language code.
 */
#include "game/core/NowLoadingTitle.h"

#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/Platform.h"
#include "engine/World.h"

namespace game {

const eng::TypeInfo& NowLoadingTitle::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<NowLoadingTitle>(
      "NowLoadingTitle", {}, {ENG_FIELD(NowLoadingTitle, m_JPNObj), ENG_FIELD(NowLoadingTitle, m_ENGObj)});
  return t;
}

void NowLoadingTitle::Start() {
  const eng::Platform* p = world().platform;
  // Without a platform this is false, so the English object shows.
  const bool japanese = p && eng::ParseSystemLanguage(p->systemLocale()) == eng::SystemLanguage::Japanese;
  if (eng::Object* o = m_JPNObj.get()) o->SetActive(japanese);
  if (eng::Object* o = m_ENGObj.get()) o->SetActive(!japanese);
}

}  // namespace game
