#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Picture.h"
#include "engine/Ref.h"

namespace eng {
class Image;
}

namespace game {

/// The share button of the clear face (takes taps itself). Each time it is shown it
/// takes the store-specific button picture and loads the picture to share from the
/// resource "Share/shareImage". A tap builds the share message; this build has no
/// share sheet, so the message and the picture are only kept (shareMessage).
class ShareButton : public eng::Component {
  ENG_COMPONENT(ShareButton, eng::Component)
 public:
  /// Picture punched on a tap.
  eng::ObjectRef m_ShareImageObj;
  /// The button's image, given the store-specific picture.
  eng::ComponentRef<eng::Image> m_ShareButtonImage;
  eng::PictureRef m_AppleShareImage;
  eng::PictureRef m_GoogleShareImage;
  bool m_OnButton = false;

  // --- the share message (settings) ------------------------------------------------
  /// Title line by Const::Language code (index 0 = English). A language whose entry
  /// is missing or empty uses the English line.
  std::vector<std::string> m_ShareTitleTexts;
  /// The maker's hashtag, with its '#'.
  std::string m_MakerHashtag;
  /// The escape-game hashtag added to the Japanese message, with its '#'.
  std::string m_EscapeGameHashtag;

  /// The picture to share (null when "Share/shareImage" could not be read).
  eng::PicturePtr m_ShareImage;
  /// The message built by the last tap ("" before any).
  std::string shareMessage;

  /// "<title line> iOS[<iosUrl>] Android[<androidUrl>] <makerTag>", and for JAPANESE
  /// " <escapeTag>" after it. The title line as m_ShareTitleTexts describes.
  static std::string BuildShareMessage(int language, const std::vector<std::string>& titleTexts,
                                       const std::string& iosUrl, const std::string& androidUrl,
                                       const std::string& makerTag, const std::string& escapeTag);

  bool ReceivesTaps() const override { return true; }
  void OnTap() override { OnShareButton(); }
  void OnEnable() override;
  void OnShareButton();
  /// The message for the current language with the addresses of the UIController.
  std::string GetShareMessage() const;
};

}  // namespace game
