/*
 * Drives SdlAudio on SDL's dummy driver, so no sound hardware is needed, and judges it by its
 * playing queries and by the warnings it sends to the engine log. The driver variable has to be
 * set, and the log listener added, before SdlAudio is constructed, because opening the device
 * happens there and may already warn. Locals are destroyed in reverse order, so the audio object
 * goes first and the environment is restored last.
 */
#include "engine/frontend/SdlAudio.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using eng::SdlAudio;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr const char* kTone = "Sound/test/tone";  // a 0.2 s WAV
constexpr const char* kBlip = "Sound/test/blip";  // a 0.2 s Ogg Vorbis

// The listener holds a pointer to this object, so it must be removed before the object dies, and
// the object must not be copied: a copy would remove the same id a second time.
class WarningLog {
 public:
  WarningLog()
      : id_(eng::log::AddListener([this](eng::log::Level level, std::string_view text) {
          if (level == eng::log::Level::Warning) lines.emplace_back(text);
        })) {}
  ~WarningLog() { eng::log::RemoveListener(id_); }
  WarningLog(const WarningLog&) = delete;
  WarningLog& operator=(const WarningLog&) = delete;

  std::vector<std::string> lines;

 private:
  // Declared after lines, so the vector already exists when the listener is registered.
  int id_;
};

// Sets SDL_AUDIODRIVER for the life of the object and puts the old value back, so the
// tests run the same from ctest (which sets "dummy") and by hand.
class AudioDriver {
 public:
  explicit AudioDriver(const char* name) {
    // The old value is copied before setenv runs, since setenv may invalidate the pointer getenv
    // returned.
    if (const char* old = std::getenv("SDL_AUDIODRIVER")) old_ = old;
    setenv("SDL_AUDIODRIVER", name, 1);
  }
  ~AudioDriver() {
    if (old_) {
      setenv("SDL_AUDIODRIVER", old_->c_str(), 1);
    } else {
      unsetenv("SDL_AUDIODRIVER");
    }
  }
  AudioDriver(const AudioDriver&) = delete;
  AudioDriver& operator=(const AudioDriver&) = delete;

 private:
  // Empty when the variable was not set at all, which is restored by unsetting it rather than by
  // writing an empty string.
  std::optional<std::string> old_;
};

class SdlAudioTest : public ::testing::Test {
 protected:
  // A fixture member outlives the locals of the test body, so the override covers the whole life
  // of each SdlAudio.
  AudioDriver driver_{"dummy"};
};

TEST_F(SdlAudioTest, OpensOnTheDummyDeviceAndPlaysMusicEffectAndSourcesFromContent) {
  WarningLog warnings;
  SdlAudio audio(OBS_CONTENT_DIR);
  // Playing state is reported even without a device, so the checks below would prove little if
  // this one did not stop the test.
  ASSERT_TRUE(audio.deviceOpen());

  audio.SetMusicVolume(0.5f);
  // Looping keeps the 0.2 s clip playing however slowly the test runs.
  audio.PlayMusic(kTone, true);
  EXPECT_TRUE(audio.musicPlaying());
  audio.SetMusicMute(true);
  EXPECT_TRUE(audio.musicPlaying()) << "muting silences the music without stopping it";
  audio.PlayMusic(kBlip, true);  // replacing the music, and Ogg as music
  EXPECT_TRUE(audio.musicPlaying());
  audio.StopMusic();
  EXPECT_FALSE(audio.musicPlaying());

  const int source = audio.CreateSource();
  audio.SetSourceVolume(source, 0.3f);
  audio.PlaySource(source, kTone, true);
  EXPECT_TRUE(audio.sourcePlaying(source));

  audio.SetEffectVolume(0.8f);
  audio.PlayEffect(kBlip);
  audio.PlayEffect(kTone);
  audio.SetEffectMute(true);
  // An empty clip silences the effect player; a source sharing its channel would stop too.
  audio.PlayEffect("");
  EXPECT_TRUE(audio.sourcePlaying(source)) << "effects have a channel of their own";

  audio.StopSource(source);
  EXPECT_FALSE(audio.sourcePlaying(source));
  audio.DestroySource(source);
  EXPECT_THAT(warnings.lines, IsEmpty());
}

