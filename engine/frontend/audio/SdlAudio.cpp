/*
 * Plays music, one-shot effects and per-source sounds through SDL_mixer, or hands each call to a
 * RecordingAudio when no device could be opened. The constructor settles which of the two applies,
 * and the public methods test the fallback first, so the mixer calls below that test run only with
 * an open device. Clips are decoded on first use and kept until Close. Effects share one fixed
 * channel, while each source holds a channel of its own from CreateSource to DestroySource. Volume
 * and mute are stored apart and combined whenever they are sent to the mixer.
 */
#include "engine/frontend/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <cmath>
#include <map>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Assert.h"
#include "engine/Log.h"

namespace eng {

namespace {

// The mixer is process-wide state; two owners would fight over channels and music.
std::atomic<bool> gInstanceAlive{false};

// Effects all play here, so a new effect cuts off the one before. Sources get channels from 1 up.
constexpr int kEffectChannel = 0;
constexpr int kInitialChannels = 8;

// Maps a volume of 0 to 1 onto the mixer's integer scale, rounding to nearest: with a maximum of
// 128, 0.8 gives 102.4 and so 102. Muting yields 0 without touching the stored volume, so unmuting
// brings the old level back.
int MixerVolume(float volume, bool muted) {
  return muted ? 0 : static_cast<int>(std::lround(volume * static_cast<float>(MIX_MAX_VOLUME)));
}

}  // namespace

struct SdlAudio::Impl {
  struct Source {
    int channel = -1;
    float volume = 1.0f;
    bool muted = false;
  };

  explicit Impl(SdlAudio& o) : owner(o) {}

  // Resolves clip paths and issues the once-only warnings; it owns this Impl and so outlives it.
  SdlAudio& owner;
  bool sdlAudioInit = false;
  bool mixerOpen = false;
  // Without a device every call lands here, so the game behaves the same, only silent.
  std::optional<RecordingAudio> fallback;

  // nullptr entries remember clips that failed, so each is decoded (and warned) once.
  std::unordered_map<std::string, Mix_Chunk*> chunks;
  std::unordered_map<std::string, Mix_Music*> musics;

  float musicVolume = 1.0f;
  bool musicMuted = false;
  float effectVolume = 1.0f;
  bool effectMuted = false;

  // Live sources by id. Ids count up from 1 and are not reused, though the channels behind them
  // are.
  std::map<int, Source> sources;
  int nextSourceId = 1;
  int allocatedChannels = 0;
  int nextFreshChannel = kEffectChannel + 1;
  std::vector<int> freeChannels;

