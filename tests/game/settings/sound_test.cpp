// The mixer's effects and settings, the sound switch and the volume board.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/SaveStore.h"
#include "engine/Ui.h"
#include "game/core/Const.h"
#include "game/settings/MusicButton.h"
#include "game/settings/SoundBoard.h"
#include "tests/game/settings/settings_fixture.h"

namespace settingstest {
namespace {

using AC = game::ApplicationController;
using game::Const;
using Played = eng::RecordingAudio::Played;

TEST(Sound, EveryNamedEffectPlaysItsOwnClipAndCutsTheOneBefore) {
  SettingsWorld w;
  std::set<std::string> clips;
  int effects = 0;
// Expanded once for each pair of message and clip field. TakePlayed also empties the record, so
// each effect starts from nothing, and the ASSERT has to come before the lines that read
// played[0]. The set of clips catches two effects that use the same file.
#define OBS_CHECK_EFFECT(Message, Field)                                                \
  {                                                                                     \
    ++effects;                                                                          \
    w.Send(&w.mixer->object(), #Message);                                               \
    const auto played = w.audio.TakePlayed();                                           \
    ASSERT_EQ(played.size(), 1u) << #Message << " played no clip (missing file?)";      \
    EXPECT_EQ(played[0].kind, Played::Effect) << #Message;                              \
    EXPECT_EQ(played[0].clip, w.mixer->Field.path) << #Message;                         \
    EXPECT_TRUE(clips.insert(played[0].clip).second) << #Message << " shares its clip"; \
  }
  // An effect added to the list is checked here without further code, but the expected count below
  // has to be raised with it.
  OBS_NAMED_EFFECTS(OBS_CHECK_EFFECT)
#undef OBS_CHECK_EFFECT
  EXPECT_EQ(effects, 34);  // the 33 of the room and boards, and the note board's shutter
  // Two in the same frame: one player, so only the second is left sounding.
  w.Send(&w.mixer->object(), "PlayTapSound");
  w.Send(&w.mixer->object(), "PlayLockKeySound");
  EXPECT_EQ(w.audio.currentEffect(), w.mixer->m_LockKeySound.path);
  // An empty clip plays nothing and leaves the current effect alone.
  w.mixer->m_SwitchSound.path.clear();
  w.Send(&w.mixer->object(), "PlaySwitchSound");
  EXPECT_EQ(w.audio.currentEffect(), w.mixer->m_LockKeySound.path);
}

TEST(Sound, InitAppliesTheStoredSettingsWithoutStartingTheMusic) {
  SettingsWorld w;
  AC::soundOn = Const::Sound::SOUND_OFF;
  AC::musicVolume = 0.25f;
  AC::effectVolume = 0.5f;
  // The message carries no values: the mixer takes them from the static settings, so these have to
  // be set first. Both volumes reach the players even though sound is off and they are muted.
  w.Send(&w.mixer->object(), "InitSoundVolume");
  EXPECT_TRUE(w.audio.musicMuted());
  EXPECT_TRUE(w.audio.effectMuted());
  EXPECT_FLOAT_EQ(w.audio.musicVolume(), 0.25f);
  EXPECT_FLOAT_EQ(w.audio.effectVolume(), 0.5f);
  EXPECT_FALSE(w.audio.musicPlaying());
  AC::soundOn = Const::Sound::SOUND_ON;
  // Turning sound on this way lifts both mutes but leaves the music stopped, unlike a tap on the
  // music button, which starts it.
  w.Send(&w.mixer->object(), "InitSoundVolume");
  EXPECT_FALSE(w.audio.musicMuted());
  EXPECT_FALSE(w.audio.effectMuted());
  EXPECT_FALSE(w.audio.musicPlaying());
}

TEST(Sound, TheSwitchMutesStopsAndOnUnmuteRestartsTheMusicFromItsStart) {
  SettingsWorld w;
  AC::soundOn = Const::Sound::SOUND_ON;
  eng::Object* board = w.Open("Board/SoundBoard");
  auto* button = board->Find("MusicButton")->GetComponent<game::MusicButton>();
  EXPECT_TRUE(board->Find("MusicButton/On")->activeSelf());
  EXPECT_FALSE(board->Find("MusicButton/Off")->activeSelf());
  // The music has to be playing first, or the check that the switch stops it would prove nothing.
  w.Send(&w.music->object(), "PlayMusic");
  // Throws away the record of that start, so the list read after the second tap can hold only what
  // the two taps caused.
  w.audio.TakePlayed();

  button->OnMusicButton();
  EXPECT_EQ(AC::soundOn, Const::Sound::SOUND_OFF);
  EXPECT_EQ(w.store->GetInt("SoundOn", -1), Const::Sound::SOUND_OFF);
  EXPECT_TRUE(w.audio.musicMuted() && w.audio.effectMuted());
  EXPECT_FALSE(w.audio.musicPlaying());
  EXPECT_TRUE(board->Find("MusicButton/Off")->activeSelf());
  EXPECT_FALSE(board->Find("MusicButton/On")->activeSelf());

  // There is no wait between the taps: unlike the close button, this one takes a second tap at
  // once.
  button->OnMusicButton();
  EXPECT_EQ(AC::soundOn, Const::Sound::SOUND_ON);
  EXPECT_EQ(w.store->GetInt("SoundOn", -1), Const::Sound::SOUND_ON);
  EXPECT_FALSE(w.audio.musicMuted() || w.audio.effectMuted());
  // The whole list is compared, so the music must have started exactly once and neither tap may
  // have played an effect.
  EXPECT_EQ(w.audio.TakePlayed(), (std::vector<Played>{{Played::Music, "Sound/Music/bgm_room"}}));
  EXPECT_TRUE(board->Find("MusicButton/On")->activeSelf());
}

TEST(Sound, SlidersChangeThePlayersAtOnceAndTheStoreOnlyOnClose) {
  SettingsWorld w;
  AC::soundOn = Const::Sound::SOUND_OFF;
  AC::musicVolume = 0.8f;
  AC::effectVolume = 0.6f;
  // The store gets the same values as the static settings, so that a later 0.8 in the store means
  // that the slider has not written to it yet.
  w.store->SetFloat("MusicVolume", 0.8f);
  w.store->SetFloat("EffectVolume", 0.6f);
  w.Send(&w.mixer->object(), "MuteSoundVolume");
  eng::Object* board = w.Open("Board/SoundBoard");
  auto* musicSlider = board->Find("MusicSlider")->GetComponent<eng::Slider>();
  auto* effectSlider = board->Find("EffectSlider")->GetComponent<eng::Slider>();
  EXPECT_FLOAT_EQ(musicSlider->m_Value, 0.8f);
  EXPECT_FLOAT_EQ(effectSlider->m_Value, 0.6f);
  // The knob shows the value: 0.8 of a 440-wide slider is 132 right of its centre.
  EXPECT_NEAR(board->Find("MusicSlider/Handle")->localPosition().x, 132, 0.01);

  // With sound off the sliders still move the volumes, silently.
  musicSlider->SetFromFraction(0.3f);
  effectSlider->SetFromFraction(0.1f);
  EXPECT_FLOAT_EQ(AC::musicVolume, 0.3f);
  EXPECT_FLOAT_EQ(w.audio.musicVolume(), 0.3f);
  EXPECT_FLOAT_EQ(w.audio.effectVolume(), 0.1f);
  // The handle is placed from the centre: (0.3 - 0.5) * 440 = -88, to the left of it.
  EXPECT_NEAR(board->Find("MusicSlider/Handle")->localPosition().x, -88, 0.01);
  EXPECT_TRUE(w.audio.TakePlayed().empty());
  EXPECT_FLOAT_EQ(w.store->GetFloat("MusicVolume"), 0.8f) << "written before the board closed";

  // Switching sound on plays the music at the new volume.
  board->Find("MusicButton")->GetComponent<game::MusicButton>()->OnMusicButton();
  // The volume set while sound was off is kept, so switching on needs no further move of the
  // slider.
  EXPECT_TRUE(w.audio.musicPlaying());
  EXPECT_FLOAT_EQ(w.audio.musicVolume(), 0.3f);

  auto* sb = board->GetComponent<game::SoundBoard>();
  sb->OnCloseButton();
  sb->OnCloseButton();  // busy: one close
  EXPECT_EQ(w.audio.currentEffect(), w.mixer->m_TapSystemButtonSound.path);
  // After 0.1 s, or 6 steps, the punch is still running and nothing is saved. After 0.3 s in all,
  // both volumes are stored and the board is gone.
  w.Wait(0.1f);
  EXPECT_FLOAT_EQ(w.store->GetFloat("MusicVolume"), 0.8f) << "written before the punch ended";
  w.Wait(0.2f);
  EXPECT_FLOAT_EQ(w.store->GetFloat("MusicVolume"), 0.3f);
  EXPECT_FLOAT_EQ(w.store->GetFloat("EffectVolume"), 0.1f);
  EXPECT_EQ(w.world->FindPath("/SoundBoard"), nullptr);
}

}  // namespace
}  // namespace settingstest
