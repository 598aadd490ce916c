/*
 * Brings the title into line with two static settings of the ApplicationController: the language
 * picks the captions and onDispConsentForm picks the layout of the small button row. OnEnable
 * applies both, and each step is also a message, so it can be repeated while the title is showing.
 */
#include "game/ui/TitleUIObj.h"

#include <array>
#include <string_view>

#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"
#include "game/core/GameHelpers.h"

namespace game {

using AC = ApplicationController;

const eng::TypeInfo& TitleUIObj::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<TitleUIObj>(
      "TitleUIObj", {ENG_MSG(TitleUIObj, SetLocalize), ENG_MSG(TitleUIObj, SetTitleMunuButton)},
      {ENG_FIELD(TitleUIObj, m_StartButtonTextJPNObj), ENG_FIELD(TitleUIObj, m_StartButtonTextENGObj),
       ENG_FIELD(TitleUIObj, m_LoadButtonTextJPNObj), ENG_FIELD(TitleUIObj, m_LoadButtonTextENGObj)});
  return t;
}

void TitleUIObj::OnEnable() {
  SetLocalize();
  SetTitleMunuButton();
}

void TitleUIObj::SetLocalize() {
  // Any language other than Japanese shows the English captions.
  const bool japanese = AC::language == Const::Language::JAPANESE;
  helpers::SetActive(m_StartButtonTextJPNObj.get(), japanese);
  helpers::SetActive(m_LoadButtonTextJPNObj.get(), japanese);
  helpers::SetActive(m_StartButtonTextENGObj.get(), !japanese);
  helpers::SetActive(m_LoadButtonTextENGObj.get(), !japanese);
}

void TitleUIObj::SetTitleMunuButton() {
  eng::Object* row = helpers::FindPart(object(), "TitleMenuButtonObj");
  if (!row) {
    eng::log::Warn("TitleUIObj on {}: no child TitleMenuButtonObj", object().Path());
    return;
  }
  eng::Object* language = row->FindChild("LanguageButton");
  eng::Object* howTo = row->FindChild("HowToPlayButton");
  eng::Object* privacy = row->FindChild("PrivacyPolicyButton");
  eng::Object* consent = row->FindChild("GDPRConsentFormButton");
  // Both layouts are centred on 0: four buttons stand 150 apart (-225, -75, 75, 225), three stand
  // 200 apart (-200, 0, 200). Each branch places every button it shows, so the setting can change
  // either way without leaving one at its old position.
  if (AC::onDispConsentForm) {
    helpers::SetActive(consent, true);
    helpers::SetLocalPos(language, {-225, 0, 0});
    helpers::SetLocalPos(howTo, {-75, 0, 0});
    helpers::SetLocalPos(privacy, {75, 0, 0});
    helpers::SetLocalPos(consent, {225, 0, 0});
  } else {
    // The hidden button is not moved, since the other branch positions it whenever it is shown.
    helpers::SetActive(consent, false);
    helpers::SetLocalPos(language, {-200, 0, 0});
    helpers::SetLocalPos(howTo, {0, 0, 0});
    helpers::SetLocalPos(privacy, {200, 0, 0});
  }
}

}  // namespace game
