/*
 * Turns a tap on a language button into the game's current language. Each language handler passes
 * its code to Choose, which puts the code in ApplicationController::language and in the save, then
 * makes the check marks and texts follow. DrawChecks reads that shared value rather than the
 * tapped button, so the marks show what the game holds, both on creation and after a choice.
 * Closing the board saves nothing, because Choose has already written the language.
 */
#include "game/settings/LanguageBoard.h"

#include <array>

#include "engine/Fields.h"
#include "engine/SaveStore.h"
#include "engine/World.h"
#include "game/core/ApplicationController.h"
#include "game/core/ButtonFeel.h"
#include "game/core/Const.h"
#include "game/core/GameHelpers.h"
#include "game/core/Localization.h"

namespace game {

using AC = ApplicationController;
using L = Const::Language;

const eng::TypeInfo& LanguageBoard::StaticType() {
  using B = LanguageBoard;
  static const eng::TypeInfo t = eng::MakeType<B>(
      "LanguageBoard",
      {ENG_MSG(B, OnEnglishButton), ENG_MSG(B, OnJapaneseButton), ENG_MSG(B, OnCSButton), ENG_MSG(B, OnCTButton),
       ENG_MSG(B, OnKoreanButton), ENG_MSG(B, OnSpanishButton), ENG_MSG(B, OnGermanButton), ENG_MSG(B, OnFrenchButton),
       ENG_MSG(B, OnRussianButton), ENG_MSG(B, OnItalianButton), ENG_MSG(B, OnPortugueseButton),
       ENG_MSG(B, OnArabicButton), ENG_MSG(B, OnCloseButton)},
      {ENG_FIELD(B, m_EnglishButtonImage), ENG_FIELD(B, m_JapaneseButtonImage), ENG_FIELD(B, m_CSButtonImage),
       ENG_FIELD(B, m_CTButtonImage), ENG_FIELD(B, m_KoreanButtonImage), ENG_FIELD(B, m_SpanishButtonImage),
       ENG_FIELD(B, m_GermanButtonImage), ENG_FIELD(B, m_FrenchButtonImage), ENG_FIELD(B, m_RussianButtonImage),
       ENG_FIELD(B, m_ItalianButtonImage), ENG_FIELD(B, m_PortugueseButtonImage), ENG_FIELD(B, m_ArabicButtonImage),
       ENG_FIELD(B, m_CheckedSprite), ENG_FIELD(B, m_UnCheckedSprite), ENG_FIELD(B, m_CloseImageObj)});
  return t;
}

void LanguageBoard::OnCreate() { DrawChecks(); }

void LanguageBoard::DrawChecks() {
  // The index of a picture here is its language code, so this order must match the values in
  // Const::Language; a swapped pair would check the wrong button. A null picture is skipped below.
  const std::array<eng::Image*, L::COUNT> checks{
      m_EnglishButtonImage.get(), m_JapaneseButtonImage.get(),   m_CSButtonImage.get(),
      m_CTButtonImage.get(),      m_KoreanButtonImage.get(),     m_SpanishButtonImage.get(),
      m_GermanButtonImage.get(),  m_FrenchButtonImage.get(),     m_RussianButtonImage.get(),
      m_ItalianButtonImage.get(), m_PortugueseButtonImage.get(), m_ArabicButtonImage.get()};
  for (eng::Image* check : checks)
    if (check) check->m_Sprite = m_UnCheckedSprite;
  // A code outside 0 to COUNT - 1 would index past the array, so -1 and COUNT itself both fall
  // back to English.
  const int current = AC::language >= 0 && AC::language < L::COUNT ? AC::language : L::ENGLISH;
  if (eng::Image* check = checks[static_cast<std::size_t>(current)]) check->m_Sprite = m_CheckedSprite;
}

void LanguageBoard::Choose(int language) {
  SendTag("AudioMixerController", "PlaySystemButtonTapSound");
  // Set before DrawChecks, which reads it to find the picture to check.
  AC::language = language;
  // With no store the choice still takes effect, but only in memory.
  if (eng::SaveStore* s = world().store) {
    s->SetInt(Const::PlayerPrefsKey::Language, language);
    s->Flush();
  }
  DrawChecks();
  helpers::SendToAllTagged(*this, "TitleLocalize", "SetLocalize");
  Localization::SetCurrentLanguageCode(Localization::CodeFor(language));
}

void LanguageBoard::OnEnglishButton() { Choose(L::ENGLISH); }
void LanguageBoard::OnJapaneseButton() { Choose(L::JAPANESE); }
void LanguageBoard::OnCSButton() { Choose(L::CHINESE_SIMPLIFIED); }
void LanguageBoard::OnCTButton() { Choose(L::CHINESE_TRADITIONAL); }
void LanguageBoard::OnKoreanButton() { Choose(L::KOREAN); }
void LanguageBoard::OnSpanishButton() { Choose(L::SPANISH); }
void LanguageBoard::OnGermanButton() { Choose(L::GERMAN); }
void LanguageBoard::OnFrenchButton() { Choose(L::FRENCH); }
void LanguageBoard::OnRussianButton() { Choose(L::RUSSIAN); }
void LanguageBoard::OnItalianButton() { Choose(L::ITALIAN); }
void LanguageBoard::OnPortugueseButton() { Choose(L::PORTUGUESE); }
void LanguageBoard::OnArabicButton() { Choose(L::ARABIC); }

void LanguageBoard::OnCloseButton() {
  // A refused tap returns before the punch starts, so it adds no further call of Closed.
  if (!TakeTap()) return;
  PunchThen(
      *this, m_CloseImageObj.get(), 0.5f, [this] { Closed(); }, 0.1f);
}

}  // namespace game
