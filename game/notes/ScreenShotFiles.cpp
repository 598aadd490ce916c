/*
 * Runs screenshot encoding, file writes and deletions on one worker thread fed by a queue. Write
 * and Remove append a job under mutex_ and wake Run, which takes jobs from the front, works with
 * the lock released, and posts the outcome to frameLoop_ if the job has a callback. mutex_ guards
 * jobs_, stats_, busy_ and stopping_. WaitIdle sleeps until the queue is empty and no job is in
 * hand; the destructor sets stopping_ and joins once Run has drained the queue.
 */
#include "game/notes/ScreenShotFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <system_error>
#include <utility>

#include "engine/MainThreadQueue.h"
#include "engine/Png.h"

namespace game {

namespace {

// Reads errno, so it has to run before close or unlink in an error path, since either may
// overwrite errno.
std::string Errno(const char* what, const std::filesystem::path& p) {
  return std::string(what) + " " + p.string() + ": " + std::strerror(errno);
}

}  // namespace

ScreenShotFiles::ScreenShotFiles(eng::MainThreadQueue& frameLoop) : frameLoop_(frameLoop) {
  // Started in the body, when every member is already constructed, because Run uses the mutex, the
  // queue and the flags at once.
  thread_ = std::thread([this] { Run(); });
}

ScreenShotFiles::~ScreenShotFiles() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void ScreenShotFiles::Write(eng::PicturePtr picture, std::filesystem::path file, Done done) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back({std::move(picture), std::move(file), std::move(done)});
  }
  wake_.notify_one();
}

void ScreenShotFiles::Remove(std::filesystem::path file, Done done) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back({nullptr, std::move(file), std::move(done)});
  }
  wake_.notify_one();
}

void ScreenShotFiles::WaitIdle() {
  std::unique_lock lock(mutex_);
  // busy_ covers the job Run has already popped, when jobs_ alone would look empty.
  idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

ScreenShotFiles::Stats ScreenShotFiles::stats() const {
  std::lock_guard lock(mutex_);
  return stats_;
}

std::string ScreenShotFiles::WriteWhole(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
  std::filesystem::path tmp = file;
  // Kept in the target's own folder because rename cannot cross file systems.
  tmp += ".part";
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return Errno("cannot create", tmp);
  std::size_t written = 0;
  // write may take fewer bytes than asked: with 1000 bytes and 600 accepted, the next round starts
  // at offset 600 and asks for 400.
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      std::string why = Errno("cannot write", tmp);
      ::close(fd);
      ::unlink(tmp.c_str());
      return why;
    }
    written += static_cast<std::size_t>(n);
  }
  // Synced before the rename: after a power cut the name holds the old picture or the
  // whole new one, never an empty or cut file.
  if (::fsync(fd) != 0) {
    std::string why = Errno("cannot sync", tmp);
    ::close(fd);
    ::unlink(tmp.c_str());
    return why;
  }
  if (::close(fd) != 0) {
    std::string why = Errno("cannot close", tmp);
    ::unlink(tmp.c_str());
    return why;
  }
  if (::rename(tmp.c_str(), file.c_str()) != 0) {
    std::string why = Errno("cannot rename to", file);
    ::unlink(tmp.c_str());
    return why;
  }
  // The rename itself lives in the folder; sync it too (best effort).
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return {};
}

void ScreenShotFiles::Run() {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (jobs_.empty()) return;  // stopping, and nothing left to do
      job = std::move(jobs_.front());
      jobs_.pop_front();
      busy_ = true;
    }
    std::string error;
    if (job.picture) {
      using Clock = std::chrono::steady_clock;
      const auto t0 = Clock::now();
      const std::vector<std::uint8_t> bytes = eng::png::Encode(*job.picture);
      const auto t1 = Clock::now();
      error = bytes.empty() ? "cannot encode the picture" : WriteWhole(job.file, bytes);
      const auto t2 = Clock::now();
      // Locked only now, after the encode and the write, so Write, Remove and stats() do not wait
      // on them.
      std::lock_guard lock(mutex_);
      ++stats_.encodes;
      if (std::this_thread::get_id() == frameThread_) ++stats_.encodesOnFrameThread;
      stats_.encodeSeconds += std::chrono::duration<double>(t1 - t0).count();
      stats_.writeSeconds += std::chrono::duration<double>(t2 - t1).count();
    } else {
      std::error_code ec;
      std::filesystem::remove(job.file, ec);
      if (ec) error = "cannot delete " + job.file.string() + ": " + ec.message();
    }
    // Posted before busy_ drops, so once WaitIdle returns the outcome is already in the frame
    // loop's queue.
    if (job.done) frameLoop_.Post([done = std::move(job.done), error] { done(error); });
    {
      std::lock_guard lock(mutex_);
      busy_ = false;
    }
    idle_.notify_all();
  }
}

}  // namespace game
