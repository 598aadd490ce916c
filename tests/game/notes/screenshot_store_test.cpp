/*
 * Checks how the four screenshot notes are kept between starts: a stored string with one digit per
 * slot, and a PNG file per slot beside it. A slot marked 1 holds a picture, 0 is open but empty,
 * and 2 is locked, so its file is ignored. Creating the controller reads both sources, so a test
 * fills the store and the folder first, then compares the states in memory with the stored string,
 * which a normal start leaves alone. After a capture or a delete, WaitForFiles comes before any
 * look at the disk.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "game/notes/ScreenShotFiles.h"
#include "tests/game/notes/notes_fixture.h"

namespace {

using game::ScreenShotController;
using notestest::NotesWorld;
namespace fs = std::filesystem;

// The states come out in the form of the stored string, so the two compare directly.
// m_ThumbnailInfo is static and outlives a world: the result speaks for the current one only once
// its controller exists.
std::string Slots() {
  std::string s;
  for (int v : ScreenShotController::m_ThumbnailInfo) s += static_cast<char>('0' + v);
  return s;
}

// What a start makes of the stored states and the files found beside them.
TEST(ScreenShotStore, StartReadsStatesAndFiles) {
  struct Case {
    const char* name;
    const char* stored;  // nullptr: no key
    // Slot indexes from 0, while the file names count from 1: slot 0 is ss1.png.
    std::vector<int> good, damaged;
    const char* slots;
    const char* storedAfter;  // the start writes nothing
  };
  // The last row is too short as well as malformed: 1 has its file, x becomes 2, 0 stays and the
  // missing fourth digit becomes 2, giving 1202.
  const Case cases[] = {
      {"first start", nullptr, {}, {}, "2222", "(absent)"},
      {"unlocked, no files", "0022", {}, {}, "0022", "0022"},
      {"pictures found", "1122", {0, 1}, {}, "1122", "1122"},
      {"marked 1, file gone", "1102", {0}, {}, "1002", "1102"},
      {"marked 0, file there", "0000", {3}, {}, "0001", "0000"},
      {"file of a locked slot ignored", "0222", {1}, {}, "0222", "0222"},
      {"damaged files are empty slots", "1110", {0}, {1, 2}, "1000", "1110"},
      {"bad digit stays locked", "1x0", {0}, {}, "1202", "1x0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NotesWorld w;
    if (c.stored) w.store->SetString("ThumbnailInfo", c.stored);
    for (int s : c.good) w.GoodFile(s);
    int n = 0;
    // Alternates the two kinds of damage: with slots 1 and 2, n is 0 for slot 1, which gets plain
    // text, and 1 for slot 2, which gets half a PNG.
    for (int s : c.damaged) w.DamagedFile(s, /*cut=*/n++ % 2 == 1);
    ScreenShotController* ssc = w.Controller();
    EXPECT_EQ(Slots(), c.slots);
    EXPECT_EQ(w.Stored(), c.storedAfter);
    for (int i = 0; i < 4; ++i) {
      const bool holds = c.slots[i] == '1';
      EXPECT_EQ(ssc->m_ScreenShotTexture[i] != nullptr, holds) << "slot " << i;
      if (holds) {
        EXPECT_EQ(ssc->m_ScreenShotTexture[i]->width, 4);
      }
    }
  }
}

TEST(ScreenShotStore, DevelopmentBuildUnlocksEverySlotAndShowsFilesAgain) {
  NotesWorld w;
  w.platform.SetDevelopmentBuild(true);
  w.store->SetString("ThumbnailInfo", "2222");
  // The slot has to be unlocked before this file counts; finding it then sets slot 2 to 1 in
  // memory while the store keeps 0.
  w.GoodFile(2);
  ScreenShotController* ssc = w.Controller();
  EXPECT_EQ(w.Stored(), "0000");  // written at once, before the files are looked at
  EXPECT_EQ(Slots(), "0010");
  EXPECT_NE(ssc->m_ScreenShotTexture[2], nullptr);
}

TEST(ScreenShotStore, RewardsUnlockTwoThenOneAtATime) {
  NotesWorld w;
  ScreenShotController* ssc = w.Controller();
  // No key is stored, so all four slots start locked. The fourth call finds nothing left to unlock
  // and must change nothing.
  for (const char* expected : {"0022", "0002", "0000", "0000"}) {
    ssc->UnlockScreenShot();
    EXPECT_EQ(w.Stored(), expected);
    EXPECT_EQ(Slots(), expected);
  }
}

