#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace eng {

/// A timed sequence written as a coroutine:
///   eng::Task Door::Open() { co_await eng::Seconds(0.5f); ...; co_await eng::NextFrame(); }
/// Start it with Component::StartSequence; it may co_await another Task.
class Task {
 public:
  struct promise_type {
    std::coroutine_handle<> continuation;
    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
        auto next = h.promise().continuation;
        return next ? next : std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };

  Task() = default;
  explicit Task(std::coroutine_handle<promise_type> h) : handle_(h) {}
  Task(Task&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Task& operator=(Task&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~Task() {
    if (handle_) handle_.destroy();
  }

  /// Gives up ownership of the coroutine frame (the scheduler takes it).
  std::coroutine_handle<promise_type> Release() { return std::exchange(handle_, {}); }
  bool valid() const { return static_cast<bool>(handle_); }

  // Awaiting a task runs it to completion inside the awaiting one.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept {
    handle_.promise().continuation = parent;
    return handle_;
  }
  void await_resume() const noexcept {}

 private:
  std::coroutine_handle<promise_type> handle_;
};

/// Wait for that many seconds of frame time (0 or less: the next frame).
struct Seconds {
  float seconds;
  explicit Seconds(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) const;
  void await_resume() const noexcept {}
};

/// Wait for the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) const;
  void await_resume() const noexcept {}
};

/// Wait until the current frame has been drawn (capturing the screen needs this).
struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) const;
  void await_resume() const noexcept {}
};

}  // namespace eng
