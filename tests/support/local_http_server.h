/*
 * Connections are served one at a time on a background thread that the constructor starts and the
 * destructor joins. For each one the thread reads the request headers, looks the path up in the
 * routes, sends the reply and closes. Two atomics carry the stop flag to that thread and the
 * request count back to the test.
 */
#pragma once

// A tiny HTTP server on 127.0.0.1 for download tests: each path answers with a fixed
// status and body, optionally after a delay. Started and stopped by the test itself.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <string>
#include <thread>

namespace testsupport {

class LocalHttpServer {
 public:
  struct Response {
    int status = 200;
    std::string body;
    int delayMs = 0;
  };

  explicit LocalHttpServer(std::map<std::string, Response> routes) : routes_(std::move(routes)) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname below reads it back for Url().
    addr.sin_port = 0;
    ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(fd_, 8);
    socklen_t len = sizeof addr;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { Loop(); });
  }
  ~LocalHttpServer() {
    // Joining before the close keeps Loop() from polling a closed descriptor.
    stop_ = true;
    thread_.join();
    ::close(fd_);
  }
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  int requests() const { return requests_; }

 private:
  void Loop() {
    while (!stop_) {
      pollfd p{fd_, POLLIN, 0};
      // The 20 ms timeout bounds how long an idle loop takes to notice stop_.
      if (::poll(&p, 1, 20) <= 0) continue;
      const int c = ::accept(fd_, nullptr, nullptr);
      if (c < 0) continue;
      // Counted before the request is read, so 404s and connections that send nothing count too.
      ++requests_;
      Serve(c);
      ::close(c);
    }
  }
  void Serve(int c) {
    std::string req;
    char buf[1024];
    while (req.find("\r\n\r\n") == std::string::npos && req.size() < 8192) {
      pollfd p{c, POLLIN, 0};
      if (::poll(&p, 1, 1000) <= 0) return;
      const auto n = ::read(c, buf, sizeof buf);
      if (n <= 0) return;
      req.append(buf, static_cast<std::size_t>(n));
    }
    // "GET /a.bin HTTP/1.1" gives a = 3 and b = 10, so the path is the 6 characters from 4,
    // "/a.bin".
    const auto a = req.find(' '), b = req.find(' ', a + 1);
    const std::string path = a == std::string::npos ? "" : req.substr(a + 1, b - a - 1);
    const auto it = routes_.find(path);
    const Response r = it == routes_.end() ? Response{404, "not here"} : it->second;
    // Slept in 10 ms slices so the destructor can cut a long delay short; 25 ms rounds up to 30.
    for (int waited = 0; waited < r.delayMs && !stop_; waited += 10)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const std::string head = "HTTP/1.1 " + std::to_string(r.status) + " X\r\nContent-Length: " +
                             std::to_string(r.body.size()) + "\r\nConnection: close\r\n\r\n";
    const std::string all = head + r.body;
    std::size_t sent = 0;
    while (sent < all.size()) {
      // MSG_NOSIGNAL turns a client that hung up into an error return instead of a SIGPIPE that
      // would end the test process.
      const auto n = ::send(c, all.data() + sent, all.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) return;
      sent += static_cast<std::size_t>(n);
    }
  }

  std::map<std::string, Response> routes_;
  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> requests_{0};
  std::thread thread_;
};

}  // namespace testsupport
