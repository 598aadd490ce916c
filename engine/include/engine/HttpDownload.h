#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

/// How a download ended.
enum class DownloadResult {
  Success,
  ConnectionError,      ///< no answer: bad address, refused, timed out, not http(s)
  ProtocolError,        ///< the server answered with an error status (400 and up)
  DataProcessingError,  ///< the body was refused: larger than allowed
};

struct DownloadLimits {
  /// Whole transfer, connecting included, in milliseconds. > 0.
  long timeoutMs = 10000;
  /// Largest body accepted, in bytes; a bigger one is cut off and refused. > 0.
  std::size_t maxBytes = std::size_t{2} << 20;
};

struct DownloadOutcome {
  DownloadResult result = DownloadResult::ConnectionError;
  /// HTTP status when the server answered, else 0.
  long status = 0;
  /// The body, only on Success.
  std::vector<std::uint8_t> bytes;
  /// What went wrong, for the log (empty on Success).
  std::string error;
};

/// One HTTP(S) GET on a thread of its own (libcurl). Only http:// and https:// are
/// fetched, redirects included; anything else ends at once as a ConnectionError.
/// `done` is called once, on the download's thread: hand the outcome to the frame loop.
/// Dropping the last handle cancels the transfer and waits for the thread.
class HttpDownload {
 public:
  using Done = std::function<void(DownloadOutcome)>;
  static std::shared_ptr<HttpDownload> Start(std::string url, DownloadLimits limits, Done done);
  ~HttpDownload();
  HttpDownload(const HttpDownload&) = delete;
  HttpDownload& operator=(const HttpDownload&) = delete;

  /// True once `done` has returned.
  bool finished() const;

  struct State;

 private:
  HttpDownload() = default;
  std::shared_ptr<State> state_;
};

}  // namespace eng
