/*
 * Prepares the picture when the button is enabled and the message when it is tapped. The tap
 * starts a punch, and its completion stores the result of GetShareMessage, which gathers the
 * language, addresses and hashtags and passes them to ShareTitle and BuildShareMessage. Those two
 * are static and take their input as arguments, so they work without a button instance.
 */
#include "game/ui/ShareButton.h"

#include <memory>

#include "engine/ContentLinks.h"
#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/Png.h"
#include "engine/Resources.h"
#include "engine/Ui.h"
#include "engine/World.h"
#include "game/core/ApplicationController.h"
#include "game/core/ButtonFeel.h"
#include "game/core/Const.h"
#include "game/core/LinkKinds.h"
#include "game/core/Localization.h"
#include "game/ui/UIController.h"

namespace game {

namespace {
constexpr std::string_view kShareImagePath = "Share/shareImage";
constexpr std::string_view kShareMessageTerm = "Share/Message";
constexpr std::string_view kGameNameTerm = "Title/GameName";
}

const eng::TypeInfo& ShareButton::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<ShareButton>(
      "ShareButton", {ENG_MSG(ShareButton, OnShareButton)},
      {ENG_FIELD(ShareButton, m_ShareImageObj), ENG_FIELD(ShareButton, m_ShareButtonImage),
       ENG_FIELD(ShareButton, m_AppleShareImage), ENG_FIELD(ShareButton, m_GoogleShareImage),
       ENG_FIELD(ShareButton, m_OnButton), ENG_FIELD(ShareButton, m_MakerHashtag), ENG_FIELD(ShareButton, m_EscapeGameHashtag)});
  return t;
}

std::string ShareButton::ShareTitle(eng::Resources* resources, int language) {
  const std::string_view code = Localization::CodeFor(language);
  std::string title = Localization::Text(resources, kShareMessageTerm, code);
  constexpr std::string_view kGame = "{game}";
  // Only the first "{game}" is replaced, and a title without it is returned as it is, without
  // looking up the game name.
  if (const auto at = title.find(kGame); at != std::string::npos)
    title.replace(at, kGame.size(), Localization::Text(resources, kGameNameTerm, code));
  return title;
}

std::string ShareButton::BuildShareMessage(int language, const std::string& title, const std::string& iosUrl,
                                           const std::string& androidUrl, const std::string& makerTag,
                                           const std::string& escapeTag) {
  // Empty addresses keep their brackets: title "T", no addresses and maker tag "#m" give "T iOS[]
  // Android[] #m".
  std::string out = title + " iOS[" + iosUrl + "] Android[" + androidUrl + "] " + makerTag;
  if (language == Const::Language::JAPANESE) out += " " + escapeTag;
  return out;
}

void ShareButton::OnEnable() {
  if (eng::Image* image = m_ShareButtonImage.get(); image && !m_GoogleShareImage.empty())
    image->m_Sprite = m_GoogleShareImage;
  // Dropped before loading, so a failed load leaves null and not the picture from an earlier
  // enable.
  m_ShareImage.reset();
  if (eng::Resources* res = world().resources()) {
    const auto file = res->FileOf(eng::ResourceKind::Picture, kShareImagePath);
    // A resource with no file is logged; a file that cannot be loaded just leaves the picture
    // null, with no message from this method.
    if (file.empty()) {
      eng::log::Warn("ShareButton: no picture at {}", kShareImagePath);
    } else if (auto pic = eng::png::LoadFile(file)) {
      m_ShareImage = std::make_shared<eng::Picture>(std::move(*pic));
    }
  }
}

void ShareButton::OnShareButton() {
  if (m_OnButton) return;
  m_OnButton = true;
  SendTag("AudioMixerController", "PlaySystemButtonTapSound");
  PunchThen(*this, m_ShareImageObj.get(), 0.5f, [this] {
    m_OnButton = false;
    // Built when the punch completes, so it uses the language in force then and not the one at the
    // moment of the tap.
    shareMessage = GetShareMessage();
  });
}

std::string ShareButton::GetShareMessage() const {
  const UIController* ui = UIController::Find(world());
  // Used for both addresses when there is no UIController, so a message is built even then.
  const std::string none;
  const int language = ApplicationController::language;
  return BuildShareMessage(language, ShareTitle(world().resources(), language), ui ? ui->m_AppStoreUrl : none,
                           ui ? ui->m_GooglePlayUrl : none, m_MakerHashtag, m_EscapeGameHashtag);
}

// Reports the same constants that the loading and the title use, so a changed name stays in step
// with what is listed.
void ShareButton::ListLinks(eng::ContentLinks& out) const {
  out.NamesText("share picture", link::kPicture, kShareImagePath);
  out.NamesText("share message", link::kTerm, kShareMessageTerm);
  out.NamesText("share message", link::kTerm, kGameNameTerm);
}

}  // namespace game