  // Brings up SDL audio, then the decoder, then the device, setting a flag for each stage that
  // Close must undo. It returns early on failure with mixerOpen still false, which is what sends
  // the constructor to the fallback.
  void Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      log::Warn("sound: no audio ({}); playing silently", SDL_GetError());
      return;
    }
    sdlAudioInit = true;
    const int wanted = MIX_INIT_OGG;
    // Missing Ogg support is only a warning: the device can still open and play other formats.
    if ((Mix_Init(wanted) & wanted) != wanted) {
      log::Warn("sound: Ogg Vorbis decoding unavailable ({}); .ogg clips will not play", Mix_GetError());
    }
    // Stereo with a buffer of 2048 sample frames, about 46 ms at 44100 Hz; a smaller buffer would
    // react faster but risk dropouts.
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
      log::Warn("sound: cannot open the audio device ({}); playing silently", Mix_GetError());
      return;
    }
    mixerOpen = true;
    allocatedChannels = Mix_AllocateChannels(kInitialChannels);
    // Keeps any automatic channel choice off the effect player's channel.
    Mix_ReserveChannels(kEffectChannel + 1);
    Mix_Volume(kEffectChannel, MixerVolume(effectVolume, effectMuted));
    Mix_VolumeMusic(MixerVolume(musicVolume, musicMuted));
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    // The device may have opened with other settings than those requested, so the log reports the
    // actual ones.
    Mix_QuerySpec(&frequency, &format, &channels);
    log::Info("sound: device open, {} Hz, {} channel(s), driver {}", frequency, channels,
              SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?");
  }

  // Undoes whatever Open achieved, in reverse order. Each flag is cleared once its stage is
  // undone, so a second call does nothing; that happens when the constructor has already closed a
  // failed start and the destructor runs later.
  void Close() {
    if (mixerOpen) {
      // Playback stops before the clips are freed, and the clips are freed before the mixer that
      // decoded them closes.
      Mix_HaltChannel(-1);
      Mix_HaltMusic();
      for (auto& [path, chunk] : chunks) {
        if (chunk) Mix_FreeChunk(chunk);
      }
      for (auto& [path, music] : musics) {
        if (music) Mix_FreeMusic(music);
      }
      chunks.clear();
      musics.clear();
      Mix_CloseAudio();
      mixerOpen = false;
    }
    if (sdlAudioInit) {
      Mix_Quit();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      sdlAudioInit = false;
    }
  }

  // Returns the decoded clip, or nullptr for an empty path or one that failed. The cache keeps
  // ownership, so callers must not free the result, and one clip may sound on several channels at
  // once.
  Mix_Chunk* Chunk(const std::string& clipPath) {
    if (clipPath.empty()) return nullptr;
    if (const auto it = chunks.find(clipPath); it != chunks.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    if (const auto file = owner.ResolveClip(clipPath)) {
      chunk = Mix_LoadWAV(file->string().c_str());
      if (!chunk) {
        owner.WarnClipOnce(clipPath, fmt::format("cannot be decoded from {} ({})", file->string(), Mix_GetError()));
      }
    }
    chunks.emplace(clipPath, chunk);
    return chunk;
  }

  // Works as Chunk does, but for the mixer's separate music type: a path used both ways is loaded
  // once for each.
  Mix_Music* Music(const std::string& clipPath) {
    if (clipPath.empty()) return nullptr;
    if (const auto it = musics.find(clipPath); it != musics.end()) return it->second;
    Mix_Music* music = nullptr;
    if (const auto file = owner.ResolveClip(clipPath)) {
      music = Mix_LoadMUS(file->string().c_str());
      if (!music) {
        owner.WarnClipOnce(clipPath, fmt::format("cannot be decoded from {} ({})", file->string(), Mix_GetError()));
      }
    }
    musics.emplace(clipPath, music);
    return music;
  }

  void Play(int channel, const std::string& clipPath, bool loop) {
    // Halting before the lookup means that an empty or undecodable path leaves the channel silent
    // instead of letting the old clip run on.
    Mix_HaltChannel(channel);
    if (Mix_Chunk* chunk = Chunk(clipPath)) {
      // This argument counts extra repeats: 0 plays the clip once, -1 repeats it without end.
      if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        owner.WarnClipOnce(clipPath, fmt::format("failed to start ({})", Mix_GetError()));
      }
    }
  }

  // Prefers a channel given back by DestroySource, the latest first, and only then takes a fresh
  // one, so the channel count follows the largest number of sources alive together.
  int TakeChannel() {
    if (!freeChannels.empty()) {
      const int channel = freeChannels.back();
      freeChannels.pop_back();
      return channel;
    }
    const int channel = nextFreshChannel++;
    // With 8 channels allocated, the first seven sources take 1 to 7; an eighth alive at the same
    // time gets 8, which doubles the allocation to 16.
    if (channel >= allocatedChannels) {
      // Growing leaves the channels that are playing alone.
      allocatedChannels = Mix_AllocateChannels(allocatedChannels * 2);
    }
    return channel;
  }

  Source& SourceAt(int id) {
    const auto it = sources.find(id);
    ENG_ASSERT(it != sources.end(), "unknown sound source id");
    if (it != sources.end()) return it->second;
    // Only reached when the assert handler returns; a channel of -1 is never played.
    static Source scratch;
    // Reset on each use, so that settings written through one bad id do not show up under the
    // next.
    scratch = Source{};
    return scratch;
  }

  const Source& SourceAt(int id) const {
    const auto it = sources.find(id);
    ENG_ASSERT(it != sources.end(), "unknown sound source id");
    static const Source kNone{};
    return it != sources.end() ? it->second : kNone;
  }
};

SdlAudio::SdlAudio(std::filesystem::path contentRoot)
    : AudioBackend(std::move(contentRoot)), impl_(std::make_unique<Impl>(*this)) {
  ENG_ASSERT(!gInstanceAlive.exchange(true), "only one SdlAudio may exist at a time");
  impl_->Open();
  if (!impl_->mixerOpen) {
    // Releases the audio subsystem if it came up but the device did not.
    impl_->Close();
    // The parameter of the same name has been moved from by now and hides the accessor, hence the
    // explicit this.
    impl_->fallback.emplace(this->contentRoot());
  }
}

SdlAudio::~SdlAudio() {
  impl_->Close();
  gInstanceAlive = false;
}

bool SdlAudio::deviceOpen() const { return impl_->mixerOpen; }

void SdlAudio::PlayMusic(const std::string& clipPath, bool loop) {
  if (impl_->fallback) return impl_->fallback->PlayMusic(clipPath, loop);
  // The old piece stops even when the new path is empty or fails to load.
  Mix_HaltMusic();
  if (Mix_Music* music = impl_->Music(clipPath)) {
    // Unlike the channel call in Play, this argument counts whole plays, so a single play is 1 and
    // not 0.
    if (Mix_PlayMusic(music, loop ? -1 : 1) != 0) {
      WarnClipOnce(clipPath, fmt::format("failed to start ({})", Mix_GetError()));
      return;
    }
    // Some mixer versions reset the music volume when a piece starts.
    Mix_VolumeMusic(MixerVolume(impl_->musicVolume, impl_->musicMuted));
  }
}

