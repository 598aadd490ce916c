/*
 * Checks the recording audio backend, which keeps a list of the clips it was asked to play so that
 * tests can read them back. The plain tests give it no content root and clip names are taken as
 * they come; the later ones pass a folder from ContentDir, and a name must then lead to a file
 * under it. TakePlayed and ConsumePlayed empty the same list, so a check covers only the plays
 * since the one before. WarningLog has to exist before the plays whose warnings it counts.
 */
#include "engine/Audio.h"

#include <filesystem>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using eng::RecordingAudio;
using Played = RecordingAudio::Played;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Collects every warning written while it lives.
class WarningLog {
 public:
  // The log hands over a view of the text, and emplace_back copies it into a string that outlives
  // the call. lines is declared above id_, so the vector exists before the listener can write to
  // it.
  WarningLog()
      : id_(eng::log::AddListener([this](eng::log::Level level, std::string_view text) {
          if (level == eng::log::Level::Warning) lines.emplace_back(text);
        })) {}
  ~WarningLog() { eng::log::RemoveListener(id_); }
  // The listener holds this and the destructor removes one id, so a copy would collect nothing
  // itself and remove the same id a second time.
  WarningLog(const WarningLog&) = delete;
  WarningLog& operator=(const WarningLog&) = delete;

  std::vector<std::string> lines;

 private:
  int id_;
};

// A content folder of its own per test, holding empty stand-ins for clips: the recording
// backend only checks that a file exists.
class ContentDir {
 public:
  // The folder name comes from the running test, and current_test_info() is null outside one, so
  // construct this inside a test body.
  ContentDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root_ = testsupport::MakeTempDir("obs_audio_" + std::string(info->test_suite_name()) + "_" + info->name() + "_");
  }
  ~ContentDir() {
    // The error_code overload keeps a failed removal from throwing, which inside a destructor
    // would end the whole test program.
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  ContentDir(const ContentDir&) = delete;
  ContentDir& operator=(const ContentDir&) = delete;

  // Makes the parent folders first, since an ofstream does not create them. The stream is a
  // temporary, so the file is written and closed before Add returns.
  void Add(const std::string& relPath) {
    fs::create_directories((root_ / relPath).parent_path());
    std::ofstream(root_ / relPath) << "x";
  }
  const fs::path& root() const { return root_; }

 private:
  fs::path root_;
};

TEST(RecordingAudio, RecordsEveryKindOfPlayInOrderAndTakeClears) {
  RecordingAudio audio;
  const int source = audio.CreateSource();
  audio.PlayMusic("Sound/bgm_room", true);
  audio.PlayEffect("Sound/se_tap");
  audio.PlaySource(source, "Sound/se_unlock", false);
  audio.PlayEffect("Sound/se_tap");

  EXPECT_THAT(audio.TakePlayed(), ElementsAre(Played{Played::Music, "Sound/bgm_room"},
                                              Played{Played::Effect, "Sound/se_tap"},
                                              Played{Played::Source, "Sound/se_unlock"},
                                              Played{Played::Effect, "Sound/se_tap"}));
  EXPECT_THAT(audio.TakePlayed(), IsEmpty());
}

// A name matches when it equals the whole recorded path or the part after its last slash. For
// Sound/se_tap those are Sound/se_tap and se_tap, so Sound, tap and Other/se_tap all miss.
TEST(RecordingAudio, ConsumePlayedMatchesFullPathOrLastSegmentAndClearsAtEveryCheck) {
  struct Case {
    const char* played;
    const char* asked;
    bool found;
  };
  const Case cases[] = {
      {"Sound/se_tap", "Sound/se_tap", true},
      {"Sound/se_tap", "se_tap", true},
      {"se_tap", "se_tap", true},
      {"Sound/se_tap", "Sound", false},      // a folder is not a clip
      {"Sound/se_tap", "se_ta", false},      // no prefix matching
      {"Sound/se_tap", "tap", false},        // no suffix matching
      {"Sound/se_tap", "Other/se_tap", false},
      {"Sound/se_tap", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.played) + " asked as '" + c.asked + "'");
    RecordingAudio audio;
    audio.PlayEffect(c.played);
    EXPECT_EQ(audio.ConsumePlayed(c.asked), c.found);
    // Whatever the answer, the check used up what had played.
    EXPECT_FALSE(audio.ConsumePlayed(c.played));
  }
}

TEST(RecordingAudio, ConsumePlayedSeesAnythingSinceTheLastCheckNotOnlyTheLatest) {
  RecordingAudio audio;
  audio.PlayEffect("Sound/se_tap");
  audio.PlayEffect("Sound/se_lock");
  EXPECT_TRUE(audio.ConsumePlayed("se_tap"));
  audio.PlayEffect("Sound/se_lock");
  // The first check emptied the list of both plays, not just the se_tap it matched, so only the
  // second se_lock is left to search.
  EXPECT_FALSE(audio.ConsumePlayed("se_tap"));
}

