// Downloads from a server of the test's own on 127.0.0.1: each way a transfer can end.

#include <atomic>
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "engine/HttpDownload.h"
#include "support/local_http_server.h"

namespace {

// Blocks until the transfer reports or at least 5 s pass (1000 waits of 5 ms). The callback fills
// out before it sets done, so once done is seen the result is complete.
eng::DownloadOutcome Get(const std::string& url, eng::DownloadLimits limits = {}) {
  std::atomic<bool> done{false};
  eng::DownloadOutcome out;
  auto d = eng::HttpDownload::Start(url, limits, [&](eng::DownloadOutcome o) {
    out = std::move(o);
    done = true;
  });
  for (int i = 0; i < 1000 && !done; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  // Has to come before the return: the callback holds out and done by reference, and only the join
  // rules out a write after they leave scope.
  d.reset();  // joins the thread
  EXPECT_TRUE(done) << url;
  return out;
}

}  // namespace

TEST(DownloadTest, EachWayATransferEndsIsReportedAsSuch) {
  testsupport::LocalHttpServer server({{"/ok", {200, "hello"}},
                                       {"/missing", {404, "no"}},
                                       {"/big", {200, std::string(5000, 'x')}},
                                       {"/slow", {200, "late", 3000}}});
  // Limits low enough to trip quickly: the 5000-byte body passes 1000 bytes, and /slow does not
  // finish within 400 ms. /ok has to fit both.
  eng::DownloadLimits small;
  small.maxBytes = 1000;
  small.timeoutMs = 400;
  struct Case {
    std::string url;
    eng::DownloadResult result;
  };
  for (const Case& c : {Case{server.Url("/ok"), eng::DownloadResult::Success},
                        Case{server.Url("/missing"), eng::DownloadResult::ProtocolError},
                        Case{server.Url("/big"), eng::DownloadResult::DataProcessingError},
                        Case{server.Url("/slow"), eng::DownloadResult::ConnectionError},
                        Case{"file:///etc/hostname", eng::DownloadResult::ConnectionError},
                        Case{"http://127.0.0.1:1/none", eng::DownloadResult::ConnectionError}}) {
    const eng::DownloadOutcome out = Get(c.url, small);
    EXPECT_EQ(out.result, c.result) << c.url << ": " << out.error;
    if (c.result == eng::DownloadResult::Success) {
      EXPECT_EQ(std::string(out.bytes.begin(), out.bytes.end()), "hello");
    } else {
      // Even where the server did send a body, as for /missing, a failed outcome carries none of
      // it.
      EXPECT_TRUE(out.bytes.empty()) << c.url;
      EXPECT_FALSE(out.error.empty()) << c.url;
    }
  }
}

TEST(DownloadTest, DroppingTheHandleCancelsAndNeverCallsBack) {
  testsupport::LocalHttpServer server({{"/slow", {200, "late", 2000}}});
  std::atomic<bool> called{false};
  const auto start = std::chrono::steady_clock::now();
  {
    auto d = eng::HttpDownload::Start(server.Url("/slow"), {}, [&](eng::DownloadOutcome) { called = true; });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  // Leaving the block destroyed the handle while the transfer was still waiting. The time bound
  // lies below the 2000 given to the route, so a destructor that sat out the response would fail
  // it.
  EXPECT_FALSE(called);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500));
}
