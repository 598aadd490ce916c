/*
 * Runs one HTTP download on a thread of its own. Start launches the thread, which runs Fetch,
 * passes the outcome to done and then sets finished. The owner and the thread share a State: the
 * destructor sets cancel, the progress callback sees it and aborts the transfer, and the join then
 * waits for the thread to end. Since done runs on the download thread, work meant for another
 * thread has to be posted there.
 */
#include "engine/HttpDownload.h"

#include <curl/curl.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "engine/Platform.h"

namespace eng {

// The thread uses this through a plain pointer; the join in the destructor keeps it alive long
// enough.
struct HttpDownload::State {
  std::atomic<bool> cancel{false};
  std::atomic<bool> finished{false};
  std::thread thread;
};

namespace {

// Lives on the stack of Fetch. The callbacks may point to it because curl_easy_perform returns
// only when the transfer is over.
struct Transfer {
  std::vector<std::uint8_t> body;
  std::size_t maxBytes = 0;
  bool tooBig = false;
  HttpDownload::State* state = nullptr;
};

std::size_t OnBytes(char* data, std::size_t size, std::size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const std::size_t n = size * count;
  // A body of exactly maxBytes is still accepted.
  if (t->body.size() + n > t->maxBytes) {
    // Refused before it is all held in memory, whatever the server claims.
    t->tooBig = true;
    // Taking fewer bytes than offered makes libcurl abort the transfer.
    return 0;
  }
  t->body.insert(t->body.end(), data, data + n);
  return n;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  // A nonzero result makes libcurl abort, which is how a cancel reaches a running transfer.
  return static_cast<Transfer*>(user)->state->cancel ? 1 : 0;
}

void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

DownloadOutcome Fetch(const std::string& url, const DownloadLimits& limits, HttpDownload::State* state) {
  DownloadOutcome out;
  if (!IsOpenableUrl(url)) {
    out.error = "not an http(s) address";
    return out;
  }
  CURL* curl = curl_easy_init();
  if (!curl) {
    out.error = "no transfer handle";
    return out;
  }
  Transfer t;
  t.maxBytes = limits.maxBytes;
  t.state = state;
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  // Redirects are held to the same protocols, so a server cannot lead the transfer to another
  // scheme.
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, limits.timeoutMs);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, limits.timeoutMs);
  // Stops early when the server announces its size; OnBytes covers replies that announce none.
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
  // Keeps libcurl from using signals for timeouts, which does not work well with several threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &OnBytes);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);
  // Progress calls are off by default, and without this line OnProgress would not run.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &OnProgress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &t);
  const CURLcode code = curl_easy_perform(curl);
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &out.status);
  curl_easy_cleanup(curl);
  // Tested first, because a stop by OnBytes also comes back as a curl error and would be taken for
  // a connection failure.
  if (t.tooBig || code == CURLE_FILESIZE_EXCEEDED) {
    out.result = DownloadResult::DataProcessingError;
    out.error = "larger than " + std::to_string(limits.maxBytes) + " bytes";
  } else if (code != CURLE_OK) {
    out.result = DownloadResult::ConnectionError;
    out.error = curl_easy_strerror(code);
  } else if (out.status >= 400) {
    // The body of an error reply is not passed on.
    out.result = DownloadResult::ProtocolError;
    out.error = "HTTP status " + std::to_string(out.status);
  } else {
    out.result = DownloadResult::Success;
    out.bytes = std::move(t.body);
  }
  return out;
}

}  // namespace

std::shared_ptr<HttpDownload> HttpDownload::Start(std::string url, DownloadLimits limits, Done done) {
  GlobalInit();
  std::shared_ptr<HttpDownload> d(new HttpDownload());
  d->state_ = std::make_shared<State>();
  State* state = d->state_.get();
  state->thread = std::thread([state, url = std::move(url), limits, done = std::move(done)] {
    DownloadOutcome out = Fetch(url, limits, state);
    // A cancelled download ends without calling done.
    if (!state->cancel && done) done(std::move(out));
    // Set after done has returned, so finished() also means that the callback is over.
    state->finished = true;
  });
  return d;
}

HttpDownload::~HttpDownload() {
  if (!state_) return;
  state_->cancel = true;
  if (state_->thread.joinable()) state_->thread.join();
}

bool HttpDownload::finished() const { return state_ && state_->finished; }

}  // namespace eng
