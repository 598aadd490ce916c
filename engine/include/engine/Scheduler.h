#pragma once

#include <coroutine>
#include <cstdint>
#include <vector>

#include "engine/Ref.h"
#include "engine/Task.h"

namespace eng {

class Component;

/// Runs the timed sequences of a World. Each sequence belongs to a component and
/// is dropped (its frame destroyed, remaining steps never run) when that
/// component's object is destroyed.
class Scheduler {
 public:
  ~Scheduler();
  /// Starts `task` for `owner`, running it at once up to its first wait.
  void Start(Component* owner, Task task);
  /// Drops every sequence of `owner`.
  void StopAll(const Component* owner);
  /// Resumes sequences whose wait ended by game time `now`, and those waiting a frame.
  void Tick(double now);
  /// Resumes sequences waiting for the end of the frame.
  void EndOfFrame();
  /// Number of live sequences (for tests).
  std::size_t size() const { return entries_.size(); }

  // Used by the awaitables in Task.h.
  enum class Wait : std::uint8_t { None, Time, Frame, EndOfFrame };
  static void Suspend(std::coroutine_handle<> h, Wait wait, float seconds);

 private:
  struct Entry {
    const Component* owner;
    ObjectRef ownerObject;
    std::coroutine_handle<Task::promise_type> root;
    std::coroutine_handle<> resume;
    Wait wait = Wait::None;
    double until = 0;
    std::int64_t frame = 0;
    bool dead = false;
  };
  void Resume(Entry& e);
  void Sweep();
  std::vector<Entry*> entries_;
  double now_ = 0;
  std::int64_t frame_ = 0;
  int busy_ = 0;
};

}  // namespace eng
