/*
 * Checks a key-value save store from both sides: through its own calls, and through the save.db
 * file it leaves in a temporary folder. The typical test opens a store, sets values, flushes, then
 * opens another store on the same folder to see what reached the disk. Helpers prepare the bad
 * cases by writing raw bytes, running SQL over a separate SQLite connection, forking a child to be
 * killed, or switching on faults in the faulty VFS layer. File damage has to be done while no
 * store is open, and a fault has to be set after the good save is made, or the setup itself would
 * fail.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "engine/SaveStore.h"
#include "support/faulty_vfs.h"

namespace fs = std::filesystem;

namespace {

// A fresh folder per test, removed afterwards.
class SaveStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the six X's in place, so the template must be a writable string, and dir_
    // takes its value only after the call.
    std::string tmpl = (fs::temp_directory_path() / "obs-save-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override {
    std::error_code ec;
    // The error_code overload keeps a failed cleanup from throwing out of the teardown.
    fs::remove_all(dir_, ec);
  }
  // Opens a new store on the same folder with every call, even while an earlier one is still open.
  // Tests use this to look at the disk instead of the first store's memory.
  std::unique_ptr<eng::SaveStore> Open() { return eng::SaveStore::Open(dir_); }
  fs::path File() const { return dir_ / "save.db"; }
  // Matches by prefix, so the -wal and -shm files that were moved along are counted too: one
  // damaged save with both side files gives three entries.
  std::vector<fs::path> CorruptCopies() const {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir_)) {
      if (e.path().filename().string().starts_with("save.db.corrupt-")) out.push_back(e.path());
    }
    return out;
  }

  fs::path dir_;
};

// Collects log lines of one level while alive.
class LogCapture {
 public:
  explicit LogCapture(eng::log::Level level) {
    // The listener holds this, so the object must stay where it is until the destructor removes
    // the listener. The text arrives as a view and is copied into a string to outlive the call.
    id_ = eng::log::AddListener([this, level](eng::log::Level l, std::string_view text) {
      if (l == level) lines_.emplace_back(text);
    });
  }
  ~LogCapture() { eng::log::RemoveListener(id_); }
  const std::vector<std::string>& lines() const { return lines_; }
  bool Any(std::string_view part) const {
    for (const auto& l : lines_) {
      if (l.find(part) != std::string::npos) return true;
    }
    return false;
  }

 private:
  int id_ = 0;
  std::vector<std::string> lines_;
};

// Replaces the whole file. Empty bytes leave a file of length zero, which the empty-file test
// relies on.
void WriteFile(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

TEST_F(SaveStoreTest, ValuesRoundTripBeforeAndAfterReopen) {
  // The explicit length 3 keeps the bytes after the NUL; without it the string would end at "a".
  const std::string withNul("a\0b", 3);
  const std::string longText(100000, 'x');
  const int ints[] = {0, -1, 42, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
  const float floats[] = {0.1f, -0.0f, 3.0e38f, std::numeric_limits<float>::denorm_min(),
                          std::numeric_limits<float>::infinity()};
  const std::string strings[] = {"", "hello", "日本語のテキスト", withNul, longText};

  // The fallbacks 7 and "def" are not among the stored values, so a missing key can't pass for a
  // stored one.
  auto check = [&](const eng::SaveStore& s) {
    for (std::size_t i = 0; i < std::size(ints); ++i) {
      EXPECT_EQ(s.GetInt("i" + std::to_string(i), 7), ints[i]) << i;
      EXPECT_TRUE(s.HasInt("i" + std::to_string(i)));
    }
    for (std::size_t i = 0; i < std::size(floats); ++i) {
      const float got = s.GetFloat("f" + std::to_string(i), 7);
      EXPECT_EQ(got, floats[i]) << i;
      // -0.0f compares equal to 0.0f, so only the sign bit shows whether the minus survived.
      EXPECT_EQ(std::signbit(got), std::signbit(floats[i])) << i;
    }
    // NaN is unequal to itself, hence isnan. SQLite turns a bound NaN into NULL, so the kind is
    // checked as well: the key must still count as a Float.
    EXPECT_TRUE(std::isnan(s.GetFloat("nan", 7)));
    EXPECT_EQ(s.Kind("nan"), eng::SaveKind::Float);
    for (std::size_t i = 0; i < std::size(strings); ++i) {
      EXPECT_EQ(s.GetString("s" + std::to_string(i), "def"), strings[i]) << i;
    }
  };

  {
    auto s = Open();
    ASSERT_TRUE(s->isPersistent());
    for (std::size_t i = 0; i < std::size(ints); ++i) s->SetInt("i" + std::to_string(i), ints[i]);
    for (std::size_t i = 0; i < std::size(floats); ++i) s->SetFloat("f" + std::to_string(i), floats[i]);
    s->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    for (std::size_t i = 0; i < std::size(strings); ++i) s->SetString("s" + std::to_string(i), strings[i]);
    check(*s);  // visible before any flush
    s->Flush();
    check(*s);
  }
  // The first store went out of scope above, so these values come from the file.
  check(*Open());
}

TEST_F(SaveStoreTest, ValueOfAnotherKindReadsAsAbsent) {
  auto s = Open();
  // Text that looks like a number, to show that GetInt does not parse it.
  s->SetString("name", "12");
  s->SetInt("count", 3);
  s->SetFloat("volume", 0.5f);

  EXPECT_EQ(s->GetInt("name", -1), -1);
  EXPECT_EQ(s->GetFloat("name", -1), -1);
  EXPECT_EQ(s->GetFloat("count", -1), -1) << "an int is not converted to a float";
  EXPECT_EQ(s->GetString("count", "none"), "none");
  EXPECT_EQ(s->GetInt("volume", -1), -1);
  EXPECT_EQ(s->GetString("volume", "none"), "none");

  EXPECT_TRUE(s->Has("name") && s->Has("count") && s->Has("volume"));
  EXPECT_FALSE(s->Has("missing"));
  EXPECT_EQ(s->Kind("name"), eng::SaveKind::String);
  EXPECT_EQ(s->Kind("count"), eng::SaveKind::Int);
  EXPECT_EQ(s->Kind("volume"), eng::SaveKind::Float);
  EXPECT_EQ(s->Kind("missing"), eng::SaveKind::None);
  EXPECT_FALSE(s->HasInt("name"));

  // Setting another kind replaces the value and its kind.
  s->SetInt("name", 5);
  EXPECT_EQ(s->Kind("name"), eng::SaveKind::Int);
  EXPECT_EQ(s->GetString("name", "gone"), "gone");
  EXPECT_EQ(s->GetInt("name"), 5);
}

TEST_F(SaveStoreTest, DeleteAndDeleteAllLastAcrossReopen) {
  {
    auto s = Open();
    s->SetInt("a", 1);
    s->SetInt("b", 2);
    s->SetString("c", "three");
    s->Flush();
    s->Delete("a");
    s->Delete("never-set");
    EXPECT_FALSE(s->Has("a"));
    EXPECT_EQ(s->GetInt("a", -1), -1);
    s->Flush();
  }
  {
    auto s = Open();
    EXPECT_FALSE(s->Has("a"));
    EXPECT_EQ(s->GetInt("b"), 2);
    // The deletion and the later set of "d" go out in the same flush. The deletion has to take
    // effect first, or "d" would vanish with the rest.
    s->DeleteAll();
    EXPECT_FALSE(s->Has("b"));
    EXPECT_FALSE(s->Has("c"));
    s->SetInt("d", 4);  // the store stays usable after DeleteAll
    s->Flush();
  }
  auto s = Open();
  EXPECT_FALSE(s->Has("b") || s->Has("c"));
  EXPECT_EQ(s->GetInt("d"), 4);
}

TEST_F(SaveStoreTest, ReopenShowsFlushedValuesOnly) {
  {
    auto s = Open();
    s->SetInt("a", 1);
    s->Flush();
    // From here on nothing is flushed. Memory moves through 2, deleted and 3, while the file stays
    // at 1; closing the store must drop these changes, not save them.
    s->SetInt("a", 2);
    s->SetInt("b", 1);
    s->Delete("a");
    s->SetInt("a", 3);
    EXPECT_EQ(s->GetInt("a"), 3);
  }  // closed without Flush
  auto s = Open();
  EXPECT_EQ(s->GetInt("a"), 1);
  EXPECT_FALSE(s->Has("b"));
}

TEST_F(SaveStoreTest, KilledProcessKeepsLastFlushOnly) {
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    try {
      auto s = eng::SaveStore::Open(dir_);
      s->SetInt("A", 1);
      s->Flush();
      s->SetInt("A", 2);
      s->SetInt("B", 1);
      // SIGKILL can't be caught, so no destructor or exit handler gets a chance to write the
      // pending values.
      kill(getpid(), SIGKILL);
    } catch (...) {
    }
    // The child must not return into the test runner, or it would go on running tests as a second
    // process. _exit also skips the exit handlers inherited from the parent.
    _exit(3);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  // Tells the intended kill from an early end: a child that got as far as _exit(3) has exited
  // normally and fails here.
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child failed before the kill: " << status;

  auto s = Open();
  EXPECT_EQ(s->GetInt("A"), 1);
  EXPECT_FALSE(s->Has("B"));
  EXPECT_TRUE(CorruptCopies().empty());
}

// Values flushed together are never torn apart, wherever the kill lands.
TEST_F(SaveStoreTest, KillDuringFlushesNeverTearsAFlush) {
  // The rounds share one folder, so each child counts on from the x the last one left. The delay
  // before the kill grows from 0 to 35 ms, to land at different points of a flush.
  for (int round = 0; round < 6; ++round) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(ready[0]);
      try {
        auto s = eng::SaveStore::Open(dir_);
        for (int i = s->GetInt("x") + 1;; ++i) {
          s->SetInt("x", i);
          // The length follows from i, so the text can be checked against x afterwards: x = 5003
          // must come with 3 characters.
          s->SetString("text", std::string(static_cast<std::size_t>(i % 5000), 'q'));
          s->SetInt("y", i);
          s->Flush();
          // Reports once, after the first flush has returned, so the parent doesn't kill before
          // there is anything to find. Setting the descriptor to -1 keeps later turns from writing
          // again.
          if (ready[1] >= 0) {
            const char c = 1;
            if (write(ready[1], &c, 1) != 1) _exit(4);
            close(ready[1]);
            ready[1] = -1;
          }
        }
      } catch (...) {
      }
      _exit(3);
    }
    // With the parent's write end closed, a child that dies early makes the read below return 0
    // instead of blocking.
    close(ready[1]);
    char c = 0;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    close(ready[0]);
    std::this_thread::sleep_for(std::chrono::milliseconds(round * 7));
    kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << status;

    auto s = Open();
    const int x = s->GetInt("x", -1);
    EXPECT_GE(x, 1) << round;
    // The fallbacks differ (-1 for x, -2 for y), so two missing values can't pass as a matching
    // pair.
    EXPECT_EQ(s->GetInt("y", -2), x) << round;
    EXPECT_EQ(s->GetString("text").size(), static_cast<std::size_t>(x % 5000)) << round;
  }
  EXPECT_TRUE(CorruptCopies().empty());
}

// One way to spoil the save. make gets the path of save.db before any store has been opened there,
// so it creates the file itself.
struct CorruptCase {
  const char* name;
  void (*make)(const fs::path& file);
};
// GoogleTest finds this overload through the type's namespace and prints the name in messages
// instead of raw bytes.
void PrintTo(const CorruptCase& c, std::ostream* os) { *os << c.name; }

void Garbage(const fs::path& file) { WriteFile(file, std::string(5000, 'G') + "not a database"); }

void GarbageWithWal(const fs::path& file) {
  Garbage(file);
  WriteFile(file.string() + "-wal", std::string(3000, 'W'));
  WriteFile(file.string() + "-shm", std::string(3000, 'S'));
}

// Works over its own connection, past the store. ASSERT_ macros return from the function they
// stand in, so a failure here ends this helper and not the calling test.
void SqlExec(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// A sound database whose prefs table has other columns than the store expects, so only a look at
// the table's shape reveals it.
void WrongTableShape(const fs::path& file) { SqlExec(file, "CREATE TABLE prefs(name TEXT, data BLOB)"); }

void MissingTypeColumn(const fs::path& file) { SqlExec(file, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value)"); }

// A sound header but a damaged b-tree page, which only quick_check notices.
void DamagedPage(const fs::path& file) {
  // The page size must be set before the first table is created. 2000 rows make the file long
  // enough for the write below to land inside it.
  SqlExec(file,
          "PRAGMA page_size=4096; CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value);"
          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<2000)"
          "INSERT INTO prefs SELECT 'key' || i, 'int', i FROM n;");
  std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
  // Byte 12388 lies 100 bytes into the fourth 4096-byte page. The 2000 junk bytes end within that
  // page, so the file header and the schema on the first page stay whole.
  f.seekp(4096 * 3 + 100);
  const std::string junk(2000, '\xEE');
  f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
}

class SaveStoreCorruptTest : public SaveStoreTest, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(SaveStoreCorruptTest, MovesFileAsideAndStartsFresh) {
  GetParam().make(File());
  {
    LogCapture errors(eng::log::Level::Error);
    auto s = Open();
    ASSERT_TRUE(s->isPersistent());
    EXPECT_FALSE(s->troubled());
    // Only this case starts from a file with rows worth saving, so it is picked out by its
    // function pointer.
    if (GetParam().make == &DamagedPage) {
      // The rows before the damaged page are still readable and come along, unchanged.
      EXPECT_EQ(s->GetInt("key5"), 5);
      for (int i = 1; i <= 2000; ++i) {
        const std::string k = "key" + std::to_string(i);
        // A key may be lost with the damaged page, but one that comes through must have its own
        // value: key1200 is either absent or 1200.
        if (s->Has(k)) {
          EXPECT_EQ(s->GetInt(k), i) << k;
        }
      }
    } else {
      EXPECT_FALSE(s->Has("key5"));
    }
    EXPECT_TRUE(errors.Any(File().string())) << "the error names the file";
    s->SetInt("fresh", 1);
    s->Flush();
  }
  const auto copies = CorruptCopies();
  std::vector<fs::path> mains;
  for (const auto& c : copies) {
    // Leaves out the side files, so that what remains is one entry per damaged save.
    if (!c.string().ends_with("-wal") && !c.string().ends_with("-shm")) mains.push_back(c);
  }
  ASSERT_EQ(mains.size(), 1u);
  if (GetParam().make == &GarbageWithWal) {
    EXPECT_EQ(copies.size(), 3u) << "the -wal and -shm files move with it";
    EXPECT_EQ(fs::file_size(mains[0].string() + "-wal"), 3000u) << "kept as it was";
    EXPECT_TRUE(fs::exists(mains[0].string() + "-shm"));
  }
  auto s = Open();  // the fresh store is sound on the next start
  EXPECT_EQ(s->GetInt("fresh"), 1);
  // An unchanged count shows that the replacement was not itself taken for damaged and moved
  // aside.
  EXPECT_EQ(CorruptCopies().size(), copies.size());
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveStoreCorruptTest,
                         ::testing::Values(CorruptCase{"Garbage", &Garbage},
                                           CorruptCase{"GarbageWithWal", &GarbageWithWal},
                                           CorruptCase{"WrongTableShape", &WrongTableShape},
                                           CorruptCase{"MissingTypeColumn", &MissingTypeColumn},
                                           CorruptCase{"DamagedPage", &DamagedPage}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(SaveStoreTest, EmptyFileIsANewStoreNotACorruptOne) {
  WriteFile(File(), "");  // what a crash right after creating the file leaves
  auto s = Open();
  s->SetInt("a", 1);
  s->Flush();
  EXPECT_EQ(Open()->GetInt("a"), 1);
  EXPECT_TRUE(CorruptCopies().empty());
}

TEST_F(SaveStoreTest, UncreatableFolderFallsBackToMemory) {
  // A plain file in the parent's place makes creating the folder fail even for root, whom
  // permissions would not stop.
  WriteFile(dir_ / "plainfile", "x");
  LogCapture errors(eng::log::Level::Error);
  auto s = eng::SaveStore::Open(dir_ / "plainfile" / "saves");
  EXPECT_FALSE(s->isPersistent());
  EXPECT_FALSE(errors.lines().empty());
  s->SetInt("a", 1);
  s->Flush();
  EXPECT_EQ(s->GetInt("a"), 1);
}

TEST_F(SaveStoreTest, OpenCreatesMissingFolders) {
  const fs::path nested = dir_ / "a" / "b";
  // The temporary store lives to the end of this statement. The file must exist although no value
  // was set.
  eng::SaveStore::Open(nested)->Flush();
  EXPECT_TRUE(fs::exists(nested / "save.db"));
}

TEST_F(SaveStoreTest, KeysWithQuotesAndSqlAreJustKeys) {
  const std::vector<std::string> keys = {"'",  "\"",  "'; DROP TABLE prefs; --", "a%", "a_", "?1", "key' OR '1'='1", "",
                                         "\\", "日本"};
  {
    auto s = Open();
    // Each key gets its own number, "a%" 103 and "a_" 104, so a mix-up between keys shows as a
    // wrong value.
    for (std::size_t i = 0; i < keys.size(); ++i) s->SetInt(keys[i], static_cast<int>(i) + 100);
    s->Flush();
  }
  auto s = Open();
  for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(s->GetInt(keys[i], -1), static_cast<int>(i) + 100) << keys[i];
  EXPECT_FALSE(s->Has("a")) << "no pattern matching";
  EXPECT_FALSE(s->Has("ab"));
  EXPECT_FALSE(s->Has("key"));
  // Taken as a LIKE pattern, "a%" would delete "a_" too.
  s->Delete("a%");
  EXPECT_TRUE(s->Has("a_"));
}

TEST(SaveStoreFolder, DefaultFolderFollowsXdgThenHome) {
  struct Case {
    const char* xdg;  // nullptr = unset
    const char* home;
    const char* want;
  };
  const Case cases[] = {
      {"/data", "/home/u", "/data/observatory"},
      {"", "/home/u", "/home/u/.local/share/observatory"},
      {nullptr, "/home/u", "/home/u/.local/share/observatory"},
      {"relative/dir", "/home/u", "/home/u/.local/share/observatory"},
  };
  // Copies the value, since a later setenv may invalidate the pointer from getenv. nullopt keeps
  // an unset variable apart from an empty one, so the end of the test can restore either state.
  auto saved = [](const char* n) -> std::optional<std::string> {
    const char* v = std::getenv(n);
    return v ? std::optional<std::string>(v) : std::nullopt;
  };
  const auto oldXdg = saved("XDG_DATA_HOME");
  const auto oldHome = saved("HOME");
  for (const Case& c : cases) {
    if (c.xdg) {
      setenv("XDG_DATA_HOME", c.xdg, 1);
    } else {
      unsetenv("XDG_DATA_HOME");
    }
    setenv("HOME", c.home, 1);
    EXPECT_EQ(eng::SaveStore::DefaultFolder(), c.want) << (c.xdg ? c.xdg : "(unset)");
  }
  oldXdg ? setenv("XDG_DATA_HOME", oldXdg->c_str(), 1) : unsetenv("XDG_DATA_HOME");
  oldHome ? setenv("HOME", oldHome->c_str(), 1) : unsetenv("HOME");
}

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A save as the game leaves it: a few values, flushed, the store closed.
void MakeGoodSave(const fs::path& dir) {
  auto s = eng::SaveStore::Open(dir);
  s->SetInt("VersionNo", 100);
  s->SetString("EventInfo", std::string(100, '1'));
  s->SetInt("Item1", 8);
  s->Flush();
}

// Gives the first column of the first row as text. A failed open, a bad statement and an empty
// result all come back as "(no row)", a NULL as "(null)", so a comparison with the wanted text
// fails instead of crashing.
std::string FirstRow(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  std::string out = "(no row)";
  if (sqlite3_open(file.c_str(), &db) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
      const auto* t = sqlite3_column_text(st, 0);
      // The text belongs to the statement and must be copied before the finalize below.
      out = t ? reinterpret_cast<const char*>(t) : "(null)";
    }
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return out;
}

struct OpenFault {
  const char* name;
  void (*cause)(const fs::path& dir);
  bool valuesReadable;  // whether the run can still show the saved values
};
void PrintTo(const OpenFault& c, std::ostream* os) { *os << c.name; }

class SaveStoreOpenFaultTest : public SaveStoreTest, public ::testing::WithParamInterface<OpenFault> {
 protected:
  // As a fixture member it is there before SetUp and until after TearDown, so it covers all stores
  // the test opens.
  faulty::Scope vfs_;
};

// Nothing but SQLite's own "corrupt" or "not a database" may cost the player a save:
// a passing fault leaves the file as it was, the run goes on in memory (with the
// saved values where they can be read), and the next start uses the file again.
TEST_P(SaveStoreOpenFaultTest, KeepsTheFileUntouchedAndRetriesAtNextStart) {
  MakeGoodSave(dir_);
  // Taken after the good save and before the fault, as the reference for the byte comparison.
  const std::string before = ReadAll(File());
  GetParam().cause(dir_);
  {
    LogCapture errors(eng::log::Level::Error);
    auto s = Open();
    EXPECT_FALSE(s->isPersistent());
    EXPECT_TRUE(s->troubled());
    EXPECT_TRUE(errors.Any("untouched")) << (errors.lines().empty() ? "" : errors.lines()[0]);
    if (GetParam().valuesReadable) {
      EXPECT_EQ(s->GetInt("Item1"), 8);
      EXPECT_EQ(s->GetString("EventInfo"), std::string(100, '1'));
    }
    s->SetInt("Item1", 9);  // play goes on in memory
    s->Flush();
    EXPECT_EQ(s->GetInt("Item1"), 9);
  }
  // The faults must be off before the next Open, which is expected to work normally.
  faulty::Scope::Reset();
  EXPECT_EQ(ReadAll(File()), before) << "the save file is byte for byte as it was";
  EXPECT_TRUE(CorruptCopies().empty());
  // Clears the folders planted by the last two cases; remove deletes an empty folder and does
  // nothing where the name doesn't exist.
  for (const char* dirName : {"save.db-wal", "save.db-journal"}) fs::remove(dir_ / dirName);

  auto s = Open();
  EXPECT_TRUE(s->isPersistent());
  EXPECT_FALSE(s->troubled());
  // 8 and not 9: what was set during the troubled run stayed in memory and ended with it.
  EXPECT_EQ(s->GetInt("Item1"), 8);
  EXPECT_EQ(s->GetInt("VersionNo"), 100);
}

// Four cases set a fault in the VFS layer; two put real folders where SQLite wants its log or
// journal. With false as the last field the saved values are not checked during the troubled run,
// only at the next start.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveStoreOpenFaultTest,
    ::testing::Values(
        OpenFault{"DiskFull", [](const fs::path&) { faulty::faults().diskFull = true; }, true},
        OpenFault{"ReadOnlyFolder", [](const fs::path&) { faulty::faults().readOnly = true; }, true},
        OpenFault{"UnreadableFile", [](const fs::path&) { faulty::faults().unopenable = "save.db"; }, false},
        OpenFault{"UnopenableLog", [](const fs::path&) { faulty::faults().unopenable = "save.db-wal"; }, true},
        OpenFault{"WalIsAFolder", [](const fs::path& d) { fs::create_directory(d / "save.db-wal"); }, false},
        OpenFault{"JournalIsAFolder", [](const fs::path& d) { fs::create_directory(d / "save.db-journal"); }, false}),
    [](const auto& param) { return std::string(param.param.name); });

struct Damage {
  const char* name;
  void (*make)(const fs::path& file);
};
void PrintTo(const Damage& c, std::ostream* os) { *os << c.name; }

// Garbles the copy of "VersionNo" in the key index: the table and the b-tree are sound,
// so quick_check passes, but a lookup of the key misses.
void GarbleIndexEntry(const fs::path& file) {
  // SQLite makes this index by itself for the primary key of prefs.
  const std::string page = FirstRow(file, "SELECT rootpage FROM sqlite_schema WHERE name = 'sqlite_autoindex_prefs_1'");
  const std::size_t pageSize = std::stoul(FirstRow(file, "PRAGMA page_size"));
  std::string bytes = ReadAll(file);
  // Page numbers start at 1: root page 3 with 4096-byte pages begins at byte 8192. The search
  // starts there and must hit within that page, or the table's own copy would be changed instead.
  const std::size_t from = (std::stoul(page) - 1) * pageSize;
  const std::size_t at = bytes.find("VersionNo", from);
  ASSERT_TRUE(at != std::string::npos && at < from + pageSize);
  // Same length, and "WersionNo" still sorts before "key...", so the index stays well formed and
  // in order; it merely disagrees with the table.
  bytes[at] = 'W';
  WriteFile(file, bytes);
}

// What a game did with such a file before it was checked in full: the lookup missed,
// so the next write added a second "VersionNo" row.
void GarbleIndexThenWriteAgain(const fs::path& file) {
  GarbleIndexEntry(file);
  // The unique index no longer holds "VersionNo", so SQLite accepts a second row with that key.
  SqlExec(file, "INSERT INTO prefs(key, type, value) VALUES('VersionNo', 'int', 101)");
}

class SaveStoreDamageTest : public SaveStoreTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(SaveStoreDamageTest, DamageThatFoolsQuickCheckIsFoundAndMended) {
  {
    auto s = Open();
    for (int i = 0; i < 300; ++i) s->SetString("key" + std::to_string(i), std::string(40, 'x'));
    s->SetInt("VersionNo", 100);
    s->Flush();
  }
  GetParam().make(File());
  // Checks the setup itself: if quick_check noticed the damage, the test would not reach the case
  // it is meant for.
  ASSERT_EQ(FirstRow(File(), "PRAGMA quick_check"), "ok") << "the damage is one quick_check misses";
  ASSERT_NE(FirstRow(File(), "PRAGMA integrity_check"), "ok");

  {
    auto s = Open();
    EXPECT_TRUE(s->isPersistent());
    // 100 when only the index entry was garbled, 101 when the second row was added, so both cases
    // pass here.
    EXPECT_GE(s->GetInt("VersionNo"), 100) << "the lookup finds the key again";
    EXPECT_EQ(s->GetString("key250"), std::string(40, 'x'));
    s->SetInt("VersionNo", 102);
    s->Flush();
  }
  EXPECT_EQ(FirstRow(File(), "PRAGMA integrity_check"), "ok");
  EXPECT_EQ(FirstRow(File(), "SELECT count(*) FROM prefs WHERE key = 'VersionNo'"), "1");
  EXPECT_EQ(Open()->GetInt("VersionNo"), 102);
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveStoreDamageTest,
                         ::testing::Values(Damage{"GarbledIndexEntry", &GarbleIndexEntry},
                                           Damage{"GarbledIndexThenSecondRow", &GarbleIndexThenWriteAgain}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(SaveStoreTest, FreshCopyLeftByAKilledRepairIsTheSave) {
  MakeGoodSave(dir_);
  // Leaves no save.db, only the finished copy under its temporary name, which Open must take over.
  fs::rename(File(), dir_ / "save.db.new");  // killed after the damaged file moved aside
  auto s = Open();
  EXPECT_EQ(s->GetInt("Item1"), 8);
  EXPECT_TRUE(s->isPersistent());
  EXPECT_FALSE(fs::exists(dir_ / "save.db.new"));
}

TEST_F(SaveStoreTest, TwoRowsOfOneKeyKeepTheNewer) {
  {
    auto s = Open();
    s->SetInt("VersionNo", 100);
    s->SetInt("Item1", 3);
    s->Flush();
  }
  GarbleIndexThenWriteAgain(File());
  auto s = Open();
  EXPECT_EQ(s->GetInt("VersionNo"), 101) << "the row written after the index broke is the newer";
  EXPECT_EQ(s->GetInt("Item1"), 3);
}

// A store that opened but cannot write: the values stay in memory and visible, the
// player is told once, and the next flush saves them when the file takes writes again.
TEST_F(SaveStoreTest, FailedFlushKeepsValuesAndRetries) {
  faulty::Scope vfs;
  MakeGoodSave(dir_);
  auto s = Open();
  int told = 0;
  s->SetTroubleListener([&] { ++told; });

  faulty::faults().diskFull = true;
  s->SetInt("Item1", 11);
  s->SetString("EventInfo", std::string(100, '0'));
  s->Delete("VersionNo");
  s->Flush();
  EXPECT_TRUE(s->troubled());
  EXPECT_EQ(told, 1);
  EXPECT_EQ(s->GetInt("Item1"), 11) << "kept in memory";
  EXPECT_FALSE(s->Has("VersionNo"));
  s->SetInt("Item2", 4);
  s->Flush();
  EXPECT_EQ(told, 1) << "told once";
  // Read through a separate store, since s itself already answers 11 from memory.
  EXPECT_EQ(eng::SaveStore::Open(dir_)->GetInt("Item1"), 8) << "another start sees the last good save";

  faulty::faults().diskFull = false;
  // This flush must also carry the changes of the two failed ones, including the deletion of
  // VersionNo.
  s->SetInt("Item3", 5);
  s->Flush();
  EXPECT_FALSE(s->troubled());
  EXPECT_EQ(s->pendingCount(), 0u);
  // Closed first, so that the values below can only come from the file.
  s.reset();
  auto again = Open();
  EXPECT_EQ(again->GetInt("Item1"), 11);
  EXPECT_EQ(again->GetInt("Item2"), 4);
  EXPECT_EQ(again->GetInt("Item3"), 5);
  EXPECT_FALSE(again->Has("VersionNo"));
  EXPECT_EQ(FirstRow(File(), "PRAGMA integrity_check"), "ok");
}

TEST_F(SaveStoreTest, FlushGroupCommitsOnceAtItsOuterEnd) {
  auto s = Open();
  {
    eng::SaveStore::FlushGroup outer(s.get());
    s->SetInt("ItemInfo", 1);
    s->Flush();
    {
      eng::SaveStore::FlushGroup inner(s.get());
      s->SetInt("Item1", 3);
      s->Flush();
    }
    // The inner group has already ended here. Its end must not commit, as the outer one is still
    // open.
    EXPECT_FALSE(eng::SaveStore::Open(dir_)->Has("ItemInfo")) << "nothing reaches the disk inside a group";
    EXPECT_EQ(s->GetInt("Item1"), 3);
  }
  auto other = eng::SaveStore::Open(dir_);
  EXPECT_EQ(other->GetInt("ItemInfo"), 1);
  EXPECT_EQ(other->GetInt("Item1"), 3);
  eng::SaveStore::FlushGroup none(nullptr);  // no store: nothing to do
}

TEST_F(SaveStoreTest, WritesRefusedByTheFileStayInMemory) {
  MakeGoodSave(dir_);
  // The trigger fires on updates, and Item1 already has a row, so changing it is refused with the
  // text the log is searched for.
  SqlExec(File(), "CREATE TRIGGER refuse BEFORE UPDATE ON prefs BEGIN SELECT RAISE(ABORT, 'refused'); END");
  auto s = Open();
  LogCapture errors(eng::log::Level::Error);
  s->SetInt("Item1", 12);
  s->Flush();
  EXPECT_TRUE(s->troubled());
  EXPECT_TRUE(errors.Any("refused"));
  EXPECT_EQ(s->GetInt("Item1"), 12);
  // The refused value 12 is still waiting at this point and must be dropped too, or Item1 would
  // show up again.
  s->DeleteAll();
  EXPECT_FALSE(s->Has("Item1"));
  s->SetInt("Item1", 13);
  EXPECT_EQ(s->GetInt("Item1"), 13);
}

// Another process holds the write lock. The first flush waits for it once; after
// that no flush waits at all, and once the lock is gone the progress reaches the disk.
TEST_F(SaveStoreTest, LockHeldElsewhereCostsOneWaitThenNone) {
  faulty::Scope vfs;
  MakeGoodSave(dir_);
  auto s = Open();
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    sqlite3* db = nullptr;
    if (sqlite3_open(File().c_str(), &db) != SQLITE_OK ||
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
      _exit(3);
    const char c = 1;
    if (write(ready[1], &c, 1) != 1) _exit(4);
    pause();
    _exit(0);
  }
  char c = 0;
  ASSERT_EQ(read(ready[0], &c, 1), 1);
  close(ready[0]);
  close(ready[1]);

  s->SetInt("Item1", 7);
  s->Flush();
  EXPECT_TRUE(s->troubled());
  // Waiting is measured by counted sleeps instead of time, so a slow machine doesn't change the
  // result.
  EXPECT_GT(faulty::faults().sleeps.load(), 0) << "the first write waited for the lock";
  faulty::faults().sleeps = 0;
  for (int i = 0; i < 20; ++i) {
    s->SetInt("Item2", i);
    s->Flush();
  }
  EXPECT_EQ(faulty::faults().sleeps.load(), 0) << "later writes never wait";
  EXPECT_EQ(s->GetInt("Item2"), 19);

  kill(pid, SIGKILL);
  // The lock goes when the process is gone, so the child must be reaped before the next flush
  // tries to write.
  waitpid(pid, nullptr, 0);
  s->SetInt("Item3", 1);
  s->Flush();
  EXPECT_FALSE(s->troubled());
  s.reset();
  auto again = Open();
  EXPECT_EQ(again->GetInt("Item1"), 7);
  EXPECT_EQ(again->GetInt("Item2"), 19);
}

}  // namespace
