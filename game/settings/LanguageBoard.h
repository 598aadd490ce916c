#pragma once

#include "engine/Ref.h"
#include "engine/Ui.h"
#include "game/core/Board.h"

namespace game {

/// The language board: twelve buttons, one check mark each. Choosing a language
/// (no busy check; the one already chosen repeats every step) plays the system tap,
/// sets and saves "Language" at once, redraws the check marks, tells every object
/// tagged "TitleLocalize" "SetLocalize" and switches the localisation's code, which
/// re-localises every text at once.
class LanguageBoard : public Board {
  ENG_COMPONENT(LanguageBoard, Board)
 public:
  /// Check pictures, one per Const::Language code in code order.
  eng::ComponentRef<eng::Image> m_EnglishButtonImage;
  eng::ComponentRef<eng::Image> m_JapaneseButtonImage;
  eng::ComponentRef<eng::Image> m_CSButtonImage;
  eng::ComponentRef<eng::Image> m_CTButtonImage;
  eng::ComponentRef<eng::Image> m_KoreanButtonImage;
  eng::ComponentRef<eng::Image> m_SpanishButtonImage;
  eng::ComponentRef<eng::Image> m_GermanButtonImage;
  eng::ComponentRef<eng::Image> m_FrenchButtonImage;
  eng::ComponentRef<eng::Image> m_RussianButtonImage;
  eng::ComponentRef<eng::Image> m_ItalianButtonImage;
  eng::ComponentRef<eng::Image> m_PortugueseButtonImage;
  eng::ComponentRef<eng::Image> m_ArabicButtonImage;
  /// The two looks of a check mark.
  eng::PictureRef m_CheckedSprite;
  eng::PictureRef m_UnCheckedSprite;
  /// Picture of the close button (punched on close, 0.1 s).
  eng::ObjectRef m_CloseImageObj;

  void OnEnglishButton();
  void OnJapaneseButton();
  void OnCSButton();
  void OnCTButton();
  void OnKoreanButton();
  void OnSpanishButton();
  void OnGermanButton();
  void OnFrenchButton();
  void OnRussianButton();
  void OnItalianButton();
  void OnPortugueseButton();
  void OnArabicButton();
  void OnCloseButton();

  void OnCreate() override;

 private:
  void Choose(int language);
  /// Every check unchecked, then the current language's checked (English for a value
  /// outside the table).
  void DrawChecks();
};

}  // namespace game
