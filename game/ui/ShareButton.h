#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Picture.h"
#include "engine/Ref.h"

namespace eng {
class Image;
class Resources;
}

namespace game {

/// The share button of the clear face (takes taps itself). Each time it is shown it
/// takes the store-specific button picture and loads the picture to share from the
/// resource "Share/shareImage". A tap builds the share message; this build has no
/// share sheet, so the message and the picture are only kept (shareMessage).
class ShareButton : public eng::Component {
  ENG_COMPONENT(ShareButton, eng::Component)
 public:
  void ListLinks(eng::ContentLinks& out) const override;
  /// Picture punched on a tap.
  eng::ObjectRef m_ShareImageObj;
  /// The button's image, given the store-specific picture.
  eng::ComponentRef<eng::Image> m_ShareButtonImage;
  eng::PictureRef m_AppleShareImage;
  eng::PictureRef m_GoogleShareImage;
  bool m_OnButton = false;

  // --- the share message (settings) ------------------------------------------------
  /// The maker's hashtag, with its '#'.
  std::string m_MakerHashtag;
  /// The escape-game hashtag added to the Japanese message, with its '#'.
  std::string m_EscapeGameHashtag;

  /// The picture to share (null when "Share/shareImage" could not be read).
  eng::PicturePtr m_ShareImage;
  /// The message built by the last tap ("" before any).
  std::string shareMessage;

  /// The title line in `language`: the term "Share/Message" with "{game}" replaced by
  /// the term "Title/GameName" (a language outside the table takes English).
  static std::string ShareTitle(eng::Resources* resources, int language);
  /// "<title> iOS[<iosUrl>] Android[<androidUrl>] <makerTag>", and for JAPANESE
  /// " <escapeTag>" after it.
  static std::string BuildShareMessage(int language, const std::string& title, const std::string& iosUrl,
                                       const std::string& androidUrl, const std::string& makerTag,
                                       const std::string& escapeTag);

  bool ReceivesTaps() const override { return true; }
  void OnTap() override { OnShareButton(); }
  void OnEnable() override;
  void OnShareButton();
  /// The message for the current language with the addresses of the UIController.
  std::string GetShareMessage() const;
};

}  // namespace game
