/*
 * Checks the codec that turns progress tables into strings of one character per entry and back.
 * Each test calls the codec directly, with no world or store around it. The table decoders fill a
 * caller's array in place and return whether the text was undamaged, so the tests fill that array
 * beforehand to see which entries were left alone. The riddle and constellation readers take a
 * whole value or refuse it. The last test ties the constellation layout to the item states, since
 * a block may stand in one place only.
 */
#include <array>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "game/core/Const.h"
#include "game/core/SaveCodec.h"

namespace {

namespace codec = game::savecodec;
using Const = game::Const;

TEST(SaveCodecTest, FlagsRoundTripAndDamageKeepsWhatItCannotRead) {
  std::array<bool, 100> flags{};
  flags[0] = flags[42] = flags[99] = true;
  const std::string s = codec::EncodeFlags(flags);
  // An ASSERT, because the lines below index into the string.
  ASSERT_EQ(s.size(), 100u);
  EXPECT_EQ(s[0], '1');
  EXPECT_EQ(s[1], '0');
  std::array<bool, 100> back{};
  EXPECT_TRUE(codec::DecodeFlags(s, back));
  EXPECT_EQ(back, flags);

  struct Case {
    std::string text;
    bool clean;
    bool flag0, flag1, flag2;  // after decoding over flags that were all set
  };
  const Case cases[] = {
      {std::string(100, '0'), true, false, false, false},
      {"1" + std::string(99, '0'), true, true, false, false},
      {"0x1", false, false, true, true},                    // short, and 'x' keeps flag 1
      {"12" + std::string(98, '0'), true, true, false, false},  // any digit but '1' clears
      {std::string(100, '0') + "1111", true, false, false, false},  // past 100: ignored
      {"", false, true, true, true},
  };
  for (const auto& c : cases) {
    std::array<bool, 100> f;
    // Starting from all true tells a kept entry from a cleared one: "0x1" clears flag 0, leaves
    // flag 1 set and reads flag 2 as set.
    f.fill(true);
    EXPECT_EQ(codec::DecodeFlags(c.text, f), c.clean) << c.text;
    EXPECT_EQ(f[0], c.flag0) << c.text;
    EXPECT_EQ(f[1], c.flag1) << c.text;
    EXPECT_EQ(f[2], c.flag2) << c.text;
  }
}

TEST(SaveCodecTest, ItemStatesReadOnlyTheirCodes) {
  std::array<int, 30> items{};
  items.fill(Const::ItemInfo::NO_ITEM);
  items[3] = Const::ItemInfo::DELETE_ITEM;
  items[29] = Const::ItemInfo::PUT_ITEM;
  bool clean = true;
  const std::string s = codec::EncodeDigits(items, &clean);
  EXPECT_TRUE(clean);
  std::array<int, 30> back{};
  EXPECT_TRUE(codec::DecodeItemInfo(s, back));
  EXPECT_EQ(back, items);

  // 5 to 8 are no item state: the entry keeps its value and the string is damaged.
  std::string bad = s;
  bad[4] = '7';
  back.fill(Const::ItemInfo::GET_ITEM);
  EXPECT_FALSE(codec::DecodeItemInfo(bad, back));
  EXPECT_EQ(back[4], Const::ItemInfo::GET_ITEM);
  EXPECT_EQ(back[3], Const::ItemInfo::DELETE_ITEM);

  // A value that is no single digit is written as 0 and reported.
  std::array<int, 3> wide{1, 12, -1};
  // Raised again so that the false below can only come from this call: 1 is written as is, while
  // 12 and -1 both become 0, giving "100".
  clean = true;
  EXPECT_EQ(codec::EncodeDigits(wide, &clean), "100");
  EXPECT_FALSE(clean);
}

TEST(SaveCodecTest, WholeValueReaders) {
  EXPECT_EQ(codec::DecodeRiddleMoon("0615"), (std::array<int, 4>{0, 6, 1, 5}));
  // Wrong lengths, then 7 above the top value 6, then 6 used twice, then a letter.
  for (const char* bad : {"061", "06155", "0617", "0660", "a123"}) EXPECT_FALSE(codec::DecodeRiddleMoon(bad)) << bad;

  for (const char* good : {"357", "375", "537", "573", "735"}) EXPECT_TRUE(codec::IsSuji3Answer(good));
  // "753" uses the right digits but is the one order of 3, 5 and 7 that is no answer.
  for (const char* bad : {"753", "35", "3570", ""}) EXPECT_FALSE(codec::IsSuji3Answer(bad)) << bad;

  EXPECT_EQ(codec::DecodeSeizaPos("00540"), (std::array<int, 5>{0, 0, 5, 4, 0}));
  // Blocks are numbered 1 to 5 and 0 is a free place, which may repeat; 6 is no block and "44000"
  // has block 4 twice.
  for (const char* bad : {"0054", "005400", "00560", "44000", "0054x"}) EXPECT_FALSE(codec::DecodeSeizaPos(bad)) << bad;

  EXPECT_TRUE(codec::IsSlotValue(0));
  EXPECT_TRUE(codec::IsSlotValue(Const::Item::LAST_NAMED));
  EXPECT_TRUE(codec::IsSlotValue(Const::Item::EMPTY_SLOT));
  EXPECT_FALSE(codec::IsSlotValue(Const::Item::LAST_NAMED + 1));
  EXPECT_FALSE(codec::IsSlotValue(-1));
  // Slots count from 0 but their keys count from 1, so slot 11 is the twelfth key.
  EXPECT_EQ(codec::SlotKey(0), "Item1");
  EXPECT_EQ(codec::SlotKey(11, "SaveItem"), "SaveItem12");
}

TEST(SaveCodecTest, TheConstellationCaseNeverHoldsABlockThatIsElsewhere) {
  std::array<int, 30> items{};
  items.fill(Const::ItemInfo::NO_ITEM);
  EXPECT_EQ(codec::RepairedSeizaPos(items), codec::InitSeizaPos());
  EXPECT_TRUE(codec::FitsItemStates({1, 2, 0, 0, 0}, items));

  items[Const::Item::SEIZA_SASORI] = Const::ItemInfo::GET_ITEM;  // in the bar
  items[1] = Const::ItemInfo::PUT_ITEM;                          // put back in the case
  EXPECT_FALSE(codec::FitsItemStates({1, 0, 0, Const::Item::SEIZA_SASORI, 0}, items));
  EXPECT_TRUE(codec::FitsItemStates({1, 0, 0, 0, 0}, items));
  // The repaired start layout drops the block that has left it, and even one put back
  // elsewhere: only never-taken blocks stay.
  EXPECT_EQ(codec::RepairedSeizaPos(items), (std::array<int, 5>{0, 0, Const::Item::SEIZA_YAGI, 0, 0}));
  items[Const::Item::SEIZA_YAGI] = Const::ItemInfo::PUT_ITEM;
  EXPECT_EQ(codec::RepairedSeizaPos(items), (std::array<int, 5>{0, 0, 0, 0, 0}));
}

}  // namespace
