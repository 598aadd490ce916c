#pragma once

#include <string>
#include <string_view>

#include "engine/Ref.h"
#include "game/core/Board.h"

namespace eng {
class Text;
}

namespace game {

/// The menu board opened from the play face. When created it writes the version
/// text and shows either its debug button group (debug mode) or its child
/// "SpecialThanksButton". Its navigating buttons each work once per board: they
/// send their request to "UIController" and destroy the board at once. The buttons
/// are eng::Button children sending the On...Button messages to the board's root.
class MenuBoard : public Board {
  ENG_COMPONENT(MenuBoard, Board)
 public:
  /// Picture of the close button, punched before the board closes.
  eng::ObjectRef m_CloseImageObj;
  eng::ComponentRef<eng::Text> m_VersionText;
  /// Debug buttons; shown exactly when onDebugMode is on.
  eng::ObjectRef m_GrpDebugButtonObj;

  /// "Ver.a.b.c (build)" from the first three decimal digits of `versionNo`, e.g.
  /// 123 and 45 give "Ver.1.2.3 (45)". Pitfall: fewer than three digits are padded
  /// with leading zeros (7 gives 0.0.7, logged as a bad setting) and a negative
  /// number counts as 0; digits beyond the third are not shown.
  static std::string VersionText(int versionNo, int buildNo);

  void OnCreate() override;
  void OnGoTitleButton();
  void OnSoundButton();
  void OnHowToPlayButton();
  void OnLanguageButton();
  /// Opens the privacy-policy page (UIController::m_PrivacyPolicyUrl); no guard, no
  /// sound, the board stays.
  void OnPrivacyPolicyButton();
  void OnSpecialThanksButton();
  void OnCloseButton();
  /// Destroys the board at once (the debug snapshot load uses it).
  void DestroyBoard();

 private:
  void Navigate(std::string_view message);
};

}  // namespace game
