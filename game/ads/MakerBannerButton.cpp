/*
 * Drives three tap buttons that end in opening a web page. The banner hides its RawImage on
 * creation, then a coroutine either shows the built-in picture or starts a download whose outcome
 * returns to Finished on the frame loop. Whichever way that ends, the RawImage is enabled again,
 * and the same flag is what lets taps through. The other two load nothing: one plays a punch
 * before opening its page, the other searches two parallel lists.
 */
#include "game/ads/MakerBannerButton.h"

#include <utility>

#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Platform.h"
#include "engine/Png.h"
#include "engine/Resources.h"
#include "engine/Ui.h"
#include "engine/World.h"
#include "game/ads/FrameLoop.h"
#include "game/core/ButtonFeel.h"
#include "game/ui/UIController.h"

namespace game {

using MB = MakerBannerButton;

const eng::TypeInfo& MakerBannerButton::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<MakerBannerButton>(
      "MakerBannerButton", {ENG_MSG(MB, OnMakerBannerButton)},
      {ENG_FIELD(MB, m_BannerImageUrl), ENG_FIELD(MB, m_MakerPageUrl), ENG_FIELD(MB, m_BuiltInPicture),
       ENG_FIELD(MB, m_TimeoutMs), ENG_FIELD(MB, m_MaxBytes)});
  return t;
}

const eng::TypeInfo& MakerButton::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<MakerButton>(
      "MakerButton", {ENG_MSG(MakerButton, OnMakerButton)}, {ENG_FIELD(MakerButton, m_MakerSiteUrl)});
  return t;
}

void MakerBannerButton::OnCreate() {
  rawImage = object().GetComponent<eng::RawImage>();
  // Without the image no download starts, and the null pointer makes later taps do nothing.
  if (!rawImage) {
    eng::log::Error("{}: MakerBannerButton needs a RawImage on its object", object().Path());
    return;
  }
  rawImage->m_Enabled = false;
  StartSequence(Request());
}

void MakerBannerButton::OnDestroy() {
  // Dropping the handle cancels the transfer and waits for its thread.
  download_.reset();
}

eng::Task MakerBannerButton::Request() {
  co_await eng::NextFrame();
  if (m_TimeoutMs <= 0 || m_MaxBytes <= 0) {
    eng::log::Warn("{}: MakerBannerButton: m_TimeoutMs and m_MaxBytes must be positive; defaults used",
                   object().Path());
    // Only the bad setting is replaced: a timeout of 0 with a limit of 5000 becomes 10000 ms and
    // still 5000 bytes.
    if (m_TimeoutMs <= 0) m_TimeoutMs = 10000;
    if (m_MaxBytes <= 0) m_MaxBytes = 1 << 20;
  }
  const eng::Platform* p = world().platform;
  if (!p || !p->downloadsAllowed() || !p->networkReachable()) {
    // Nothing to fetch from here: the built-in picture shows at once.
    ShowBuiltIn();
    co_return;
  }
  eng::DownloadLimits limits;
  limits.timeoutMs = m_TimeoutMs;
  // The limit is positive by now; a negative int cast to size_t would turn into a huge limit.
  limits.maxBytes = static_cast<std::size_t>(m_MaxBytes);
  // Finished changes the image, so it has to run on the frame loop; the wrapper drops the outcome
  // if this object is gone by then.
  download_ = eng::HttpDownload::Start(m_BannerImageUrl, limits,
                                       OnFrameLoopWith(*this, [this](eng::DownloadOutcome o) { Finished(std::move(o)); }));
}

