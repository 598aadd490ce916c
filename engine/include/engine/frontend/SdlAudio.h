#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Audio.h"

namespace eng {

/// The desktop sound backend over SDL2_mixer. Music streams through Mix_Music; the effect
/// player owns one reserved mixer channel; each sound source owns a channel of its own
/// for its whole life (more channels are allocated as sources are created). Decoded
/// clips are cached by clip path until destruction. Opens the audio device itself
/// (SDL_INIT_AUDIO is reference-counted, so it coexists with a window); when the device
/// cannot be opened it warns once and behaves exactly like RecordingAudio, silently.
/// Only one instance may exist at a time, because the mixer is process-wide.
class SdlAudio final : public AudioBackend {
 public:
  explicit SdlAudio(std::filesystem::path contentRoot);
  ~SdlAudio() override;

  /// False when no audio device could be opened and every call goes to the silent fallback.
  bool deviceOpen() const;

  void PlayMusic(const std::string& clipPath, bool loop) override;
  void StopMusic() override;
  bool musicPlaying() const override;
  void SetMusicVolume(float volume) override;
  void SetMusicMute(bool mute) override;

  void PlayEffect(const std::string& clipPath) override;
  void SetEffectVolume(float volume) override;
  void SetEffectMute(bool mute) override;

  int CreateSource() override;
  void DestroySource(int id) override;
  void PlaySource(int id, const std::string& clipPath, bool loop) override;
  void StopSource(int id) override;
  void SetSourceVolume(int id, float volume) override;
  void SetSourceMute(int id, bool mute) override;
  bool sourcePlaying(int id) const override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