void SdlAudio::StopMusic() {
  if (impl_->fallback) return impl_->fallback->StopMusic();
  Mix_HaltMusic();
}

bool SdlAudio::musicPlaying() const {
  if (impl_->fallback) return impl_->fallback->musicPlaying();
  return Mix_PlayingMusic() != 0;
}

void SdlAudio::SetMusicVolume(float volume) {
  if (impl_->fallback) return impl_->fallback->SetMusicVolume(volume);
  // The stored value changes even while muted, and is heard once the mute is lifted.
  impl_->musicVolume = ClampVolume(volume);
  Mix_VolumeMusic(MixerVolume(impl_->musicVolume, impl_->musicMuted));
}

void SdlAudio::SetMusicMute(bool mute) {
  if (impl_->fallback) return impl_->fallback->SetMusicMute(mute);
  impl_->musicMuted = mute;
  Mix_VolumeMusic(MixerVolume(impl_->musicVolume, impl_->musicMuted));
}

void SdlAudio::PlayEffect(const std::string& clipPath) {
  if (impl_->fallback) return impl_->fallback->PlayEffect(clipPath);
  impl_->Play(kEffectChannel, clipPath, false);
}

void SdlAudio::SetEffectVolume(float volume) {
  if (impl_->fallback) return impl_->fallback->SetEffectVolume(volume);
  impl_->effectVolume = ClampVolume(volume);
  Mix_Volume(kEffectChannel, MixerVolume(impl_->effectVolume, impl_->effectMuted));
}

void SdlAudio::SetEffectMute(bool mute) {
  if (impl_->fallback) return impl_->fallback->SetEffectMute(mute);
  impl_->effectMuted = mute;
  Mix_Volume(kEffectChannel, MixerVolume(impl_->effectVolume, impl_->effectMuted));
}

int SdlAudio::CreateSource() {
  if (impl_->fallback) return impl_->fallback->CreateSource();
  const int id = impl_->nextSourceId++;
  Impl::Source source;
  source.channel = impl_->TakeChannel();
  // A mixer channel keeps its volume between clips, so a reused one would otherwise start at the
  // level its previous source had set.
  Mix_Volume(source.channel, MixerVolume(source.volume, source.muted));
  impl_->sources.emplace(id, source);
  return id;
}

void SdlAudio::DestroySource(int id) {
  if (impl_->fallback) return impl_->fallback->DestroySource(id);
  const auto it = impl_->sources.find(id);
  ENG_ASSERT(it != impl_->sources.end(), "DestroySource: unknown sound source id");
  if (it == impl_->sources.end()) return;
  // Must come before the channel is given back, or the next source to take it would inherit a clip
  // still playing.
  Mix_HaltChannel(it->second.channel);
  impl_->freeChannels.push_back(it->second.channel);
  impl_->sources.erase(it);
}

void SdlAudio::PlaySource(int id, const std::string& clipPath, bool loop) {
  if (impl_->fallback) return impl_->fallback->PlaySource(id, clipPath, loop);
  const Impl::Source& source = impl_->SourceAt(id);
  if (source.channel < 0) return;
  impl_->Play(source.channel, clipPath, loop);
}

// Silences the source but keeps its id, channel and volume, so it can be played again.
void SdlAudio::StopSource(int id) {
  if (impl_->fallback) return impl_->fallback->StopSource(id);
  const Impl::Source& source = impl_->SourceAt(id);
  if (source.channel >= 0) Mix_HaltChannel(source.channel);
}

void SdlAudio::SetSourceVolume(int id, float volume) {
  if (impl_->fallback) return impl_->fallback->SetSourceVolume(id, volume);
  Impl::Source& source = impl_->SourceAt(id);
  source.volume = ClampVolume(volume);
  if (source.channel >= 0) Mix_Volume(source.channel, MixerVolume(source.volume, source.muted));
}

void SdlAudio::SetSourceMute(int id, bool mute) {
  if (impl_->fallback) return impl_->fallback->SetSourceMute(id, mute);
  Impl::Source& source = impl_->SourceAt(id);
  source.muted = mute;
  if (source.channel >= 0) Mix_Volume(source.channel, MixerVolume(source.volume, source.muted));
}

bool SdlAudio::sourcePlaying(int id) const {
  if (impl_->fallback) return impl_->fallback->sourcePlaying(id);
  // The unique_ptr does not pass on this method's constness, so as_const is needed to pick the
  // read-only lookup.
  const Impl::Source& source = std::as_const(*impl_).SourceAt(id);
  return source.channel >= 0 && Mix_Playing(source.channel) != 0;
}

}  // namespace eng