// currentEffect() is a single slot that the next PlayEffect overwrites, while the recorded list
// keeps the clips that were cut short.
TEST(RecordingAudio, NewEffectCutsThePreviousOne) {
  RecordingAudio audio;
  EXPECT_EQ(audio.currentEffect(), "");
  audio.PlayEffect("Sound/se_tap");
  audio.PlayEffect("Sound/se_lock");
  EXPECT_EQ(audio.currentEffect(), "Sound/se_lock");
  // An empty clip plays nothing but still takes over the effect player.
  audio.PlayEffect("");
  EXPECT_EQ(audio.currentEffect(), "");
  EXPECT_THAT(audio.TakePlayed(), ElementsAre(Played{Played::Effect, "Sound/se_tap"},
                                              Played{Played::Effect, "Sound/se_lock"}));
}

TEST(RecordingAudio, MusicPlaysUntilStoppedAndMutingDoesNotStopIt) {
  RecordingAudio audio;
  EXPECT_FALSE(audio.musicPlaying());
  audio.PlayMusic("Sound/bgm_room", true);
  EXPECT_TRUE(audio.musicPlaying());
  EXPECT_TRUE(audio.musicLooping());
  audio.SetMusicMute(true);
  EXPECT_TRUE(audio.musicPlaying());
  audio.StopMusic();
  EXPECT_FALSE(audio.musicPlaying());
  EXPECT_EQ(audio.currentMusic(), "");
  audio.StopMusic();  // stopping twice is harmless
  EXPECT_FALSE(audio.musicPlaying());
}

TEST(RecordingAudio, VolumesAndMutesAreKeptApartAndClamped) {
  RecordingAudio audio;
  // Two sources: a gets the volume change and b the mute, so a setting that leaked from one to the
  // other would show.
  const int a = audio.CreateSource();
  const int b = audio.CreateSource();
  EXPECT_FLOAT_EQ(audio.musicVolume(), 1.0f);
  EXPECT_FLOAT_EQ(audio.effectVolume(), 1.0f);
  EXPECT_FLOAT_EQ(audio.sourceVolume(a), 1.0f);

  audio.SetMusicVolume(0.25f);
  audio.SetEffectVolume(0.5f);
  audio.SetSourceVolume(a, 0.75f);
  audio.SetMusicMute(true);
  audio.SetSourceMute(b, true);

  EXPECT_FLOAT_EQ(audio.musicVolume(), 0.25f);  // muting keeps the volume to come back to
  EXPECT_TRUE(audio.musicMuted());
  EXPECT_FLOAT_EQ(audio.effectVolume(), 0.5f);
  EXPECT_FALSE(audio.effectMuted());
  EXPECT_FLOAT_EQ(audio.sourceVolume(a), 0.75f);
  EXPECT_FALSE(audio.sourceMuted(a));
  EXPECT_FLOAT_EQ(audio.sourceVolume(b), 1.0f);
  EXPECT_TRUE(audio.sourceMuted(b));

  audio.SetMusicMute(false);
  EXPECT_FALSE(audio.musicMuted());
  EXPECT_FLOAT_EQ(audio.musicVolume(), 0.25f);

  struct Case {
    float given;
    float kept;
  };
  // Out-of-range values land on the nearer end and NaN becomes full volume. Ordered comparisons
  // with NaN are false, so a plain clamp would let it through. Its row follows the 0.0 one: a
  // setter that merely ignored NaN would leave 0 and fail here.
  const Case cases[] = {{-0.5f, 0.0f}, {1.5f, 1.0f}, {0.0f, 0.0f}, {std::numeric_limits<float>::quiet_NaN(), 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.given);
    audio.SetEffectVolume(c.given);
    EXPECT_FLOAT_EQ(audio.effectVolume(), c.kept);
  }
}

TEST(RecordingAudio, SourcesPlayOnTheirOwnAndIdsAreNeverReused) {
  RecordingAudio audio;
  const int a = audio.CreateSource();
  const int b = audio.CreateSource();
  EXPECT_GT(a, 0);
  EXPECT_NE(a, b);
  EXPECT_FALSE(audio.sourcePlaying(a));

  audio.PlaySource(a, "Sound/se_unlock", false);
  audio.PlaySource(b, "Sound/se_pickup", true);
  EXPECT_TRUE(audio.sourcePlaying(a));
  EXPECT_EQ(audio.sourceClip(b), "Sound/se_pickup");
  audio.StopSource(a);
  EXPECT_FALSE(audio.sourcePlaying(a));
  EXPECT_TRUE(audio.sourcePlaying(b));

  audio.DestroySource(a);
  EXPECT_NE(audio.CreateSource(), a);
}