// A failed transfer, a refused file and a failed decode all end in the built-in picture; only a
// decoded download goes on to Show.
void MakerBannerButton::Finished(eng::DownloadOutcome outcome) {
  if (!rawImage) return;
  if (outcome.result != eng::DownloadResult::Success) {
    eng::log::Warn("Maker banner: download from {} failed: {}", m_BannerImageUrl, outcome.error);
    ShowBuiltIn();
    return;
  }
  // Checked before anything is decoded: a picture that is no PNG, broken or too large
  // never reaches the decoder.
  std::string why;
  if (!eng::png::Validate(outcome.bytes, why)) {
    eng::log::Warn("Maker banner: the picture from {} is refused: {}", m_BannerImageUrl, why);
    ShowBuiltIn();
    return;
  }
  auto picture = eng::png::Decode(outcome.bytes, "maker banner");
  if (!picture) {
    ShowBuiltIn();
    return;
  }
  Show(std::move(*picture));
}

void MakerBannerButton::ShowBuiltIn() {
  eng::Resources* res = world().resources();
  // The path stays empty when there are no resources or no picture is set; LoadFile is then
  // skipped and the error branch below is taken.
  const auto file = res && !m_BuiltInPicture.empty() ? res->FileOf(eng::ResourceKind::Picture, m_BuiltInPicture.path)
                                                     : std::filesystem::path();
  auto picture = file.empty() ? std::nullopt : eng::png::LoadFile(file);
  if (!picture) {
    eng::log::Error("{}: MakerBannerButton: no built-in picture {}", object().Path(), m_BuiltInPicture.path);
    // Still shown: the banner takes taps once the download has ended.
    rawImage->m_Enabled = true;
    return;
  }
  Show(std::move(*picture));
}

void MakerBannerButton::Show(eng::Picture picture) {
  // Read before the move below hands the picture over to the texture.
  const eng::Vec2 size{static_cast<float>(picture.width), static_cast<float>(picture.height)};
  rawImage->texture = std::make_shared<eng::Picture>(std::move(picture));
  // The rect takes the picture's size in pixels: a 640 by 100 picture gives a sizeDelta of (640,
  // 100).
  if (object().hasRect()) object().rect().sizeDelta = size;
  rawImage->m_Enabled = true;
}

void MakerBannerButton::OnMakerBannerButton() {
  if (!rawImage || !rawImage->m_Enabled) return;
  std::string url = m_MakerPageUrl;
  // The banner's own address wins; the UIController is asked at tap time, and only when that
  // address is empty.
  if (url.empty())
    if (const UIController* ui = UIController::Find(world())) url = ui->m_MakerUrl;
  if (url.empty()) {
    eng::log::Warn("MakerBannerButton: no maker page address is set");
    return;
  }
  if (world().platform) world().platform->OpenURL(url);
}

const eng::TypeInfo& MyAdsBannerButton::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<MyAdsBannerButton>(
      "MyAdsBannerButton", {ENG_MSG(MyAdsBannerButton, OnMyAdsBannerButton)},
      {ENG_FIELD(MyAdsBannerButton, m_OnTitle), ENG_FIELD(MyAdsBannerButton, m_TitleStoreUrl)});
  return t;
}

void MyAdsBannerButton::OnMyAdsBannerButton() {
  // The shorter list ends the search, so a flag without an address is ignored. With flags 0, 1, 1
  // and three addresses, only the second page opens.
  for (std::size_t i = 0; i < m_OnTitle.size() && i < m_TitleStoreUrl.size(); ++i) {
    if (!m_OnTitle[i]) continue;
    if (world().platform) world().platform->OpenURL(m_TitleStoreUrl[i]);
    return;
  }
}

void MakerButton::OnMakerButton() {
  if (m_OnButton) return;
  m_OnButton = true;
  SendTag("AudioMixerController", "PlayTapSound", {}, eng::SendOption::ReceiverOptional);
  PunchThen(*this, object().FindChild("Image"), 0.5f, [this] {
    // Cleared before the address is tested, so a missing address does not leave the button dead.
    m_OnButton = false;
    if (m_MakerSiteUrl.empty()) {
      eng::log::Warn("MakerButton: no maker site address is set");
      return;
    }
    if (world().platform) world().platform->OpenURL(m_MakerSiteUrl);
  });
}

}  // namespace game
