/*
 * Drives ApplicationController against a save store and checks what loading, saving, erasing and
 * snapshots leave in its static fields and under the store's keys. A typical test puts values into
 * the store, makes a controller with SaveOnly, runs DataLoadProc and compares both sides. Because
 * the progress fields are static, they outlive a controller; tests that load twice from one store
 * call ResetProcessState in between. The later groups feed damaged values, which must end as
 * defaults, clamped values or newly drawn riddles, and then cover the debug snapshot, which has
 * keys of its own.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>
#include <limits>
#include <set>
#include <string>

#include "core_fixture.h"
#include "game/core/ApplicationController.h"
#include "game/core/ShikakeTables.h"
#include "game/core/Const.h"
#include "game/core/Localization.h"
#include "game/core/Random.h"
#include "game/core/StateTable.h"
#include "support/temp_dir.h"

namespace {

using game::ApplicationController;
using game::Const;
using AC = game::ApplicationController;
using Key = Const::PlayerPrefsKey;

// Every key of the save store the core reads or writes.
const std::vector<std::string_view>& AllKeys() {
  // Built once, on first use. A new save key has to be added here too, or the tests that check
  // that nothing else was written will not look at it.
  static const std::vector<std::string_view> keys = [] {
    std::vector<std::string_view> k{Key::VersionNo,     Key::SoundOn,      Key::MusicVolume, Key::EffectVolume,
                                    Key::SaveGameOn,    Key::EventInfo,    Key::ItemInfo,    Key::Language,
                                    Key::SaveEventInfo, Key::SaveItemInfo, Key::RiddleMoon,  Key::RiddleSuji3,
                                    Key::SeizaPos,      Key::SaveSeizaPos};
    // The slot keys come as two arrays, the live slots and the snapshot's, so they are appended
    // rather than listed by name.
    k.insert(k.end(), Key::ItemSlot.begin(), Key::ItemSlot.end());
    k.insert(k.end(), Key::SaveItemSlot.begin(), Key::SaveItemSlot.end());
    return k;
  }();
  return keys;
}

// Four different numbers from 0 to 6. The insert reports false for a number already seen, so {0,
// 6, 1, 5} passes and {0, 0, 1, 2} stops at the second 0.
bool ValidMoon(const std::array<int, 4>& m) {
  std::set<int> seen;
  for (int v : m)
    if (v < 0 || v > 6 || !seen.insert(v).second) return false;
  return true;
}

// The five answers are spelled out here instead of asking the codec, so a mistake in the codec's
// own check cannot hide itself.
bool ValidSuji(const std::string& s) { return s == "357" || s == "375" || s == "537" || s == "573" || s == "735"; }

// Builds the stored form without the codec: {0, 6, 1, 5} gives "0615". It works for single digits
// only, which ValidMoon's range guarantees.
std::string MoonText(const std::array<int, 4>& m) {
  std::string s;
  for (int v : m) s += static_cast<char>('0' + v);
  return s;
}

// Gives each test its own world and store. Tests that run a table of cases build a further
// CoreWorld per case, so that one case's keys are not found by the next.
class SaveDataTest : public ::testing::Test {
 protected:
  coretest::CoreWorld w;
  eng::SaveStore& store() { return *w.store; }
};

TEST_F(SaveDataTest, BeforeLoadingEverySlotIsZeroThenAnEmptySaveGivesTwelveEmptySlots) {
  // Zero is a real item number, so the fields mean nothing until DataLoadProc has put the empty
  // value into the slots.
  for (int v : AC::itemTBL) EXPECT_EQ(v, 0);
  auto* ac = w.SaveOnly();
  ac->DataLoadProc();
  for (int v : AC::itemTBL) EXPECT_EQ(v, Const::Item::EMPTY_SLOT);
}

TEST_F(SaveDataTest, EmptySaveLoadsDefaultsAndWritesOnlyVersionAndRiddles) {
  auto* ac = w.SaveOnly(7);
  // Set before loading, because the load is what carries it over into the static buildNo.
  ac->setBuildNo = 42;
  ac->DataLoadProc();

  EXPECT_EQ(AC::versionNo, 7);
  EXPECT_EQ(AC::buildNo, 42);
  EXPECT_EQ(AC::soundOn, Const::Sound::SOUND_ON);
  EXPECT_EQ(AC::musicVolume, 1.f);
  EXPECT_EQ(AC::effectVolume, 1.f);
  EXPECT_EQ(AC::saveGameOn, Const::SaveGame::DATA_NASHI);
  EXPECT_EQ(AC::language, Const::Language::ENGLISH);
  for (bool f : AC::eventInfo) EXPECT_FALSE(f);
  for (int v : AC::itemInfo) EXPECT_EQ(v, Const::ItemInfo::NO_ITEM);
  // The start layout is {0, 0, 5, 4, 0}: two blocks stand in the case and three places are free.
  EXPECT_EQ(AC::seizaPos, (std::array<int, 5>{0, 0, Const::Item::SEIZA_YAGI, Const::Item::SEIZA_SASORI, 0}));
  EXPECT_TRUE(ValidMoon(AC::riddleMoon));
  EXPECT_TRUE(ValidSuji(AC::riddleSuji3));

  // Written: the version and both freshly drawn riddles. Not written: every default.
  EXPECT_EQ(store().GetInt(Key::VersionNo), 7);
  EXPECT_EQ(store().GetString(Key::RiddleMoon), MoonText(AC::riddleMoon));
  EXPECT_EQ(store().GetString(Key::RiddleSuji3), AC::riddleSuji3);
  for (std::string_view k : AllKeys()) {
    // The three keys that are written were checked above; any other key found here means that a
    // default was stored as if it were real progress.
    if (k == Key::VersionNo || k == Key::RiddleMoon || k == Key::RiddleSuji3) continue;
    EXPECT_FALSE(store().Has(k)) << k;
  }
}

// An empty stored value means that the key is absent, which is not the same as a stored 0.
struct VersionCase {
  std::optional<int> stored;
  int build;
  int expected;
};

TEST_F(SaveDataTest, VersionIsRaisedToTheBuildsButNeverLowered) {
  const VersionCase cases[] = {
      {std::nullopt, 7, 7},  // fresh install: the build's version, written
      {5, 7, 7},             // older data: raised and written
      {9, 7, 9},             // newer data: left alone
      {7, 7, 7},
  };
  for (const auto& c : cases) {
    coretest::CoreWorld fresh;
    if (c.stored) fresh.store->SetInt(Key::VersionNo, *c.stored);
    fresh.SaveOnly(c.build)->DataLoadProc();
    EXPECT_EQ(AC::versionNo, c.expected) << "stored " << c.stored.value_or(-1);
    // The default of -1 makes a missing key fail the comparison instead of reading as some
    // version.
    EXPECT_EQ(fresh.store->GetInt(Key::VersionNo, -1), c.expected) << "stored " << c.stored.value_or(-1);
  }
}

// An empty stored value means that the player has never chosen a language, so the locale decides.
struct LanguageCase {
  const char* locale;
  std::optional<int> stored;
  int expected;
  const char* code;
};

TEST_F(SaveDataTest, StoredLanguageWinsOverTheDeviceLanguage) {
  using L = Const::Language;
  const LanguageCase cases[] = {
      {"pt_BR.UTF-8", std::nullopt, L::PORTUGUESE, "pt"},
      {"pt_BR.UTF-8", L::JAPANESE, L::JAPANESE, "ja"},  // the player's choice beats the device
      {"ko_KR", std::nullopt, L::KOREAN, "ko"},
      {"nl_NL.UTF-8", std::nullopt, L::ENGLISH, "en"},  // a language the game lacks
      {"ja_JP", std::nullopt, L::JAPANESE, "ja"},
      {"zh-Hant-TW", std::nullopt, L::CHINESE_TRADITIONAL, "zh-TW"},
      {"zh_CN", std::nullopt, L::CHINESE_SIMPLIFIED, "zh-CN"},
      {"zh", std::nullopt, L::CHINESE_SIMPLIFIED, "zh-CN"},
      {"ar_EG", std::nullopt, L::ARABIC, "ar"},
      {"C", std::nullopt, L::ENGLISH, "en"},
      {"de_DE", L::ENGLISH, L::ENGLISH, "en"},
  };
  for (const auto& c : cases) {
    coretest::CoreWorld fresh;
    // Has to come before DataLoadProc, which picks the language when none is stored.
    fresh.platform.SetSystemLocale(c.locale);
    if (c.stored) fresh.store->SetInt(Key::Language, *c.stored);
    auto* ac = fresh.SaveOnly();
    ac->DataLoadProc();
    // The load settles the language number; the code is read after LocalizeProc, so each row
    // checks both the number and the text language that follows from it.
    ac->LocalizeProc();
    EXPECT_EQ(AC::language, c.expected) << c.locale;
    EXPECT_EQ(game::Localization::currentLanguageCode(), c.code) << c.locale;
    // The device's language is never written as if the player had chosen it.
    EXPECT_EQ(fresh.store->Has(Key::Language), c.stored.has_value()) << c.locale;
  }
}

TEST_F(SaveDataTest, EveryLanguageMapsToItsCode) {
  // Listed in the order of the language numbers, which are also what the save holds, so reordering
  // them would change the language of existing saves. A new language needs its code here as well,
  // since the loop runs up to COUNT.
  const char* codes[] = {"en", "ja", "zh-CN", "zh-TW", "ko", "es", "de", "fr", "ru", "it", "pt", "ar"};
  for (int i = 0; i < Const::Language::COUNT; ++i) EXPECT_EQ(game::Localization::CodeFor(i), codes[i]);
  // The numbers just below and just above the range 0 to 11 both give English.
  EXPECT_EQ(game::Localization::CodeFor(-1), "en");
  EXPECT_EQ(game::Localization::CodeFor(12), "en");
}

TEST_F(SaveDataTest, ProgressWrittenAsItHappensIsLoadedByTheNextProcess) {
  auto* ac = w.SaveOnly();
  ac->DataLoadProc();
  // Flags 0 and 99 are the two ends of the table; 17 lies between them, and the calls are
  // deliberately not in ascending order.
  ac->SaveEventInfoProc(0);
  ac->SaveEventInfoProc(99);
  ac->SaveEventInfoProc(17);
  // Item states and slots are changed in the fields first and then saved by a separate call,
  // whereas SaveEventInfoProc sets the flag and saves it in one step.
  AC::itemInfo[Const::Item::BOOK] = Const::ItemInfo::GET_ITEM;
  AC::itemInfo[Const::Item::SANKAKU_BUTTON_1KO] = Const::ItemInfo::DELETE_ITEM;
  ac->SaveItemInfoProc();
  AC::itemTBL[0] = Const::Item::BOOK;
  ac->SaveItemTBLProc(0);
  AC::itemTBL[11] = Const::Item::LAST_KEY;
  ac->SaveItemTBLProc(11);
  AC::seizaPos = {1, 0, 5, 4, 2};
  ac->SaveSeizaPos();

  // The encodings: one character per entry, no separator; slot i under "Item<i+1>".
  std::string events(100, '0');
  events[0] = events[17] = events[99] = '1';
  EXPECT_EQ(store().GetString(Key::EventInfo), events);
  std::string items(30, '0');
  items[7] = '1';
  items[18] = '9';
  EXPECT_EQ(store().GetString(Key::ItemInfo), items);
  EXPECT_EQ(store().GetInt(Key::Item1, -1), Const::Item::BOOK);
  EXPECT_EQ(store().GetInt(Key::Item12, -1), Const::Item::LAST_KEY);
  // Saving a slot writes that slot's key alone, so a slot that was never saved has no key and
  // loads as empty.
  EXPECT_FALSE(store().Has(Key::Item2));
  EXPECT_EQ(store().GetString(Key::SeizaPos), "10542");
  // Copies, taken before the reset, because the static fields are about to be loaded anew.
  const auto moon = AC::riddleMoon;
  const auto suji = AC::riddleSuji3;

  // Stands for the end of the process. The store in w lives on, so the values found after the next
  // load have come from it.
  game::ResetProcessState();
  w.SaveOnly()->DataLoadProc();
  EXPECT_TRUE(AC::eventInfo[0]);
  EXPECT_TRUE(AC::eventInfo[17]);
  EXPECT_TRUE(AC::eventInfo[99]);
  // Together with the three checks above, this shows that no other flag was set by the round trip.
  EXPECT_EQ(std::count(AC::eventInfo.begin(), AC::eventInfo.end(), true), 3);
  EXPECT_EQ(AC::itemInfo[Const::Item::BOOK], Const::ItemInfo::GET_ITEM);
  EXPECT_EQ(AC::itemInfo[Const::Item::SANKAKU_BUTTON_1KO], Const::ItemInfo::DELETE_ITEM);
  EXPECT_EQ(AC::itemTBL[0], Const::Item::BOOK);
  EXPECT_EQ(AC::itemTBL[11], Const::Item::LAST_KEY);
  EXPECT_EQ(AC::itemTBL[5], Const::Item::EMPTY_SLOT);
  EXPECT_EQ(AC::seizaPos, (std::array<int, 5>{1, 0, 5, 4, 2}));
  // Valid stored riddles are kept and not drawn again; otherwise clues the player has already seen
  // would no longer match the answers.
  EXPECT_EQ(AC::riddleMoon, moon);
  EXPECT_EQ(AC::riddleSuji3, suji);
}

TEST_F(SaveDataTest, EveryWriteIsFlushedAtOnce) {
  // A process killed right after a write keeps it: reopen the file without closing
  // the first store.
  const auto dir = testsupport::MakeTempDir("obs-core-");
  auto disk = eng::SaveStore::Open(dir);
  // The world is pointed at the store on disk before the controller is made; w.store still owns
  // the original one.
  w.world->store = disk.get();
  auto* ac = w.SaveOnly(3);
  ac->DataLoadProc();
  ac->SaveEventInfoProc(5);
  AC::itemTBL[2] = Const::Item::USB;
  ac->SaveItemTBLProc(2);
  {
    // Opened while the first store is still open, so it sees only what has already reached the
    // file. The block closes it again before the first store goes.
    auto second = eng::SaveStore::Open(dir);
    EXPECT_EQ(second->GetInt(Key::VersionNo), 3);
    EXPECT_EQ(second->GetString(Key::EventInfo).substr(5, 1), "1");
    EXPECT_EQ(second->GetInt(Key::Item3), Const::Item::USB);
    EXPECT_EQ(second->GetString(Key::RiddleSuji3), AC::riddleSuji3);
  }
  // The world's pointer goes back to the fixture's store before the disk store is destroyed, so it
  // never points at a freed object. The directory is removed last, once both disk stores are
  // closed.
  w.world->store = w.store.get();
  disk.reset();
  std::filesystem::remove_all(dir);
}

TEST_F(SaveDataTest, SettingAFlagThatIsAlreadySetWritesNothing) {
  auto* ac = w.SaveOnly();
  ac->SaveEventInfoProc(12);
  ASSERT_EQ(store().GetString(Key::EventInfo)[12], '1');
  // A marker that any write would replace with 100 digits. It also shows that the decision is made
  // from the flag in memory, since the stored text no longer says that flag 12 is set.
  store().SetString(Key::EventInfo, "untouched");
  ac->SaveEventInfoProc(12);
  EXPECT_EQ(store().GetString(Key::EventInfo), "untouched");
}

TEST_F(SaveDataTest, TwoFlagVariantWritesUnlessBothWereSet) {
  auto* ac = w.SaveOnly();
  ac->SaveEventInfoProc(3);
  store().SetString(Key::EventInfo, "untouched");
  // Flag 3 is set and flag 4 is not, so a write is still due. Skipping it when either flag is set
  // would lose flag 4.
  ac->SaveEventInfoProc(3, 4);  // only one was set
  EXPECT_TRUE(AC::eventInfo[3]);
  EXPECT_TRUE(AC::eventInfo[4]);
  const std::string written = store().GetString(Key::EventInfo);
  ASSERT_EQ(written.size(), 100u);
  EXPECT_EQ(written[3], '1');
  EXPECT_EQ(written[4], '1');

  store().SetString(Key::EventInfo, "untouched");
  // The order of the two numbers is swapped, and it makes no difference to the check.
  ac->SaveEventInfoProc(4, 3);  // both set now
  EXPECT_EQ(store().GetString(Key::EventInfo), "untouched");

  // The same through the bus, as other components send it (to an active controller).
  auto* live = w.Controller();
  // A pair as the argument reaches the two-flag form and a plain int the one-flag form, both under
  // the same message name.
  w.world->bus().Send(&live->object(), "SaveEventInfoProc", game::EventNoPair(40, 41));
  EXPECT_TRUE(AC::eventInfo[40]);
  EXPECT_TRUE(AC::eventInfo[41]);
  w.world->bus().Send(&live->object(), "SaveEventInfoProc", 42);
  EXPECT_TRUE(AC::eventInfo[42]);
}

TEST_F(SaveDataTest, OutOfRangeNumbersAreLoggedAndIgnored) {
  coretest::LogCapture log;
  auto* ac = w.SaveOnly();
  // Flags run from 0 to 99 and slots from 0 to 11; each call here is one step outside, at either
  // end.
  ac->SaveEventInfoProc(100);
  ac->SaveEventInfoProc(-1);
  ac->SaveItemTBLProc(12);
  ac->SaveItemTBLProc(-1);
  // Not even an unchanged table is written for a bad number.
  EXPECT_FALSE(store().Has(Key::EventInfo));
  EXPECT_TRUE(log.Contains("no event 100"));
  EXPECT_TRUE(log.Contains("no slot 12"));

  // A pair with one bad number still records the good one.
  log.Clear();
  // The bad number comes second here and first in the next call, so neither place may end the call
  // early. Flags 2 and 3 get set, which is the "0011" below.
  ac->SaveEventInfoProc(2, 100);
  ac->SaveEventInfoProc(-5, 3);
  EXPECT_TRUE(AC::eventInfo[2]);
  EXPECT_TRUE(AC::eventInfo[3]);
  EXPECT_EQ(store().GetString(Key::EventInfo).substr(0, 4), "0011");
  EXPECT_TRUE(log.Contains("no event 100"));
  EXPECT_TRUE(log.Contains("no event -5"));
}

// The store is first filled with values that differ from the defaults in settings and progress
// alike, so that both what is erased and what is kept can be seen.
TEST_F(SaveDataTest, DeleteDataKeepsSettingsAndDrawsFreshRiddles) {
  store().SetInt(Key::VersionNo, 3);
  store().SetInt(Key::SoundOn, Const::Sound::SOUND_OFF);
  store().SetFloat(Key::MusicVolume, 0.25f);
  store().SetFloat(Key::EffectVolume, 0.5f);
  store().SetInt(Key::Language, Const::Language::GERMAN);
  store().SetInt(Key::SaveGameOn, Const::SaveGame::DATA_ARI);
  store().SetString(Key::EventInfo, std::string(100, '1'));
  store().SetString(Key::ItemInfo, std::string(30, '3'));
  for (auto k : Key::ItemSlot) store().SetInt(k, Const::Item::KEY_STAR);
  // Both riddles are valid and known, so the load keeps them and a later change must come from the
  // erase.
  store().SetString(Key::RiddleMoon, "0123");
  store().SetString(Key::RiddleSuji3, "357");
  store().SetString(Key::SeizaPos, "12345");
  auto* ac = w.SaveOnly(3);
  ac->DataLoadProc();
  ASSERT_EQ(MoonText(AC::riddleMoon), "0123");
  // Neither of these is loaded from a key here; they are set by hand to show that the erase also
  // resets state that lives only in memory.
  AC::shikakeDial3Pass = {1, 2, 3};
  AC::floor = Const::Floor::F3;

  // Each erase draws anew; within a few tries both answers must differ from the old.
  bool moonChanged = false, sujiChanged = false;
  // A draw may repeat the old answer, for "357" is one of just five, so one erase proves nothing.
  // The validity and storage checks inside the loop hold for every draw, changed or not.
  for (int i = 0; i < 20 && !(moonChanged && sujiChanged); ++i) {
    ac->DeleteDataProc();
    ASSERT_TRUE(ValidMoon(AC::riddleMoon));
    ASSERT_TRUE(ValidSuji(AC::riddleSuji3));
    EXPECT_EQ(store().GetString(Key::RiddleMoon), MoonText(AC::riddleMoon));
    EXPECT_EQ(store().GetString(Key::RiddleSuji3), AC::riddleSuji3);
    moonChanged = moonChanged || MoonText(AC::riddleMoon) != "0123";
    sujiChanged = sujiChanged || AC::riddleSuji3 != "357";
  }
  EXPECT_TRUE(moonChanged);
  EXPECT_TRUE(sujiChanged);

  // Progress is gone, from the fields and from the store.
  EXPECT_EQ(AC::saveGameOn, Const::SaveGame::DATA_NASHI);
  for (bool f : AC::eventInfo) EXPECT_FALSE(f);
  for (int v : AC::itemInfo) EXPECT_EQ(v, Const::ItemInfo::NO_ITEM);
  for (int v : AC::itemTBL) EXPECT_EQ(v, Const::Item::EMPTY_SLOT);
  EXPECT_EQ(AC::seizaPos, (std::array<int, 5>{0, 0, 5, 4, 0}));
  EXPECT_EQ(AC::shikakeDial3Pass, (std::array<int, 3>{0, 0, 0}));
  EXPECT_EQ(AC::floor, Const::Floor::F1);
  // The progress keys are removed rather than overwritten with defaults, unlike the riddles, which
  // are written anew at once.
  for (auto k : {Key::SaveGameOn, Key::EventInfo, Key::ItemInfo, Key::SeizaPos}) EXPECT_FALSE(store().Has(k)) << k;
  for (auto k : Key::ItemSlot) EXPECT_FALSE(store().Has(k)) << k;

  // Settings survive, in the fields and in the store.
  EXPECT_EQ(store().GetInt(Key::VersionNo), 3);
  EXPECT_EQ(store().GetInt(Key::SoundOn, -1), Const::Sound::SOUND_OFF);
  EXPECT_EQ(store().GetFloat(Key::MusicVolume), 0.25f);
  EXPECT_EQ(store().GetFloat(Key::EffectVolume), 0.5f);
  EXPECT_EQ(store().GetInt(Key::Language), Const::Language::GERMAN);
  // The fields are checked as well as the store, since resetting a setting in memory would only
  // show until the next load.
  EXPECT_EQ(AC::language, Const::Language::GERMAN);
  EXPECT_EQ(AC::musicVolume, 0.25f);
  EXPECT_EQ(AC::soundOn, Const::Sound::SOUND_OFF);
}

TEST_F(SaveDataTest, RoomSetUpResetsEveryGimmickAndWritesNothing) {
  // Every table is filled with 7, which none of them may keep as a whole, so a table forgotten by
  // the reset shows up. Going by index also takes in tables that are added later.
  for (std::size_t i = 0; i < game::kShikakeTableCount; ++i) {
    auto live = game::ShikakeTableEntries(static_cast<game::ShikakeTable>(i));
    std::fill(live.begin(), live.end(), 7);
  }
  AC::floor = Const::Floor::F2;
  auto* ac = w.Controller();  // active, so that the message reaches it; never stepped
  w.world->bus().Send(&ac->object(), "NoSaveGameDataInit");

  // These three tables hold an order of pieces, so they start shuffled and not at 0. The first is
  // a rearrangement of 0 to 3, the second of 0 to 4.
  EXPECT_EQ(AC::shikakeNarabikae4Pass, (std::array<int, 4>{2, 3, 1, 0}));
  EXPECT_EQ(AC::shikakeNarabikae5Pass, (std::array<int, 5>{4, 2, 0, 1, 3}));
  EXPECT_EQ(AC::shikakePicturePuzzle3x4Pass, (std::array<int, 11>{7, 5, 9, 11, 2, 8, 1, 0, 3, 10, 4}));
  // The eleven entries use the numbers 0 to 11 with 6 left out, so 6 must not turn up among them.
  EXPECT_EQ(std::count(AC::shikakePicturePuzzle3x4Pass.begin(), AC::shikakePicturePuzzle3x4Pass.end(), 6), 0);
  // Every other table is back at 0.
  for (std::size_t i = 0; i < game::kShikakeTableCount; ++i) {
    const auto& row = game::kShikakeTables[i];
    // A new table that starts at something other than 0 needs an exception here and a check of its
    // own above.
    if (row.name == "shikakeNarabikae4Pass" || row.name == "shikakeNarabikae5Pass" ||
        row.name == "shikakePicturePuzzle3x4Pass")
      continue;
    for (int v : game::ShikakeTableEntries(static_cast<game::ShikakeTable>(i))) EXPECT_EQ(v, 0) << row.name;
  }
  EXPECT_EQ(AC::floor, Const::Floor::F1);
  // The reset touches memory only. No load has run in this test either, so not even the version or
  // the riddles may be stored.
  for (std::string_view k : AllKeys()) EXPECT_FALSE(store().Has(k)) << k;
}

TEST_F(SaveDataTest, RiddleDrawsCoverEveryAnswerAndOnlyThose) {
  auto* ac = w.SaveOnly();
  std::set<std::string> suji;
  std::set<int> firstMoon;
  // Each seed starts a new sequence, and fixed seeds make the test give the same result on every
  // run.
  for (std::uint32_t seed = 1; seed <= 200; ++seed) {
    game::SeedRandom(seed);
    ac->SetRiddleMoon();
    ac->SetRiddleSuji3();
    // Checked on every draw, so the counts below cannot be reached with a wrong answer: five
    // different valid strings are all five there are.
    ASSERT_TRUE(ValidMoon(AC::riddleMoon)) << MoonText(AC::riddleMoon);
    ASSERT_TRUE(ValidSuji(AC::riddleSuji3)) << AC::riddleSuji3;
    suji.insert(AC::riddleSuji3);
    firstMoon.insert(AC::riddleMoon[0]);
  }
  EXPECT_EQ(suji.size(), 5u);       // every candidate can come up ("753" never can)
  EXPECT_EQ(firstMoon.size(), 7u);  // every number 0..6 can lead
}

TEST_F(SaveDataTest, OneSeedGivesOneSequenceOfRiddles) {
  auto* ac = w.SaveOnly();
  game::SeedRandom(77);
  ac->SetRiddleMoon();
  ac->SetRiddleSuji3();
  const auto moon = AC::riddleMoon;
  const auto suji = AC::riddleSuji3;
  // The same seed and the same order of draws, because both riddles take their numbers from one
  // sequence.
  game::SeedRandom(77);
  ac->SetRiddleMoon();
  ac->SetRiddleSuji3();
  EXPECT_EQ(AC::riddleMoon, moon);
  EXPECT_EQ(AC::riddleSuji3, suji);
}

// --- damaged stores ---------------------------------------------------------------

TEST_F(SaveDataTest, DamagedTablesKeepTheResetValueOfEveryEntryTheyCannotRead) {
  // 303 characters: entry 1 is unreadable, and everything past entry 99 is surplus.
  std::string longEvents = "1x1" + std::string(300, '1');
  store().SetString(Key::EventInfo, longEvents);
  // The states 1 to 4 and 9 are read, 5 to 8 and the last byte are not, and those entries stay at
  // 0.
  store().SetString(Key::ItemInfo, "1234567890\xff");
  auto* ac = w.SaveOnly();
  ac->DataLoadProc();
  EXPECT_TRUE(AC::eventInfo[0]);
  EXPECT_FALSE(AC::eventInfo[1]);  // not a digit
  EXPECT_TRUE(AC::eventInfo[2]);
  EXPECT_TRUE(AC::eventInfo[99]);                                    // the extra characters are ignored
  const std::array<int, 11> items{1, 2, 3, 4, 0, 0, 0, 0, 9, 0, 0};  // 5..8 are no item states
  for (std::size_t i = 0; i < items.size(); ++i) EXPECT_EQ(AC::itemInfo[i], items[i]) << i;

  // Clears the fields, so that flags from the first load cannot pass for results of the second.
  // The store keeps its keys, and the two tables are then overwritten.
  game::ResetProcessState();
  store().SetString(Key::EventInfo, "01");  // short: the rest stays clear
  store().SetInt(Key::ItemInfo, 12345);     // wrong kind: as if absent
  w.SaveOnly()->DataLoadProc();
  EXPECT_TRUE(AC::eventInfo[1]);
  EXPECT_EQ(std::count(AC::eventInfo.begin(), AC::eventInfo.end(), true), 1);
  for (int v : AC::itemInfo) EXPECT_EQ(v, Const::ItemInfo::NO_ITEM);
}

// A case sets either stored or storedText. Each case has a slot of its own, so a single load
// covers them all.
struct SlotCase {
  int slot;
  std::optional<int> stored;  // int value, or
  const char* storedText;     // a string where an int belongs
  int expected;
};

TEST_F(SaveDataTest, SlotsHoldOnlyItemNumbersOrEmpty) {
  // Item numbers run from 0 to 18 and 99 means empty. So 18 and 0 are kept, while 19, 100, -1 and
  // both int limits become 99, as does the text "3", which is not converted to a number.
  const SlotCase cases[] = {
      {0, -1, nullptr, 99},       {1, 18, nullptr, 18},      {2, 19, nullptr, 99},
      {3, 99, nullptr, 99},       {4, INT_MIN, nullptr, 99}, {5, INT_MAX, nullptr, 99},
      {6, std::nullopt, "3", 99}, {7, 0, nullptr, 0},        {8, 100, nullptr, 99},
  };
  for (const auto& c : cases) {
    if (c.stored) store().SetInt(Key::ItemSlot[c.slot], *c.stored);
    if (c.storedText) store().SetString(Key::ItemSlot[c.slot], c.storedText);
  }
  w.SaveOnly()->DataLoadProc();
  for (const auto& c : cases) EXPECT_EQ(AC::itemTBL[c.slot], c.expected) << "slot " << c.slot;
}

// The two flags tell whether the stored value is a valid answer and has to survive the load.
struct RiddleCase {
  const char* moon;  // nullptr: store an int instead
  const char* suji;
  bool moonKept;
  bool sujiKept;
};

TEST_F(SaveDataTest, BadRiddlesAreDrawnAnewAndWritten) {
  const RiddleCase cases[] = {
      {"6012", "735", true, true},      {"0012", "753", false, false},   {"7123", "", false, false},
      {"012", "35", false, false},      {"01234", "3577", false, false}, {"a123", "abc", false, false},
      {nullptr, nullptr, false, false},
  };
  for (const auto& c : cases) {
    coretest::CoreWorld fresh;
    // A null moon selects the wrong-kind case, where both riddles are stored as numbers and
    // neither may be read as text.
    if (c.moon) {
      fresh.store->SetString(Key::RiddleMoon, c.moon);
      fresh.store->SetString(Key::RiddleSuji3, c.suji);
    } else {
      fresh.store->SetInt(Key::RiddleMoon, 123);
      fresh.store->SetFloat(Key::RiddleSuji3, 357.f);
    }
    fresh.SaveOnly()->DataLoadProc();
    const std::string label = c.moon ? c.moon : "(int)";
    ASSERT_TRUE(ValidMoon(AC::riddleMoon)) << label;
    ASSERT_TRUE(ValidSuji(AC::riddleSuji3)) << label;
    // The exact value is compared only if it was kept. A redrawn riddle may be any answer, so for
    // that the validity check above has to do.
    if (c.moonKept) {
      EXPECT_EQ(MoonText(AC::riddleMoon), c.moon);
    }
    if (c.sujiKept) {
      EXPECT_EQ(AC::riddleSuji3, c.suji);
    }
    // Holds in both cases: a kept riddle is still stored as it was, and a new one has been
    // written, so the next load finds the same answer.
    EXPECT_EQ(fresh.store->GetString(Key::RiddleMoon), MoonText(AC::riddleMoon)) << label;
    EXPECT_EQ(fresh.store->GetString(Key::RiddleSuji3), AC::riddleSuji3) << label;
  }
}

// One character for each of the five places; 0 is a free place and 1 to 5 name the block that
// stands there.
struct SeizaCase {
  const char* stored;
  std::array<int, 5> expected;
};

// Unlike the flag and item tables, a layout is not mended place by place, because keeping the
// readable part could lose a block or show it twice. "1a345" gives the start layout and not {1, 0,
// 3, 4, 5}.
TEST_F(SaveDataTest, ConstellationCaseIsReadWholeOrStartsOver) {
  const std::array<int, 5> start{0, 0, 5, 4, 0};
  const SeizaCase cases[] = {
      {"12345", {1, 2, 3, 4, 5}},
      {"00000", {0, 0, 0, 0, 0}},
      {"30021", {3, 0, 0, 2, 1}},
      {"11000", start},  // a block in two places
      {"60000", start},  // no such block
      {"1234", start},
      {"123450", start},
      {"1a345", start},
      {"", start},
  };
  for (const auto& c : cases) {
    coretest::CoreWorld fresh;
    fresh.store->SetString(Key::SeizaPos, c.stored);
    fresh.SaveOnly()->DataLoadProc();
    EXPECT_EQ(AC::seizaPos, c.expected) << '"' << c.stored << '"';
    // The repair stays in memory; the damaged text is replaced when the layout is next saved.
    EXPECT_EQ(fresh.store->GetString(Key::SeizaPos), c.stored);  // never rewritten by loading
  }
}

// A repaired case holds only blocks that never left it: a block in the bar (or set
// elsewhere) must not also stand in the case.
TEST_F(SaveDataTest, ConstellationCaseNeverHoldsABlockTheItemStatesPlaceElsewhere) {
  using State = Const::ItemInfo;
  // The item states are given for items 0 to 5 only and filled up with zeros to the table's 30
  // entries below. Items 1 to 5 are the blocks themselves, so a block's number is also its index
  // in the item table.
  struct Case {
    const char* stored;       // "SeizaPos"
    const char* itemStates;   // "ItemInfo", items 0..5
    std::array<int, 5> expected;
  };
  // In the first row "44000" is refused and the start layout {0, 0, 5, 4, 0} takes its place. Item
  // 4 has state 1, so block 4 is dropped and {0, 0, 5, 0, 0} remains. The last row is kept whole,
  // for blocks 5 and 3 have been put back and block 4 was never taken.
  const Case cases[] = {
      {"44000", "000010", {0, 0, 5, 0, 0}},  // damaged, block 4 in the bar
      {"44000", "000002", {0, 0, 0, 4, 0}},  // damaged, block 5 selected
      {"44000", "000033", {0, 0, 0, 0, 0}},  // damaged, both set elsewhere
      {"00540", "000010", {0, 0, 5, 0, 0}},  // well formed, yet block 4 is in the bar
      {"00543", "000303", {0, 0, 5, 4, 3}},  // blocks put into the case
  };
  for (const auto& c : cases) {
    coretest::CoreWorld fresh;
    fresh.store->SetString(Key::SeizaPos, c.stored);
    fresh.store->SetString(Key::ItemInfo, std::string(c.itemStates) + std::string(24, '0'));
    fresh.SaveOnly()->DataLoadProc();
    EXPECT_EQ(AC::seizaPos, c.expected) << c.stored << " with " << c.itemStates;
    for (int block : AC::seizaPos) {
      if (block != 0) {
        // A block in the case was either never taken or has been put back. In any other state it
        // is in the player's hands or gone.
        EXPECT_TRUE(AC::itemInfo[block] == State::NO_ITEM || AC::itemInfo[block] == State::PUT_ITEM)
            << c.stored << ": block " << block << " is in two places";
      }
    }
  }
}

TEST_F(SaveDataTest, FlagsLongerThanTheTableAreNoDamage) {
  // 104 flags and, below, 32 item states: four and two characters more than the tables hold, with
  // every entry that counts readable.
  store().SetString(Key::EventInfo, "1" + std::string(99, '0') + "0000");
  store().SetString(Key::ItemInfo, "1" + std::string(29, '0') + "00");
  coretest::LogCapture log;
  w.SaveOnly()->DataLoadProc();
  EXPECT_TRUE(AC::eventInfo[0]);
  EXPECT_EQ(AC::itemInfo[0], Const::ItemInfo::GET_ITEM);
  // The first log line is fetched only if the expectation fails, and then there is at least one.
  EXPECT_FALSE(log.Contains("damaged")) << log.lines().front();
}

TEST_F(SaveDataTest, DamagedSettingsFallBackToSafeValues) {
  store().SetString(Key::VersionNo, "seven");
  store().SetInt(Key::SoundOn, 7);
  // NaN fails every comparison, so limiting the value to a range by comparing is not enough to
  // catch it; the volume must come out as 1.
  store().SetFloat(Key::MusicVolume, std::numeric_limits<float>::quiet_NaN());
  store().SetFloat(Key::EffectVolume, 3.f);
  store().SetInt(Key::SaveGameOn, -4);
  // The first number past the last language, since they run from 0 to 11.
  store().SetInt(Key::Language, 12);
  // French, so that falling back to the device's language can be told from falling back to
  // English.
  w.platform.SetSystemLocale("fr_FR");
  coretest::LogCapture log;
  auto* ac = w.SaveOnly(2);
  ac->DataLoadProc();
  EXPECT_EQ(AC::versionNo, 2);
  EXPECT_EQ(store().GetInt(Key::VersionNo), 2);
  EXPECT_EQ(AC::soundOn, Const::Sound::SOUND_ON);
  EXPECT_EQ(AC::musicVolume, 1.f);
  EXPECT_EQ(AC::effectVolume, 1.f);
  EXPECT_EQ(AC::saveGameOn, Const::SaveGame::DATA_NASHI);
  EXPECT_EQ(AC::language, Const::Language::FRENCH);
  EXPECT_TRUE(log.Contains("save data: Language is damaged"));

  game::ResetProcessState();
  // A volume outside the range goes to the nearer end: -0.5 becomes 0 here, as 3 became 1 above.
  store().SetFloat(Key::MusicVolume, -0.5f);
  store().SetInt(Key::EffectVolume, 1);  // an int where a float belongs
  // The locale set above still applies, so a language number below the range leads to French
  // again.
  store().SetInt(Key::Language, -1);
  w.SaveOnly()->DataLoadProc();
  EXPECT_EQ(AC::musicVolume, 0.f);
  EXPECT_EQ(AC::effectVolume, 1.f);
  EXPECT_EQ(AC::language, Const::Language::FRENCH);
}

TEST_F(SaveDataTest, AStoreOfGarbageLoadsIntoAPlayableState) {
  // Every key holds the wrong kind or nonsense; loading must leave every field in range.
  for (std::string_view k : AllKeys()) store().SetString(k, std::string("\0\xff\x80zz", 5));
  store().SetString(Key::EventInfo, std::string(1000, '\0'));
  auto* ac = w.SaveOnly();
  ac->DataLoadProc();
  // Run after the load, as the room set-up and the language both work on fields that the garbage
  // has been through.
  ac->NoSaveGameDataInit();
  ac->LocalizeProc();
  EXPECT_GE(AC::language, 0);
  EXPECT_LT(AC::language, Const::Language::COUNT);
  for (int v : AC::itemTBL) EXPECT_EQ(v, Const::Item::EMPTY_SLOT);
  for (int v : AC::itemInfo) EXPECT_EQ(v, Const::ItemInfo::NO_ITEM);
  for (bool f : AC::eventInfo) EXPECT_FALSE(f);
  EXPECT_TRUE(ValidMoon(AC::riddleMoon));
  EXPECT_TRUE(ValidSuji(AC::riddleSuji3));
  EXPECT_EQ(AC::seizaPos, (std::array<int, 5>{0, 0, 5, 4, 0}));
  // An unreadable version counts as absent, so the build's number takes its place.
  EXPECT_EQ(AC::versionNo, 1);
}

// --- debug snapshot -----------------------------------------------------------------

TEST_F(SaveDataTest, DebugSnapshotRestoresProgressButNotRiddles) {
  w.Tagged("AudioMixerController");
  w.Tagged("UIController");
  eng::Object* board = &w.StandIn("MenuBoard")->object();
  auto* ac = w.SaveOnly();
  ac->DataLoadProc();
  ac->SaveEventInfoProc(8);
  // These fields are changed without a save call, so the live keys stay absent and the checks
  // below can tell whether the snapshot wrote to them.
  AC::itemInfo[Const::Item::USB] = Const::ItemInfo::PUT_ITEM;
  AC::itemTBL[3] = Const::Item::USB;
  AC::seizaPos = {1, 2, 0, 0, 0};
  // Drops the messages recorded so far, so that the list below holds just those of the snapshot
  // call.
  coretest::Received().clear();
  ac->SaveDebugSnapshot();
  EXPECT_EQ(coretest::Received(), (std::vector<std::string>{"AudioMixerController:PlaySystemButtonTapSound"}));
  // The flags do have a live key, because SaveEventInfoProc(8) wrote it, and the snapshot of them
  // must be the same text.
  EXPECT_EQ(store().GetString(Key::SaveEventInfo), store().GetString(Key::EventInfo));
  std::string items(30, '0');
  items[Const::Item::USB] = '3';
  EXPECT_EQ(store().GetString(Key::SaveItemInfo), items);
  // The snapshot goes only to its own keys: the live save is not touched.
  EXPECT_FALSE(store().Has(Key::ItemInfo));
  EXPECT_FALSE(store().Has(Key::Item4));
  EXPECT_FALSE(store().Has(Key::SeizaPos));
  EXPECT_EQ(store().GetInt(Key::SaveItem4), Const::Item::USB);
  // Empty slots are stored too, so going back to the snapshot also clears a slot that was filled
  // afterwards.
  EXPECT_EQ(store().GetInt(Key::SaveItem1), Const::Item::EMPTY_SLOT);
  EXPECT_EQ(store().GetString(Key::SaveSeizaPos), "12000");

  // Play on, then go back to the snapshot.
  ac->SaveEventInfoProc(9);
  AC::itemInfo[Const::Item::USB] = Const::ItemInfo::DELETE_ITEM;
  AC::itemTBL[3] = Const::Item::EMPTY_SLOT;
  AC::seizaPos = {0, 0, 0, 0, 0};
  // The riddles have no snapshot keys; they are copied here to show that loading leaves them
  // alone.
  const std::string suji = AC::riddleSuji3;
  const auto moon = AC::riddleMoon;
  coretest::Received().clear();
  ac->LoadDebugSnapshot(board);

  EXPECT_TRUE(AC::eventInfo[8]);
  EXPECT_FALSE(AC::eventInfo[9]);
  EXPECT_EQ(AC::itemInfo[Const::Item::USB], Const::ItemInfo::PUT_ITEM);
  EXPECT_EQ(AC::itemTBL[3], Const::Item::USB);
  EXPECT_EQ(AC::seizaPos, (std::array<int, 5>{1, 2, 0, 0, 0}));
  EXPECT_EQ(store().GetString(Key::EventInfo)[9], '0');
  EXPECT_EQ(store().GetString(Key::ItemInfo)[Const::Item::USB], '3');
  // HasInt also fails if a slot was written as another kind, which a load would take for an empty
  // slot.
  for (std::size_t i = 0; i < 12; ++i) EXPECT_TRUE(store().HasInt(Key::ItemSlot[i])) << i;  // all twelve written
  EXPECT_EQ(store().GetInt(Key::Item4), Const::Item::USB);
  EXPECT_EQ(store().GetString(Key::SeizaPos), "12000");
  EXPECT_EQ(AC::riddleSuji3, suji);
  EXPECT_EQ(AC::riddleMoon, moon);
  // The order counts: first the tap sound, then the title, and last the message that removes the
  // board.
  EXPECT_EQ(coretest::Received(), (std::vector<std::string>{"AudioMixerController:PlaySystemButtonTapSound",
                                                            "UIController:DispTitle", "MenuBoard:DestroyBoard"}));
}

TEST_F(SaveDataTest, DebugSnapshotLoadWithoutASnapshotStartsClean) {
  w.Tagged("AudioMixerController");
  w.Tagged("UIController");
  auto* ac = w.SaveOnly();
  ac->DataLoadProc();
  // Progress is made in the fields and in the live save, so a load that did nothing would fail the
  // checks below.
  ac->SaveEventInfoProc(8);
  AC::itemTBL[0] = Const::Item::BOOK;
  AC::itemInfo[Const::Item::BOOK] = Const::ItemInfo::GET_ITEM;
  ac->SaveItemInfoProc();
  const std::string moon = store().GetString(Key::RiddleMoon);
  const std::string suji = store().GetString(Key::RiddleSuji3);
  // Called without a board, and with no snapshot key ever written. Each missing table reads as its
  // reset value, as it does when an empty save is loaded.
  ac->LoadDebugSnapshot();
  for (bool f : AC::eventInfo) EXPECT_FALSE(f);
  for (int v : AC::itemInfo) EXPECT_EQ(v, Const::ItemInfo::NO_ITEM);
  for (int v : AC::itemTBL) EXPECT_EQ(v, Const::Item::EMPTY_SLOT);
  EXPECT_EQ(AC::seizaPos, (std::array<int, 5>{0, 0, 5, 4, 0}));
  // Each restored table is written as the live save, all twelve slots included.
  EXPECT_EQ(store().GetString(Key::EventInfo), std::string(100, '0'));
  EXPECT_EQ(store().GetString(Key::ItemInfo), std::string(30, '0'));
  // The default of -1 tells a slot stored as empty from one that was not stored.
  for (auto k : Key::ItemSlot) EXPECT_EQ(store().GetInt(k, -1), Const::Item::EMPTY_SLOT) << k;
  EXPECT_EQ(store().GetString(Key::SeizaPos), "00540");
  // The riddles are compared in the store, since a new draw would have been written there.
  EXPECT_EQ(store().GetString(Key::RiddleMoon), moon);
  EXPECT_EQ(store().GetString(Key::RiddleSuji3), suji);
}

}  // namespace
