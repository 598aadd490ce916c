// The item size table "Data/RoomItemSize": the game's own rows, and bad tables that
// must be logged and give no size (the picture keeps its size) instead of failing.

#include "support/log_capture.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/Resources.h"
#include "game/core/Const.h"
#include "game/items/ItemSizeTable.h"
#include "support/temp_dir.h"

namespace {

// Reads item sizes with ReadItemSize, first from the game's content and then from small tables
// written to a temporary folder. The content test walks the named items by number and compares two
// of the book's values. The other test writes one bad table at a time and expects both an empty
// result and a logged error, then proves with a good row that the folder itself works. A new
// Resources is made for each table, so nothing read from an earlier one can carry over.
TEST(ItemSizeTableTest, EveryNamedItemHasARowWithAPictureSize) {
  eng::Resources resources(OBS_CONTENT_DIR);
  for (int item = 0; item <= game::Const::Item::LAST_NAMED; ++item) {
    const auto size = game::ReadItemSize(&resources, item);
    ASSERT_TRUE(size) << "item " << item;
    EXPECT_GT(size->sizex, 0) << "item " << item;
    EXPECT_GT(size->sizey, 0) << "item " << item;
    EXPECT_GT(size->zoomsizex, 0) << "item " << item;
    EXPECT_GT(size->zoomsizey, 0) << "item " << item;
  }
  // The book's row, as the cells and the zoom board read it.
  const auto book = game::ReadItemSize(&resources, game::Const::Item::BOOK);
  ASSERT_TRUE(book);
  EXPECT_EQ(book->sizex, 84);
  EXPECT_EQ(book->zoomsizey, 500);
}

TEST(ItemSizeTableTest, BadTablesAreLoggedAndGiveNoSize) {
  struct Case {
    const char* why;
    const char* json;  // nullptr: no file at all
    int item;
  };
  const char* good = R"({"sizex": 1, "sizey": 2, "zoomsizex": 3, "zoomsizey": 4})";
  // The row's index in the list is the item number, so this table knows item 0 only. Items 1 and
  // -1 must fail on the index although the table is good.
  const std::string oneRow = std::string(R"({"sheets": [{"list": [)") + good + "]}]}";
  // The cases run from the outside in: file, JSON, sheets, list, row, single size. The value
  // 3000000000 is a whole number but lies above 2147483647, the largest 32-bit int.
  const Case cases[] = {
      {"no file", nullptr, 0},
      {"not JSON", "{ sheets", 0},
      {"not an object", "[1, 2]", 0},
      {"no sheets", R"({"list": []})", 0},
      {"sheets empty", R"({"sheets": []})", 0},
      {"sheet not an object", R"({"sheets": [3]})", 0},
      {"sheet without a list", R"({"sheets": [{"name": "RoomItemSize"}]})", 0},
      {"row past the end", oneRow.c_str(), 1},
      {"negative item", oneRow.c_str(), -1},
      {"row not an object", R"({"sheets": [{"list": [[1, 2, 3, 4]]}]})", 0},
      {"size missing", R"({"sheets": [{"list": [{"sizex": 1, "sizey": 2, "zoomsizex": 3}]}]})", 0},
      {"size not a whole number", R"({"sheets": [{"list": [{"sizex": 1.5, "sizey": 2, "zoomsizex": 3, "zoomsizey": 4}]}]})", 0},
      {"size a string", R"({"sheets": [{"list": [{"sizex": "1", "sizey": 2, "zoomsizex": 3, "zoomsizey": 4}]}]})", 0},
      {"size negative", R"({"sheets": [{"list": [{"sizex": 1, "sizey": -2, "zoomsizex": 3, "zoomsizey": 4}]}]})", 0},
      {"size too large", R"({"sheets": [{"list": [{"sizex": 1, "sizey": 2, "zoomsizex": 3000000000, "zoomsizey": 4}]}]})", 0},
  };
  const auto root = testsupport::MakeTempDir("obs_item_size_table_");
  for (const Case& c : cases) {
    std::filesystem::remove_all(root / "Data");
    std::filesystem::create_directories(root / "Data");
    // The temporary stream closes at the end of the statement, so the table is fully written
    // before it is read.
    if (c.json) std::ofstream(root / "Data" / "RoomItemSize.json") << c.json;
    eng::Resources resources(root);
    testsupport::LogCapture log(eng::log::Level::Error);
    EXPECT_FALSE(game::ReadItemSize(&resources, c.item)) << c.why;
    EXPECT_FALSE(log.lines().empty()) << c.why;
  }

  // The same folder with a good row reads it.
  std::filesystem::remove_all(root / "Data");
  std::filesystem::create_directories(root / "Data");
  std::ofstream(root / "Data" / "RoomItemSize.json") << oneRow;
  {
    eng::Resources resources(root);
    const auto size = game::ReadItemSize(&resources, 0);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->sizex, 1);
    EXPECT_EQ(size->sizey, 2);
    // The four sizes differ, so two swapped fields would show.
    EXPECT_EQ(size->zoomsizex, 3);
    EXPECT_EQ(size->zoomsizey, 4);
  }
  std::filesystem::remove_all(root);

  // Without resources there is no size either, and no crash.
  EXPECT_FALSE(game::ReadItemSize(nullptr, 0));
}

}  // namespace
