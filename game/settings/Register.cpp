/*
 * Hands the type description of each concrete settings component to the registry, one call per
 * type.
 */
#include "game/settings/Register.h"

#include "engine/TypeInfo.h"
#include "game/settings/HowToPlayBoard.h"
#include "game/settings/HowToPlayButton.h"
#include "game/settings/HowToPlayPage.h"
#include "game/settings/LanguageBoard.h"
#include "game/settings/LanguageButton.h"
#include "game/settings/MusicButton.h"
#include "game/settings/SoundBoard.h"

namespace game {

void RegisterSettingsTypes(eng::TypeRegistry& r) {
  r.Add(SoundBoard::StaticType());
  r.Add(SoundSlider::StaticType());
  r.Add(MusicButton::StaticType());
  r.Add(LanguageBoard::StaticType());
  r.Add(LanguageButton::StaticType());
  r.Add(HowToPlayButton::StaticType());
  r.Add(HowToPlayBoard::StaticType());
  // Only the numbered pages are added. Their bases HowToPlayPage and HowToPlayDemoPage leave
  // PageNumber pure virtual, so no object of those types can be created.
  r.Add(HowToPlayPage1::StaticType());
  r.Add(HowToPlayPage2::StaticType());
  r.Add(HowToPlayPage3::StaticType());
  r.Add(HowToPlayPage4::StaticType());
  r.Add(HowToPlayPage5::StaticType());
}

}  // namespace game
