// The maker's banner over a server of the test's own on 127.0.0.1: shown only once the
// download has ended, the downloaded picture at its own size, the built-in one on
// every failure.

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "engine/Png.h"
#include "engine/Ui.h"
#include "game/ads/MakerBannerButton.h"
#include "game/ui/ui_fixture.h"
#include "support/local_http_server.h"

namespace {

// Encodes a picture of one flat colour, four bytes to a pixel, each byte 200. Tests tell pictures
// apart by width alone, so the colour carries no meaning.
std::string PngOf(int w, int h) {
  eng::Picture p;
  p.width = w;
  p.height = h;
  p.channels = 4;
  p.pixels.assign(static_cast<std::size_t>(w * h * 4), 200);
  const auto bytes = eng::png::Encode(p);
  return std::string(bytes.begin(), bytes.end());
}

struct BannerWorld {
  // Content(c) runs while w is being built and writes the built-in picture first. This works
  // because c is declared above w; with the two swapped, it would use a folder object not yet
  // constructed.
  explicit BannerWorld(const std::string& url) : w(Content(c)) {
    w.StandAll();
    w.platform.SetDownloadsAllowed(true);
    eng::Object* o = w.world->CreateObject("MakerBannerButton");
    o->rect().sizeDelta = {640, 100};
    o->AddComponent<eng::RawImage>();
    // The request goes out a frame after creation, with the settings given by then.
    banner = o->AddComponent<game::MakerBannerButton>();
    banner->m_BannerImageUrl = url;
    banner->m_MakerPageUrl = "https://maker.example.com/";
    banner->m_BuiltInPicture.path = "Banner/builtin";
    // Both limits are small so that the failure rows cross them quickly: a 5000-byte body is over
    // 4000.
    banner->m_TimeoutMs = 500;
    banner->m_MaxBytes = 4000;
  }
  static const std::filesystem::path& Content(uitest::TempContent& c) {
    const std::string png = PngOf(64, 10);
    std::filesystem::create_directories(c.root() / "Banner");
    std::ofstream(c.root() / "Banner/builtin.png", std::ios::binary) << png;
    return c.root();
  }
  /// Frames until the download has ended (real time passes for the server).
  void UntilShown() {
    // Gives up after 300 rounds of at least 5 ms, 1.5 s or more, which is well past the 500 ms
    // timeout. A banner that never shows then fails the caller's check instead of hanging the
    // test.
    for (int i = 0; i < 300 && !banner->rawImage->m_Enabled; ++i) {
      w.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  uitest::TempContent c;
  uitest::UiWorld w;
  game::MakerBannerButton* banner = nullptr;
};

}  // namespace

TEST(MakerBannerTest, TheDownloadedPictureShowsAtItsOwnSizeAndATapOpensTheMakersPage) {
  testsupport::LocalHttpServer server({{"/banner.png", {200, PngOf(320, 50), 150}}});
  BannerWorld b(server.Url("/banner.png"));
  // No frame has run since the banner was added, so its request has not even gone out.
  EXPECT_FALSE(b.banner->rawImage->m_Enabled);
  b.banner->OnTap();  // before the download has ended: nothing
  EXPECT_TRUE(b.w.platform.openedUrls().empty());
  b.UntilShown();
  ASSERT_TRUE(b.banner->rawImage->m_Enabled);
  ASSERT_NE(b.banner->rawImage->texture, nullptr);
  EXPECT_EQ(b.banner->rawImage->texture->width, 320);
  // The object started at 640 by 100 and must have taken the picture's size.
  EXPECT_EQ(b.banner->object().rect().sizeDelta, eng::Vec2(320, 50));
  b.banner->OnTap();
  ASSERT_EQ(b.w.platform.openedUrls().size(), 1u);
  EXPECT_EQ(b.w.platform.openedUrls()[0], "https://maker.example.com/");
}

TEST(MakerBannerTest, EveryFailureLeavesTheBuiltInPictureAndTheTapStillWorks) {
  // Five answers fail in different ways: an error status, a body that is no PNG, a picture 8000
  // pixels wide, too many bytes, and too late. The two further addresses in the loop never reach
  // this server: one names another port, the other is not HTTP.
  testsupport::LocalHttpServer server({{"/missing.png", {404, "gone"}},
                                       {"/text.png", {200, "this is no picture"}},
                                       {"/huge.png", {200, PngOf(8000, 1)}},
                                       {"/big.png", {200, std::string(5000, 'x')}},
                                       {"/slow.png", {200, PngOf(10, 10), 3000}}});
  for (const std::string& url :
       {server.Url("/missing.png"), server.Url("/text.png"), server.Url("/huge.png"), server.Url("/big.png"),
        server.Url("/slow.png"), std::string("http://127.0.0.1:1/none.png"), std::string("ftp://example.com/b.png")}) {
    BannerWorld b(url);
    b.UntilShown();
    ASSERT_TRUE(b.banner->rawImage->m_Enabled) << url;
    ASSERT_NE(b.banner->rawImage->texture, nullptr) << url;
    // 64 is the width of the built-in picture; the downloads that are real pictures are 8000 and
    // 10 wide.
    EXPECT_EQ(b.banner->rawImage->texture->width, 64) << url;
    b.banner->OnTap();
    EXPECT_EQ(b.w.platform.openedUrls().size(), 1u) << url;
  }
}
