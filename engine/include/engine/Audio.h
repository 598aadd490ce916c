#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace eng {

/// The game's sound: one music player, one effect player and any number of sound
/// sources (one per object that owns a clip). Clip paths are content resource paths
/// without extension ("Sound/se_tap"); the backend looks for "<root>/<path>.ogg", then
/// "<root>/<path>.wav" (a path that already ends in .ogg or .wav is tried as given
/// first). A missing, undecodable or out-of-root clip is warned once per path and plays
/// nothing; an empty path plays nothing without a warning. Volumes are 0..1 (default 1,
/// values outside are clamped); mute is separate from volume, so unmuting restores it.
/// A muted player still counts as playing. Main thread only.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  AudioBackend(const AudioBackend&) = delete;
  AudioBackend& operator=(const AudioBackend&) = delete;

  /// Replaces the music (the old one stops even if the new clip is missing) and starts
  /// it from the beginning; `loop` repeats it until StopMusic.
  virtual void PlayMusic(const std::string& clipPath, bool loop) = 0;
  /// Stops the music; harmless when none plays.
  virtual void StopMusic() = 0;
  /// True from PlayMusic of a usable clip until StopMusic (or the end of a non-looping clip).
  virtual bool musicPlaying() const = 0;
  /// Music volume 0..1, default 1.
  virtual void SetMusicVolume(float volume) = 0;
  /// Silences the music without stopping it; default unmuted.
  virtual void SetMusicMute(bool mute) = 0;

  /// Plays a short clip once on the single effect player: a new effect cuts off the one
  /// still playing (also when the new clip is missing), so effects never overlap.
  virtual void PlayEffect(const std::string& clipPath) = 0;
  /// Effect volume 0..1, default 1.
  virtual void SetEffectVolume(float volume) = 0;
  /// Silences the effect player; default unmuted.
  virtual void SetEffectMute(bool mute) = 0;

  /// A new sound source with volume 1, unmuted, silent. Ids are positive and never reused.
  virtual int CreateSource() = 0;
  /// Stops and forgets a source. Using an unknown or destroyed id asserts.
  virtual void DestroySource(int id) = 0;
  /// Replaces what the source plays (the old clip stops even if the new one is missing).
  virtual void PlaySource(int id, const std::string& clipPath, bool loop) = 0;
  /// Stops the source; harmless when it is silent.
  virtual void StopSource(int id) = 0;
  /// Source volume 0..1, default 1. Independent of the effect volume.
  virtual void SetSourceVolume(int id, float volume) = 0;
  /// Silences one source; default unmuted.
  virtual void SetSourceMute(int id, bool mute) = 0;
  /// True from PlaySource of a usable clip until StopSource (or the end of a non-looping clip).
  virtual bool sourcePlaying(int id) const = 0;

  /// The folder clip paths are resolved against (empty means the working directory).
  const std::filesystem::path& contentRoot() const { return contentRoot_; }

 protected:
  explicit AudioBackend(std::filesystem::path contentRoot);

  /// The file a clip path names, or nullopt (warned once per path) when there is none.
  std::optional<std::filesystem::path> ResolveClip(const std::string& clipPath);
  /// Logs "sound: clip "<path>" <reason>" the first time only for each clip path.
  void WarnClipOnce(const std::string& clipPath, std::string_view reason);
  /// Clamps to 0..1; NaN becomes 1 with a warning (it can only come from bad data).
  static float ClampVolume(float volume);

 private:
  std::filesystem::path contentRoot_;
  std::unordered_set<std::string> warned_;
};

/// The null backend for headless runs and tests: makes no sound, records every play in
/// order and keeps volumes and mutes for inspection. With an empty content root every
/// non-empty clip counts as present and the disk is never touched; with a root, clips
/// are resolved (existence only, not decoded) and a missing one is warned and not
/// recorded, as the real backend would play nothing. Nothing ends by itself: music and
/// sources play until stopped, the current effect until the next one.
class RecordingAudio final : public AudioBackend {
 public:
  /// One recorded play request of a usable clip.
  struct Played {
    enum Kind { Music, Effect, Source };
    Kind kind;
    std::string clip;  ///< the clip path exactly as requested
    bool operator==(const Played&) const = default;
  };

  /// Oldest entries are dropped beyond this many unread plays, so a long silent session
  /// (SdlAudio without a device falls back to this class) cannot grow without bound.
  static constexpr std::size_t kMaxPlayed = 4096;

  explicit RecordingAudio(std::filesystem::path contentRoot = {});

  void PlayMusic(const std::string& clipPath, bool loop) override;
  void StopMusic() override;
  bool musicPlaying() const override { return !music_.empty(); }
  void SetMusicVolume(float volume) override { musicVolume_ = ClampVolume(volume); }
  void SetMusicMute(bool mute) override { musicMuted_ = mute; }

  void PlayEffect(const std::string& clipPath) override;
  void SetEffectVolume(float volume) override { effectVolume_ = ClampVolume(volume); }
  void SetEffectMute(bool mute) override { effectMuted_ = mute; }

  int CreateSource() override;
  void DestroySource(int id) override;
  void PlaySource(int id, const std::string& clipPath, bool loop) override;
  void StopSource(int id) override;
  void SetSourceVolume(int id, float volume) override;
  void SetSourceMute(int id, bool mute) override;
  bool sourcePlaying(int id) const override;

  /// Everything played since the last TakePlayed or ConsumePlayed, oldest first; clears it.
  std::vector<Played> TakePlayed();
  /// A check of the headless runner: true when anything played since the last check has
  /// the clip path `clipOrName` or ends in the path segment `clipOrName` ("se_tap" matches
  /// "Sound/se_tap"). Clears the record whatever the answer.
  bool ConsumePlayed(std::string_view clipOrName);

  /// Clip path of the music, empty when stopped.
  const std::string& currentMusic() const { return music_; }
  /// Whether the current music was started looping.
  bool musicLooping() const { return musicLoop_; }
  /// Clip path of the last effect played, empty before the first (or after a missing one).
  const std::string& currentEffect() const { return effect_; }
  float musicVolume() const { return musicVolume_; }
  bool musicMuted() const { return musicMuted_; }
  float effectVolume() const { return effectVolume_; }
  bool effectMuted() const { return effectMuted_; }
  /// Clip path the source plays, empty when silent.
  const std::string& sourceClip(int id) const;
  float sourceVolume(int id) const;
  bool sourceMuted(int id) const;

 private:
  struct SourceState {
    std::string clip;
    float volume = 1.0f;
    bool muted = false;
  };

  bool Usable(const std::string& clipPath);
  void Record(Played::Kind kind, const std::string& clipPath);
  SourceState& SourceAt(int id);
  const SourceState& SourceAt(int id) const;

  std::vector<Played> played_;
  std::string music_;
  bool musicLoop_ = false;
  std::string effect_;
  float musicVolume_ = 1.0f;
  bool musicMuted_ = false;
  float effectVolume_ = 1.0f;
  bool effectMuted_ = false;
  std::map<int, SourceState> sources_;
  int nextSourceId_ = 1;
};

}  // namespace eng
