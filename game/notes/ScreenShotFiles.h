#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "engine/Picture.h"

namespace eng {
class MainThreadQueue;
}

namespace game {

/// The screenshot notes' file work on a thread of its own, so that PNG encoding and
/// disk writes never cost a frame. Jobs run one at a time in the order they were
/// queued (a deletion queued after a write of the same file wins). Each job's outcome
/// crosses back to the frame loop through `frameLoop`: `done` runs there with an empty
/// string on success or what went wrong. The worker itself never logs.
class ScreenShotFiles {
 public:
  using Done = std::function<void(const std::string& error)>;

  explicit ScreenShotFiles(eng::MainThreadQueue& frameLoop);
  /// Finishes every queued job (a capture taken just before the app closes is kept),
  /// then stops the thread. Outcomes not yet handed over are dropped.
  ~ScreenShotFiles();
  ScreenShotFiles(const ScreenShotFiles&) = delete;
  ScreenShotFiles& operator=(const ScreenShotFiles&) = delete;

  /// Encodes `picture` (RGB) as PNG and writes it whole to `file`, or leaves the file
  /// as it was: the bytes go to a temporary file beside it, are synced, then renamed.
  void Write(eng::PicturePtr picture, std::filesystem::path file, Done done = {});
  /// Deletes `file` if it exists; a missing file is no error.
  void Remove(std::filesystem::path file, Done done = {});
  /// Blocks until every job queued so far has run (its outcome may still be waiting
  /// for the next frame).
  void WaitIdle();

  /// What the worker has done so far, for benchmarks and tests.
  struct Stats {
    int encodes = 0;
    /// Encodes that ran on the thread that made this object (the frame loop): must stay 0.
    int encodesOnFrameThread = 0;
    /// Total seconds spent encoding, and writing (file, sync, rename).
    double encodeSeconds = 0;
    double writeSeconds = 0;
  };
  Stats stats() const;

  /// The whole-or-nothing write used by Write, on the calling thread: "" or the error.
  static std::string WriteWhole(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes);

 private:
  struct Job {
    eng::PicturePtr picture;  // null: a deletion
    std::filesystem::path file;
    Done done;
  };
  void Run();

  eng::MainThreadQueue& frameLoop_;
  const std::thread::id frameThread_ = std::this_thread::get_id();
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<Job> jobs_;
  Stats stats_;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace game