TEST(RecordingAudio, UnknownSourceIdIsAProgrammerError) {
  RecordingAudio audio;
  const int id = audio.CreateSource();
  audio.DestroySource(id);
  // The test main turns failed asserts into exceptions.
  EXPECT_THROW(audio.DestroySource(id), std::logic_error);
  EXPECT_THROW(audio.PlaySource(id, "Sound/se_tap", false), std::logic_error);
  EXPECT_THROW((void)audio.sourcePlaying(id), std::logic_error);
}

TEST(RecordingAudio, RecordingIsCappedSoASilentSessionCannotGrowForever) {
  RecordingAudio audio;
  // Two plays over the cap push out the two oldest. With a cap of 3 the clips would be 0 to 4 and
  // the list would hold 2, 3 and 4, so the front is se_2 and the back is cap + 1.
  for (std::size_t i = 0; i < RecordingAudio::kMaxPlayed + 2; ++i) {
    audio.PlayEffect("Sound/se_" + std::to_string(i));
  }
  const auto played = audio.TakePlayed();
  ASSERT_EQ(played.size(), RecordingAudio::kMaxPlayed);
  EXPECT_EQ(played.front().clip, "Sound/se_2");  // the oldest went first
  EXPECT_EQ(played.back().clip, "Sound/se_" + std::to_string(RecordingAudio::kMaxPlayed + 1));
}

TEST(RecordingAudio, WithAContentRootClipsResolveToOggOrWavOrAsNamed) {
  ContentDir dir;
  dir.Add("Sound/se_ogg.ogg");
  dir.Add("Sound/se_wav.wav");
  dir.Add("Sound/se_named.wav");
  RecordingAudio audio(dir.root());
  WarningLog warnings;

  // The first two names find their file by an added .ogg or .wav; the third already carries its
  // extension. currentEffect() gives back the name as asked, not the file it led to.
  for (const char* clip : {"Sound/se_ogg", "Sound/se_wav", "Sound/se_named.wav"}) {
    SCOPED_TRACE(clip);
    audio.PlayEffect(clip);
    EXPECT_EQ(audio.currentEffect(), clip);
  }
  EXPECT_THAT(warnings.lines, IsEmpty());
}

// Four requests fail but only two names are missing: bgm_gone once, se_gone twice as an effect and
// once through a source. One warning per name, shared between effects and sources, makes two
// lines.
TEST(RecordingAudio, MissingClipIsWarnedOnceNamingItAndPlaysNothing) {
  ContentDir dir;
  dir.Add("Sound/bgm_room.ogg");
  RecordingAudio audio(dir.root());
  WarningLog warnings;

  audio.PlayMusic("Sound/bgm_room", true);
  audio.PlayMusic("Sound/bgm_gone", true);
  EXPECT_FALSE(audio.musicPlaying()) << "the old music stops even though the new one is missing";
  audio.PlayEffect("Sound/se_gone");
  audio.PlayEffect("Sound/se_gone");
  const int source = audio.CreateSource();
  audio.PlaySource(source, "Sound/se_gone", false);
  EXPECT_FALSE(audio.sourcePlaying(source));

  EXPECT_THAT(audio.TakePlayed(), ElementsAre(Played{Played::Music, "Sound/bgm_room"}));
  ASSERT_EQ(warnings.lines.size(), 2u);
  EXPECT_THAT(warnings.lines[0], HasSubstr("Sound/bgm_gone"));
  EXPECT_THAT(warnings.lines[1], HasSubstr("Sound/se_gone"));
}

TEST(RecordingAudio, ClipOutsideTheContentFolderIsRefused) {
  ContentDir dir;
  dir.Add("inside.wav");
  // A real file one level up from the audio folder must still not be reachable through "..".
  const fs::path outside = dir.root() / "outside_clip.wav";
  std::ofstream(outside) << "x";
  RecordingAudio audio(dir.root() / "Sound");
  fs::create_directories(dir.root() / "Sound");
  WarningLog warnings;

  // With .wav added, ../inside names the inside.wav made above, so the refusal is due to where it
  // lies and not to a missing file.
  audio.PlayEffect("../inside");
  // Joining an absolute path onto an fs::path drops the left side, so putting the root in front
  // would not be enough to keep such a name in.
  audio.PlayEffect(outside.string());
  EXPECT_THAT(audio.TakePlayed(), IsEmpty());
  EXPECT_EQ(warnings.lines.size(), 2u);
  fs::remove(outside);
}

TEST(RecordingAudio, EmptyClipPlaysNothingWithoutAWarning) {
  ContentDir dir;
  RecordingAudio audio(dir.root());
  WarningLog warnings;
  audio.PlayMusic("", true);
  audio.PlayEffect("");
  EXPECT_FALSE(audio.musicPlaying());
  EXPECT_THAT(audio.TakePlayed(), IsEmpty());
  EXPECT_THAT(warnings.lines, IsEmpty());
}

}  // namespace
