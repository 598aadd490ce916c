/*
 * Runs coroutine sequences owned by components. Start runs the first step at once; an awaitable
 * then records its wait through Suspend, and Tick or EndOfFrame resumes the entry when that wait
 * is over. Ended or orphaned entries are only marked dead, and Sweep frees them once busy_ is
 * zero, so no coroutine is destroyed while it is still running.
 */
#include "engine/Scheduler.h"

#include <algorithm>

#include "engine/Assert.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace eng {
namespace {
// The entry being resumed, so that awaitables know where to record their wait.
struct Current {
  std::coroutine_handle<>* resume = nullptr;
  Scheduler::Wait* wait = nullptr;
  float* seconds = nullptr;
};
thread_local Current g_current;
}  // namespace

Scheduler::~Scheduler() {
  for (Entry* e : entries_) {
    if (e->root) e->root.destroy();
    delete e;
  }
}

// The handle is kept apart from the entry's root, so a wait inside a nested coroutine continues
// there and not at the root.
void Scheduler::Suspend(std::coroutine_handle<> h, Wait wait, float seconds) {
  ENG_ASSERT(g_current.resume != nullptr, "a timed wait outside a sequence started with StartSequence");
  *g_current.resume = h;
  *g_current.wait = wait;
  *g_current.seconds = seconds;
}

void Scheduler::Start(Component* owner, Task task) {
  if (!task.valid()) return;
  auto* e = new Entry{owner, ObjectRef(&owner->object()), task.Release(), {}, Wait::None, 0, 0, false};
  e->resume = e->root;
  entries_.push_back(e);
  Resume(*e);
  if (busy_ == 0) Sweep();
}

void Scheduler::Resume(Entry& e) {
  // A step may start another sequence, which nests Resume; the outer step needs its own pointers
  // back afterwards.
  const Current saved = g_current;
  float seconds = 0;
  Wait wait = Wait::None;
  g_current = {&e.resume, &wait, &seconds};
  ++busy_;
  e.resume.resume();
  --busy_;
  g_current = saved;
  if (e.dead) return;  // dropped while it ran (its owner was destroyed by itself)
  if (e.root.done()) {
    e.dead = true;
    return;
  }
  e.wait = wait;
  if (wait == Wait::Time) {
    // A wait of zero or less becomes a wait for the next frame. Half a second asked for at 2.0 is
    // due at 2.5.
    if (seconds <= 0) {
      e.wait = Wait::Frame;
    } else {
      e.until = now_ + seconds;
    }
  }
  // Tick wants an older frame number, so a step that ran in tick 5 runs again in tick 6 at the
  // earliest.
  e.frame = frame_;
}

void Scheduler::StopAll(const Component* owner) {
  for (Entry* e : entries_)
    if (e->owner == owner) e->dead = true;
  if (busy_ == 0) Sweep();
}

void Scheduler::Sweep() {
  std::erase_if(entries_, [](Entry* e) {
    if (!e->dead) return false;
    if (e->root) e->root.destroy();
    delete e;
    return true;
  });
}

void Scheduler::Tick(double now) {
  now_ = now;
  ++frame_;
  // Entries started during this pass are already past their first step; they wait for the next tick.
  const std::size_t n = entries_.size();
  for (std::size_t i = 0; i < n && i < entries_.size(); ++i) {
    // Entries live on the heap, so this pointer survives a step that grows entries_.
    Entry* e = entries_[i];
    if (e->dead) continue;
    if (!e->ownerObject) {
      e->dead = true;
      continue;
    }
    const bool due = (e->wait == Wait::Frame && e->frame < frame_) ||
                     (e->wait == Wait::Time && now_ + 1e-9 >= e->until);
    if (due) Resume(*e);
  }
  // Owners destroyed during the pass drop their sequences now.
  for (Entry* e : entries_)
    if (!e->ownerObject) e->dead = true;
  if (busy_ == 0) Sweep();
}

void Scheduler::EndOfFrame() {
  // The count is fixed up front, so a sequence that waits for the end of frame again runs once per
  // call.
  const std::size_t n = entries_.size();
  for (std::size_t i = 0; i < n && i < entries_.size(); ++i) {
    Entry* e = entries_[i];
    if (e->dead || e->wait != Wait::EndOfFrame) continue;
    if (!e->ownerObject) {
      e->dead = true;
      continue;
    }
    Resume(*e);
  }
  for (Entry* e : entries_)
    if (!e->ownerObject) e->dead = true;
  if (busy_ == 0) Sweep();
}

void Seconds::await_suspend(std::coroutine_handle<> h) const { Scheduler::Suspend(h, Scheduler::Wait::Time, seconds); }
void NextFrame::await_suspend(std::coroutine_handle<> h) const { Scheduler::Suspend(h, Scheduler::Wait::Frame, 0); }
void EndOfFrame::await_suspend(std::coroutine_handle<> h) const {
  Scheduler::Suspend(h, Scheduler::Wait::EndOfFrame, 0);
}

}  // namespace eng
