/*
 * Resolves clip paths to sound files and models playback as plain state, without a sound device.
 * Each play call clears its slot first, then checks the clip; only a usable one is stored and
 * appended to a bounded log, which TakePlayed and ConsumePlayed empty. No time is tracked, so a
 * clip stays stored until it is stopped, replaced or its source destroyed. Source ids come from
 * CreateSource and must still be live in later source calls.
 */
#include "engine/Audio.h"

#include <algorithm>
#include <cmath>
#include <system_error>
#include <utility>

#include "engine/Assert.h"
#include "engine/Log.h"

namespace eng {

namespace fs = std::filesystem;

AudioBackend::AudioBackend(fs::path contentRoot) : contentRoot_(std::move(contentRoot)) {}

std::optional<fs::path> AudioBackend::ResolveClip(const std::string& clipPath) {
  if (clipPath.empty()) {
    return std::nullopt;
  }
  const fs::path rel(clipPath);
  // Clip paths come from content; one that climbs out of the content folder is a data
  // error, not something to follow.
  const bool escapes = rel.is_absolute() || rel.has_root_name() ||
                       std::any_of(rel.begin(), rel.end(), [](const fs::path& part) { return part == ".."; });
  if (escapes) {
    WarnClipOnce(clipPath, "is not inside the content folder");
    return std::nullopt;
  }
  const fs::path base = contentRoot_ / rel;
  // With an error code, is_regular_file reports failure as false instead of throwing, so an
  // unreadable path counts as not found.
  std::error_code ec;
  const fs::path ext = rel.extension();
  if ((ext == ".ogg" || ext == ".wav") && fs::is_regular_file(base, ec)) {
    return base;
  }
  for (const char* suffix : {".ogg", ".wav"}) {
    fs::path candidate = base;
    // Appends rather than replaces the extension, so "door.v2" is looked up as "door.v2.ogg", then
    // "door.v2.wav".
    candidate += suffix;
    if (fs::is_regular_file(candidate, ec)) {
      return candidate;
    }
  }
  WarnClipOnce(clipPath, fmt::format("not found (looked for {}.ogg and .wav)", base.string()));
  return std::nullopt;
}

void AudioBackend::WarnClipOnce(const std::string& clipPath, std::string_view reason) {
  // Keyed by path alone: a second, different reason for the same clip is not logged.
  if (warned_.insert(clipPath).second) {
    log::Warn("sound: clip \"{}\" {}; it plays nothing", clipPath, reason);
  }
}

float AudioBackend::ClampVolume(float volume) {
  // Must come before the clamp, which would pass NaN through because every comparison with it is
  // false.
  if (std::isnan(volume)) {
    log::Warn("sound: volume is not a number; using 1");
    return 1.0f;
  }
  return std::clamp(volume, 0.0f, 1.0f);
}

RecordingAudio::RecordingAudio(fs::path contentRoot) : AudioBackend(std::move(contentRoot)) {}

bool RecordingAudio::Usable(const std::string& clipPath) {
  if (clipPath.empty()) {
    return false;
  }
  // With an empty content root no file is looked up, and every non-empty path is usable.
  return contentRoot().empty() || ResolveClip(clipPath).has_value();
}

void RecordingAudio::Record(Played::Kind kind, const std::string& clipPath) {
  // Drops the oldest entry when full, so a log nobody empties stays bounded.
  if (played_.size() >= kMaxPlayed) {
    played_.erase(played_.begin());
  }
  played_.push_back(Played{kind, clipPath});
}

void RecordingAudio::PlayMusic(const std::string& clipPath, bool loop) {
  // Cleared before the check, so an unusable clip still ends the music that was stored.
  music_.clear();
  musicLoop_ = false;
  if (!Usable(clipPath)) {
    return;
  }
  music_ = clipPath;
  musicLoop_ = loop;
  Record(Played::Music, clipPath);
}

void RecordingAudio::StopMusic() {
  music_.clear();
  musicLoop_ = false;
}

void RecordingAudio::PlayEffect(const std::string& clipPath) {
  effect_.clear();
  if (!Usable(clipPath)) {
    return;
  }
  effect_ = clipPath;
  Record(Played::Effect, clipPath);
}

int RecordingAudio::CreateSource() {
  const int id = nextSourceId_++;
  sources_.emplace(id, SourceState{});
  return id;
}

void RecordingAudio::DestroySource(int id) {
  const std::size_t erased = sources_.erase(id);
  ENG_ASSERT(erased == 1, "DestroySource: unknown sound source id");
}

void RecordingAudio::PlaySource(int id, const std::string& clipPath, bool /*loop*/) {
  SourceState& source = SourceAt(id);
  source.clip.clear();
  if (!Usable(clipPath)) {
    return;
  }
  source.clip = clipPath;
  Record(Played::Source, clipPath);
}

void RecordingAudio::StopSource(int id) { SourceAt(id).clip.clear(); }

void RecordingAudio::SetSourceVolume(int id, float volume) { SourceAt(id).volume = ClampVolume(volume); }

void RecordingAudio::SetSourceMute(int id, bool mute) { SourceAt(id).muted = mute; }

bool RecordingAudio::sourcePlaying(int id) const { return !SourceAt(id).clip.empty(); }

const std::string& RecordingAudio::sourceClip(int id) const { return SourceAt(id).clip; }

float RecordingAudio::sourceVolume(int id) const { return SourceAt(id).volume; }

bool RecordingAudio::sourceMuted(int id) const { return SourceAt(id).muted; }

std::vector<RecordingAudio::Played> RecordingAudio::TakePlayed() { return std::exchange(played_, {}); }

// Matches a full path or its last part: "sfx/door" is found by "sfx/door" or "door", not by "sfx".
// The whole log is emptied even when nothing matches, so a second call sees only later plays.
bool RecordingAudio::ConsumePlayed(std::string_view clipOrName) {
  const bool found = !clipOrName.empty() && std::any_of(played_.begin(), played_.end(), [&](const Played& p) {
    const std::string_view clip = p.clip;
    const std::size_t slash = clip.find_last_of('/');
    const std::string_view last = slash == std::string_view::npos ? clip : clip.substr(slash + 1);
    return clip == clipOrName || last == clipOrName;
  });
  played_.clear();
  return found;
}

RecordingAudio::SourceState& RecordingAudio::SourceAt(int id) {
  const auto it = sources_.find(id);
  ENG_ASSERT(it != sources_.end(), "unknown sound source id");
  if (it != sources_.end()) {
    return it->second;
  }
  // Only reached when the assert handler returns; writes go nowhere.
  static SourceState scratch;
  // Reset on each call, so values written through one unknown id are not read back through the
  // next.
  scratch = SourceState{};
  return scratch;
}

const RecordingAudio::SourceState& RecordingAudio::SourceAt(int id) const {
  const auto it = sources_.find(id);
  ENG_ASSERT(it != sources_.end(), "unknown sound source id");
  static const SourceState kNone{};
  return it != sources_.end() ? it->second : kNone;
}

}  // namespace eng
