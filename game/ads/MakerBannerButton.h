#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/HttpDownload.h"
#include "engine/Picture.h"
#include "engine/Ref.h"

namespace eng {
class RawImage;
}

namespace game {

/// The maker's banner (takes taps itself): shows a picture downloaded when it is
/// created and opens the maker's page when tapped. Until the download has ended it
/// shows nothing and ignores taps. A failed download (no connection, an error status, a
/// body over the size limit, a picture that is no valid PNG or too large) leaves the
/// built-in picture; there is no retry.
class MakerBannerButton : public eng::Component {
  ENG_COMPONENT(MakerBannerButton, eng::Component)
 public:
  /// Setting: where the banner picture is downloaded from (http or https only).
  std::string m_BannerImageUrl;
  /// Setting: the page a tap opens; empty: the UIController's maker page.
  std::string m_MakerPageUrl;
  /// Setting: the picture shown when the download fails.
  eng::PictureRef m_BuiltInPicture;
  /// Setting: the whole download may take this long, milliseconds.
  int m_TimeoutMs = 10000;
  /// Setting: largest picture file accepted, bytes.
  int m_MaxBytes = 1 << 20;

  /// The raw picture on this object (found when created).
  eng::RawImage* rawImage = nullptr;

  void OnCreate() override;
  void OnDestroy() override;
  bool ReceivesTaps() const override { return true; }
  void OnTap() override { OnMakerBannerButton(); }
  void OnMakerBannerButton();

 private:
  eng::Task Request();
  void Finished(eng::DownloadOutcome outcome);
  void ShowBuiltIn();
  void Show(eng::Picture picture);

  std::shared_ptr<eng::HttpDownload> download_;
};

/// The maker's button (takes taps itself): tap sound, a punch of its child "Image",
/// then the maker's site opens. Taps during the punch are dropped.
class MakerButton : public eng::Component {
  ENG_COMPONENT(MakerButton, eng::Component)
 public:
  /// Setting: the maker's site.
  std::string m_MakerSiteUrl;
  bool m_OnButton = false;

  bool ReceivesTaps() const override { return true; }
  void OnTap() override { OnMakerButton(); }
  void OnMakerButton();
};

/// The cross-promotion button (takes taps itself): one flag per other title of the
/// maker; a tap opens the store page of the first title whose flag is set.
class MyAdsBannerButton : public eng::Component {
  ENG_COMPONENT(MyAdsBannerButton, eng::Component)
 public:
  /// Settings, one entry per title: whether this banner promotes it (1) or not (0), and its store page.
  std::vector<int> m_OnTitle;
  std::vector<std::string> m_TitleStoreUrl;

  bool ReceivesTaps() const override { return true; }
  void OnTap() override { OnMyAdsBannerButton(); }
  void OnMyAdsBannerButton();
};

}  // namespace game
