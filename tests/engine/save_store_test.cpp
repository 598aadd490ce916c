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

namespace fs = std::filesystem;

namespace {

// A fresh folder per test, removed afterwards.
class SaveStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "obs-save-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  std::unique_ptr<eng::SaveStore> Open() { return eng::SaveStore::Open(dir_); }
  fs::path File() const { return dir_ / "save.db"; }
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

void WriteFile(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

TEST_F(SaveStoreTest, ValuesRoundTripBeforeAndAfterReopen) {
  const std::string withNul("a\0b", 3);
  const std::string longText(100000, 'x');
  const int ints[] = {0, -1, 42, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
  const float floats[] = {0.1f, -0.0f, 3.0e38f, std::numeric_limits<float>::denorm_min(),
                          std::numeric_limits<float>::infinity()};
  const std::string strings[] = {"", "hello", "日本語のテキスト", withNul, longText};

  auto check = [&](const eng::SaveStore& s) {
    for (std::size_t i = 0; i < std::size(ints); ++i) {
      EXPECT_EQ(s.GetInt("i" + std::to_string(i), 7), ints[i]) << i;
      EXPECT_TRUE(s.HasInt("i" + std::to_string(i)));
    }
    for (std::size_t i = 0; i < std::size(floats); ++i) {
      const float got = s.GetFloat("f" + std::to_string(i), 7);
      EXPECT_EQ(got, floats[i]) << i;
      EXPECT_EQ(std::signbit(got), std::signbit(floats[i])) << i;
    }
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
  check(*Open());
}

TEST_F(SaveStoreTest, ValueOfAnotherKindReadsAsAbsent) {
  auto s = Open();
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
      kill(getpid(), SIGKILL);
    } catch (...) {
    }
    _exit(3);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child failed before the kill: " << status;

  auto s = Open();
  EXPECT_EQ(s->GetInt("A"), 1);
  EXPECT_FALSE(s->Has("B"));
  EXPECT_TRUE(CorruptCopies().empty());
}

// Values flushed together are never torn apart, wherever the kill lands.
TEST_F(SaveStoreTest, KillDuringFlushesNeverTearsAFlush) {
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
          s->SetString("text", std::string(static_cast<std::size_t>(i % 5000), 'q'));
          s->SetInt("y", i);
          s->Flush();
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
    EXPECT_EQ(s->GetInt("y", -2), x) << round;
    EXPECT_EQ(s->GetString("text").size(), static_cast<std::size_t>(x % 5000)) << round;
  }
  EXPECT_TRUE(CorruptCopies().empty());
}

struct CorruptCase {
  const char* name;
  void (*make)(const fs::path& file);
};
void PrintTo(const CorruptCase& c, std::ostream* os) { *os << c.name; }

void Garbage(const fs::path& file) { WriteFile(file, std::string(5000, 'G') + "not a database"); }

void GarbageWithWal(const fs::path& file) {
  Garbage(file);
  WriteFile(file.string() + "-wal", std::string(3000, 'W'));
  WriteFile(file.string() + "-shm", std::string(3000, 'S'));
}

void SqlExec(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

void WrongTableShape(const fs::path& file) { SqlExec(file, "CREATE TABLE prefs(name TEXT, data BLOB)"); }

void MissingTypeColumn(const fs::path& file) { SqlExec(file, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value)"); }

// A sound header but a damaged b-tree page, which only quick_check notices.
void DamagedPage(const fs::path& file) {
  SqlExec(file,
          "PRAGMA page_size=4096; CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value);"
          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<2000)"
          "INSERT INTO prefs SELECT 'key' || i, 'int', i FROM n;");
  std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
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
    EXPECT_FALSE(s->Has("key5"));
    EXPECT_TRUE(errors.Any(File().string())) << "the error names the file";
    s->SetInt("fresh", 1);
    s->Flush();
  }
  const auto copies = CorruptCopies();
  std::vector<fs::path> mains;
  for (const auto& c : copies) {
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
  eng::SaveStore::Open(nested)->Flush();
  EXPECT_TRUE(fs::exists(nested / "save.db"));
}

TEST_F(SaveStoreTest, KeysWithQuotesAndSqlAreJustKeys) {
  const std::vector<std::string> keys = {"'",  "\"",  "'; DROP TABLE prefs; --", "a%", "a_", "?1", "key' OR '1'='1", "",
                                         "\\", "日本"};
  {
    auto s = Open();
    for (std::size_t i = 0; i < keys.size(); ++i) s->SetInt(keys[i], static_cast<int>(i) + 100);
    s->Flush();
  }
  auto s = Open();
  for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(s->GetInt(keys[i], -1), static_cast<int>(i) + 100) << keys[i];
  EXPECT_FALSE(s->Has("a")) << "no pattern matching";
  EXPECT_FALSE(s->Has("ab"));
  EXPECT_FALSE(s->Has("key"));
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

}  // namespace