TEST_F(SdlAudioTest, EverySourceKeepsItsOwnChannelBeyondTheFirstFew) {
  SdlAudio audio(OBS_CONTENT_DIR);
  ASSERT_TRUE(audio.deviceOpen());
  std::vector<int> sources;
  // All twenty loop, so a source found silent below lost its channel and did not simply reach its
  // end.
  for (int i = 0; i < 20; ++i) {
    sources.push_back(audio.CreateSource());
    audio.PlaySource(sources.back(), kTone, true);
  }
  audio.PlayEffect("");
  for (int id : sources) {
    EXPECT_TRUE(audio.sourcePlaying(id)) << "source " << id;
  }

  // A destroyed source's channel goes to the next source, which starts silent.
  audio.DestroySource(sources[3]);
  const int reused = audio.CreateSource();
  EXPECT_FALSE(audio.sourcePlaying(reused));
  audio.PlaySource(reused, kBlip, true);
  EXPECT_TRUE(audio.sourcePlaying(reused));
  // The neighbour of the destroyed source must not be disturbed by the reuse.
  EXPECT_TRUE(audio.sourcePlaying(sources[4]));
}

TEST_F(SdlAudioTest, MissingClipIsWarnedOnceAndPlaysNothing) {
  WarningLog warnings;
  SdlAudio audio(OBS_CONTENT_DIR);
  ASSERT_TRUE(audio.deviceOpen());

  audio.PlayMusic(kTone, true);
  audio.PlayMusic("Sound/test/not_there", true);
  EXPECT_FALSE(audio.musicPlaying()) << "the old music stops even though the new one is missing";
  // The same missing name goes through music, effect and source, yet one warning is expected in
  // total: it is counted per clip, not per player.
  audio.PlayEffect("Sound/test/not_there");
  const int source = audio.CreateSource();
  audio.PlaySource(source, "Sound/test/not_there", true);
  EXPECT_FALSE(audio.sourcePlaying(source));

  ASSERT_EQ(warnings.lines.size(), 1u);
  EXPECT_THAT(warnings.lines[0], HasSubstr("Sound/test/not_there"));
}

TEST_F(SdlAudioTest, UndecodableClipIsWarnedOnceNamingTheFileAndPlaysNothing) {
  const fs::path root = testsupport::MakeTempDir("obs_sdl_audio_undecodable_");
  fs::create_directories(root / "Sound");
  // The temporary stream closes at the end of this statement, so the text is on disk before
  // SdlAudio looks for it.
  std::ofstream(root / "Sound/broken.wav") << "this is not a wave file";
  {
    // The inner block ends the audio object before its content directory is deleted.
    WarningLog warnings;
    SdlAudio audio(root);
    ASSERT_TRUE(audio.deviceOpen());
    const int source = audio.CreateSource();
    audio.PlaySource(source, "Sound/broken", true);
    audio.PlaySource(source, "Sound/broken", true);
    EXPECT_FALSE(audio.sourcePlaying(source));
    audio.PlayEffect("Sound/broken");
    audio.PlayMusic("Sound/broken", true);
    EXPECT_FALSE(audio.musicPlaying());

    ASSERT_EQ(warnings.lines.size(), 1u);
    EXPECT_THAT(warnings.lines[0], HasSubstr("Sound/broken"));
    // Callers ask for the clip without an extension, so this only matches if the warning names the
    // file itself.
    EXPECT_THAT(warnings.lines[0], HasSubstr("broken.wav"));
  }
  fs::remove_all(root);
}

TEST(SdlAudioWithoutDevice, WarnsAndCarriesOnLikeTheNullBackend) {
  AudioDriver driver("no_such_driver");
  WarningLog warnings;
  SdlAudio audio(OBS_CONTENT_DIR);
  EXPECT_FALSE(audio.deviceOpen());
  ASSERT_FALSE(warnings.lines.empty());
  // Nothing but the constructor has run yet, so the first warning comes from opening the device.
  EXPECT_THAT(warnings.lines[0], HasSubstr("silently"));

  audio.PlayMusic(kTone, true);
  EXPECT_TRUE(audio.musicPlaying());
  audio.StopMusic();
  EXPECT_FALSE(audio.musicPlaying());
  const int source = audio.CreateSource();
  audio.PlaySource(source, kTone, false);
  EXPECT_TRUE(audio.sourcePlaying(source));
  audio.PlayEffect(kTone);
  audio.DestroySource(source);
}

TEST(SdlAudioInstances, OnlyOneMayLiveAtATime) {
  AudioDriver driver("dummy");
  SdlAudio first(OBS_CONTENT_DIR);
  EXPECT_THROW(SdlAudio second(OBS_CONTENT_DIR), std::logic_error);
}

}  // namespace
