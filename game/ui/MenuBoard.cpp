/*
 * Fills the menu board when it is created and turns its button messages into requests to other
 * objects. Navigating buttons go through Navigate, which must win the board's tap before it acts;
 * the close button goes through the inherited CloseStep; DestroyBoard removes the board without
 * asking for the tap. The privacy button takes no tap either and leaves the board open.
 */
#include "game/ui/MenuBoard.h"

#include <string>

#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Platform.h"
#include "engine/Ui.h"
#include "engine/World.h"
#include "game/core/ApplicationController.h"
#include "game/ui/UIController.h"
#include "game/core/GameHelpers.h"

namespace game {

using AC = ApplicationController;

const eng::TypeInfo& MenuBoard::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<MenuBoard>(
      "MenuBoard",
      {ENG_MSG(MenuBoard, OnGoTitleButton), ENG_MSG(MenuBoard, OnSoundButton), ENG_MSG(MenuBoard, OnHowToPlayButton),
       ENG_MSG(MenuBoard, OnLanguageButton), ENG_MSG(MenuBoard, OnPrivacyPolicyButton),
       ENG_MSG(MenuBoard, OnSpecialThanksButton), ENG_MSG(MenuBoard, OnCloseButton),
       ENG_MSG(MenuBoard, DestroyBoard)},
      {ENG_FIELD(MenuBoard, m_CloseImageObj), ENG_FIELD(MenuBoard, m_VersionText),
       ENG_FIELD(MenuBoard, m_GrpDebugButtonObj)});
  return t;
}

std::string MenuBoard::VersionText(int versionNo, int buildNo) {
  // Only numbers below 100 are reported; 1234 passes without a warning and is shown as 1.2.3.
  if (versionNo < 100)
    eng::log::Warn("MenuBoard: versionNo {} has fewer than three digits; the version text pads it with zeros",
                   versionNo);
  std::string digits = std::to_string(versionNo < 0 ? 0 : versionNo);
  // Padding guarantees the three characters indexed below: 45 becomes "045" and is shown as 0.4.5.
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  std::string out = "Ver.";
  out += digits[0];
  out += '.';
  out += digits[1];
  out += '.';
  out += digits[2];
  out += " (" + std::to_string(buildNo) + ")";
  return out;
}

void MenuBoard::OnCreate() {
  if (eng::Text* text = m_VersionText.get()) text->m_Text = VersionText(AC::versionNo, AC::buildNo);
  helpers::SetActive(m_GrpDebugButtonObj.get(), AC::onDebugMode);
  helpers::SetActive(helpers::FindPart(object(), "SpecialThanksButton"), !AC::onDebugMode);
}

void MenuBoard::Navigate(std::string_view message) {
  // A refused tap sends nothing and destroys nothing, so two buttons hit in quick succession
  // cannot open two boards.
  if (!TakeTap()) return;
  SendTag("UIController", message);
  world().Destroy(&object());
}

void MenuBoard::OnGoTitleButton() { Navigate("DispTitleFromMenu"); }
void MenuBoard::OnSoundButton() { Navigate("DispSoundBoard"); }
void MenuBoard::OnHowToPlayButton() { Navigate("DispHowToPlayBoard"); }
void MenuBoard::OnLanguageButton() { Navigate("DispLanguageBoard"); }
void MenuBoard::OnSpecialThanksButton() { Navigate("DispSpecialThanksBoard"); }

void MenuBoard::OnPrivacyPolicyButton() {
  // The address is read on each tap, so a change to it on the UIController takes effect without
  // reopening the board. A missing controller and an empty address end in the same warning.
  const UIController* ui = UIController::Find(world());
  if (!ui || ui->m_PrivacyPolicyUrl.empty()) {
    eng::log::Warn("MenuBoard: no privacy-policy address is set on the UIController");
    return;
  }
  // Without a platform object the tap has no effect and is not logged here.
  if (world().platform) world().platform->OpenURL(ui->m_PrivacyPolicyUrl);
}

void MenuBoard::OnCloseButton() { CloseStep(m_CloseImageObj.get()); }

void MenuBoard::DestroyBoard() { world().Destroy(&object()); }

}  // namespace game