TEST(ScreenShotStore, NewGameEmptiesUnlockedSlotsAndDeletesTheirFiles) {
  for (const char* before : {"0022", "1122", "1012"}) {
    SCOPED_TRACE(before);
    NotesWorld w;
    w.store->SetString("ThumbnailInfo", before);
    for (int i = 0; i < 4; ++i)
      if (before[i] == '1') w.GoodFile(i);
    ScreenShotController* ssc = w.Controller();
    ssc->AllDeleteFile();
    ssc->WaitForFiles();
    // A 1 falls back to 0 and a 2 stays 2, so 1012 gives 0002: a new game keeps what was unlocked.
    const std::string expected = std::string(before) == "1012" ? "0002" : "0022";
    EXPECT_EQ(w.Stored(), expected);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(fs::exists(w.File(i))) << "slot " << i;
  }
}

TEST(ScreenShotStore, CaptureSizeClassFollowsTheScreen) {
  struct Case {
    int w, h, cls;
    float height, rectY;
  };
  // The 9:16 class takes the band height from the screen width, 1080 * 1.08275 = 1169.37, while
  // the other two take it from the screen height, 2160 * 0.56 = 1209.6.
  const Case cases[] = {
      {1080, 1920, ScreenShotController::CONST_ASPECT_916, 1080 * 1.08275f, 576},
      // Wider than 9:16: a = 720 / 9 * 16 = 1280 > 1200, so b = 0.
      {720, 1200, ScreenShotController::CONST_ASPECT_916, 720 * 1.08275f, 384},
      // Taller than 9:16 but in no class: the band sits b = (1800 - 1600) / 2 higher.
      {900, 1800 + 1, ScreenShotController::CONST_ASPECT_916, 900 * 1.08275f, 1600 * 0.3f + 100.5f},
      {1536, 2048, ScreenShotController::CONST_ASPECT_34, 2048 * 0.61f, 2048 * 0.29f},
      {1640, 2360, ScreenShotController::CONST_ASPECT_34, 2360 * 0.61f, 2360 * 0.29f},
      {1080, 2160, ScreenShotController::CONST_ASPECT_919, 2160 * 0.56f, 2160 * 0.28f},
      {1080, 2340, ScreenShotController::CONST_ASPECT_919, 2340 * 0.56f, 2340 * 0.28f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    NotesWorld w;
    // The class and the band are read right after creation, so the screen size has to be set
    // before the controller exists.
    w.platform.SetScreenSize(c.w, c.h);
    ScreenShotController* ssc = w.Controller();
    EXPECT_EQ(ssc->m_AspectSizeFlag, c.cls);
    EXPECT_NEAR(ssc->m_Height, c.height, 0.01f);
    EXPECT_NEAR(ssc->m_RectY, c.rectY, 0.01f);
  }
}

// 1080 x 1920: the band is 1080 x 1169 pixels, 576 above the bottom edge; it is read
// at the end of the frame, and the file is written whole by the worker.
TEST(ScreenShotStore, CaptureReadsTheBandAtTheEndOfTheFrameAndKeepsItOnDisk) {
  NotesWorld w;
  w.store->SetString("ThumbnailInfo", "0022");
  ScreenShotController* ssc = w.Controller();
  eng::PicturePtr got;
  ssc->CaptureScreenShot(0, [&](const eng::PicturePtr& p) { got = p; });
  EXPECT_TRUE(w.reader.asked.empty());  // nothing is read before the frame is drawn
  EXPECT_EQ(got, nullptr);
  w.Step();
  ASSERT_EQ(w.reader.asked.size(), 1u);
  EXPECT_EQ(w.reader.asked[0].x, 0);
  EXPECT_EQ(w.reader.asked[0].y, 576);
  EXPECT_EQ(w.reader.asked[0].w, 1080);
  EXPECT_EQ(w.reader.asked[0].h, 1169);
  ASSERT_NE(got, nullptr);
  // The callback gets the very picture object the controller keeps, not a copy.
  EXPECT_EQ(got, ssc->m_CaptureScreenShotTexture);
  EXPECT_EQ(w.Stored(), "1022");
  ssc->WaitForFiles();
  auto onDisk = eng::png::LoadFile(w.File(0));
  ASSERT_TRUE(onDisk);
  EXPECT_EQ(onDisk->width, 1080);
  EXPECT_EQ(onDisk->height, 1169);
  EXPECT_EQ(onDisk->channels, 3);
  EXPECT_EQ(onDisk->pixels, got->pixels);
  EXPECT_FALSE(fs::exists(w.File(0).string() + ".part"));
  // Encoded on the store's worker, never on the frame loop.
  ASSERT_NE(ssc->files(), nullptr);
  EXPECT_EQ(ssc->files()->stats().encodes, 1);
  EXPECT_EQ(ssc->files()->stats().encodesOnFrameThread, 0);
  // The next start finds it again.
  w.world->Destroy(&ssc->object());
  w.Step();
  ScreenShotController* again = w.Controller();
  EXPECT_EQ(Slots(), "1022");
  ASSERT_NE(again->m_ScreenShotTexture[0], nullptr);
  EXPECT_EQ(again->m_ScreenShotTexture[0]->pixels, got->pixels);
}

// A 10:16 tablet is in the standard class, whose band would end 18 pixels above the
// top edge: it is read from just inside the frame instead of giving a blank note.
TEST(ScreenShotStore, ABandPastTheTopEdgeIsReadFromInsideTheFrame) {
  NotesWorld w;
  w.platform.SetScreenSize(1200, 1920);
  w.store->SetString("ThumbnailInfo", "0022");
  ScreenShotController* ssc = w.Controller();
  EXPECT_NEAR(ssc->m_RectY, 2128 * 0.3f, 0.01f);  // 1200 / 9 * 16 = 2128: taller than the screen
  eng::PicturePtr got;
  ssc->CaptureScreenShot(0, [&](const eng::PicturePtr& p) { got = p; });
  w.Step();
  ASSERT_EQ(w.reader.asked.size(), 1u);
  EXPECT_EQ(w.reader.asked[0].h, 1299);
  // From 638 the band would reach 638 + 1299 = 1937, past 1920, so it starts at 621 with its
  // height uncut.
  EXPECT_EQ(w.reader.asked[0].y, 1920 - 1299);
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(got->height, 1299);
}

TEST(ScreenShotStore, ReadFailureGivesABlankNoteOfTheRightSize) {
  NotesWorld w;
  // A failed read still runs the callback and marks the slot 1; only the content of the note is
  // lost.
  w.reader.fail = true;
  w.store->SetString("ThumbnailInfo", "0022");
  ScreenShotController* ssc = w.Controller();
  eng::PicturePtr got;
  ssc->CaptureScreenShot(1, [&](const eng::PicturePtr& p) { got = p; });
  w.Step();
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(got->width, 1080);
  EXPECT_EQ(got->height, 1169);
  EXPECT_EQ(w.Stored(), "0122");
}

TEST(ScreenShotStore, DeleteRightAfterCaptureLeavesNoFile) {
  NotesWorld w;
  w.store->SetString("ThumbnailInfo", "0022");
  ScreenShotController* ssc = w.Controller();
  ssc->CaptureScreenShot(0, {});
  w.Step();
  bool called = false;
  // The callback has to run before DeleteFile returns. The capture's file work may still be
  // pending at that point, so the disk is checked only after the wait.
  ssc->DeleteFile(0, [&] { called = true; });
  EXPECT_TRUE(called);
  EXPECT_EQ(w.Stored(), "0022");
  ssc->WaitForFiles();
  EXPECT_FALSE(fs::exists(w.File(0)));
}

TEST(ScreenShotStore, FailedWriteKeepsTheEarlierPicture) {
  NotesWorld w;
  w.GoodFile(0);
  const auto before = fs::file_size(w.File(0));
  // The temporary name is taken by a folder: the write fails before the rename.
  fs::create_directories(w.File(0).string() + ".part");
  // These bytes are no PNG, so the load at the end would fail had they replaced the earlier
  // picture.
  const std::string error = game::ScreenShotFiles::WriteWhole(w.File(0), std::vector<std::uint8_t>(1000, 1));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(fs::file_size(w.File(0)), before);
  EXPECT_TRUE(eng::png::LoadFile(w.File(0)));
}

TEST(ScreenShotStore, NoDataFolderMeansNoFiles) {
  NotesWorld w;
  w.platform.SetPersistentDataFolder("");
  w.store->SetString("ThumbnailInfo", "1022");
  ScreenShotController* ssc = w.Controller();
  // With no file to be found, slot 0 drops from 1 to 0 in memory; the other digits are kept.
  EXPECT_EQ(Slots(), "0022");
  EXPECT_TRUE(ssc->FilePath(0).empty());
}

}  // namespace
