#include "engine/SaveStore.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

constexpr const char* kFileName = "save.db";
// SQLite's companion files; a leftover journal or WAL next to a fresh file would
// be replayed into it, so they travel with the main file when it is moved aside.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value)";

// How long a statement waits for a lock held by another connection, in ms.
constexpr int kBusyTimeoutMs = 1000;

int Primary(int rc) { return rc & 0xff; }

// Finalizes on scope exit.
struct Stmt {
  sqlite3_stmt* s = nullptr;
  Stmt() = default;
  Stmt(const Stmt&) = delete;
  Stmt& operator=(const Stmt&) = delete;
  ~Stmt() { sqlite3_finalize(s); }
};

// Resets a cached statement on scope exit so it never holds a read lock.
struct ResetOnExit {
  sqlite3_stmt* s;
  ~ResetOnExit() {
    if (s) sqlite3_reset(s);
  }
};

enum class OpenStatus {
  Ok,
  Bad,          // corrupt, not a database, wrong shape, or unopenable: move it aside
  Untouchable,  // busy or read-only: leave the file alone and keep nothing on disk
};

struct OpenResult {
  OpenStatus status = OpenStatus::Ok;
  std::string why;
};

OpenResult Fail(OpenStatus status, std::string why) { return {status, std::move(why)}; }

// A failing statement during the checks: busy means someone else has the file,
// anything else means the file is unusable.
OpenResult FromError(sqlite3* db, int rc, std::string_view what) {
  const OpenStatus status =
      (Primary(rc) == SQLITE_BUSY || Primary(rc) == SQLITE_LOCKED) ? OpenStatus::Untouchable : OpenStatus::Bad;
  return Fail(status, fmt::format("{}: {}", what, sqlite3_errmsg(db)));
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

std::string ColumnText(sqlite3_stmt* s, int col) {
  const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s, col));
  return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(s, col))) : std::string();
}

// Runs a pragma whose first result row is one text value.
OpenResult PragmaText(sqlite3* db, const char* sql, std::string& out) {
  Stmt st;
  int rc = sqlite3_prepare_v2(db, sql, -1, &st.s, nullptr);
  if (rc != SQLITE_OK) return FromError(db, rc, sql);
  rc = sqlite3_step(st.s);
  if (rc == SQLITE_ROW) {
    out = ColumnText(st.s, 0);
    return {};
  }
  if (rc == SQLITE_DONE) {
    out.clear();
    return {};
  }
  return FromError(db, rc, sql);
}

// quick_check reports "ok" as its only row when the file is sound.
OpenResult QuickCheck(sqlite3* db) {
  Stmt st;
  int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st.s, nullptr);
  if (rc != SQLITE_OK) return FromError(db, rc, "quick_check");
  std::string first;
  int rows = 0;
  while ((rc = sqlite3_step(st.s)) == SQLITE_ROW) {
    if (rows++ == 0) first = ColumnText(st.s, 0);
  }
  if (rc != SQLITE_DONE) return FromError(db, rc, "quick_check");
  if (rows != 1 || first != "ok") return Fail(OpenStatus::Bad, "quick_check failed: " + first);
  return {};
}

// The table must be exactly what this code writes; a missing one is created.
OpenResult CheckOrCreateTable(sqlite3* db) {
  Stmt st;
  int rc = sqlite3_prepare_v2(db, "PRAGMA table_info(prefs)", -1, &st.s, nullptr);
  if (rc != SQLITE_OK) return FromError(db, rc, "table_info");
  struct Column {
    std::string name, type;
    bool notNull;
    int pk;
  };
  std::vector<Column> cols;
  while ((rc = sqlite3_step(st.s)) == SQLITE_ROW) {
    cols.push_back({Lower(ColumnText(st.s, 1)), Lower(ColumnText(st.s, 2)), sqlite3_column_int(st.s, 3) != 0,
                    sqlite3_column_int(st.s, 5)});
  }
  if (rc != SQLITE_DONE) return FromError(db, rc, "table_info");
  if (cols.empty()) {
    rc = sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return FromError(db, rc, "creating the table");
    return {};
  }
  const bool ok = cols.size() == 3 && cols[0].name == "key" && cols[0].type == "text" && cols[0].pk == 1 &&
                  cols[1].name == "type" && cols[1].type == "text" && cols[1].notNull && cols[1].pk == 0 &&
                  cols[2].name == "value" && cols[2].pk == 0;
  if (!ok) return Fail(OpenStatus::Bad, "table prefs has the wrong columns");
  return {};
}

OpenResult Configure(sqlite3* db) {
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  std::string mode;
  // The first real read of the file: a non-database fails here.
  if (auto r = PragmaText(db, "PRAGMA journal_mode=WAL", mode); r.status != OpenStatus::Ok) return r;
  if (Lower(mode) != "wal") {
    log::Warn("Save file could not switch to WAL journaling (journal_mode is '{}'); saving stays safe but slower",
              mode);
  }
  std::string ignored;
  if (auto r = PragmaText(db, "PRAGMA synchronous=FULL", ignored); r.status != OpenStatus::Ok) return r;
  if (auto r = QuickCheck(db); r.status != OpenStatus::Ok) return r;
  return CheckOrCreateTable(db);
}

bool Exists(const fs::path& p) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(p, ec));
}

bool AnyFileExists(const fs::path& file) {
  if (Exists(file)) return true;
  for (const char* suffix : kCompanions) {
    if (Exists(fs::path(file.string() + suffix))) return true;
  }
  return false;
}

// Opens and checks the file. *out owns the connection when the result is Ok or
// Bad: closing it would delete the -wal and -shm files, so a bad file is moved
// aside while still open and closed after.
OpenResult TryOpenFile(const fs::path& file, sqlite3** out) {
  *out = nullptr;
  const bool existed = AnyFileExists(file);
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  OpenResult result;
  if (rc != SQLITE_OK) {
    result = FromError(db, rc, "open");
    // Nothing there yet means the folder itself refuses new files: nothing to move aside.
    if (!existed) result.status = OpenStatus::Untouchable;
  } else if (sqlite3_db_readonly(db, "main") == 1) {
    // A sound save the player made read-only is not corrupt: keep it as it is.
    result = Fail(OpenStatus::Untouchable, "the file is read-only");
  } else {
    result = Configure(db);
    if (result.status == OpenStatus::Bad && !existed) result.status = OpenStatus::Untouchable;
  }
  if (result.status == OpenStatus::Untouchable) {
    sqlite3_close(db);
    return result;
  }
  *out = db;
  return result;
}

// Renames file (and its companions) to `<file>.corrupt-<unix time>`; returns the
// new name of the main file, or empty when the main file could not be moved.
fs::path MoveAside(const fs::path& file) {
  const std::string stamp = file.string() + ".corrupt-" + std::to_string(static_cast<long long>(std::time(nullptr)));
  fs::path target = stamp;
  for (int n = 2; AnyFileExists(target) && n < 1000; ++n) target = stamp + "." + std::to_string(n);
  std::error_code ec;
  if (Exists(file)) {
    fs::rename(file, target, ec);
    if (ec) {
      log::Error("Save file '{}' is unusable and could not be moved aside ({}); progress will not be saved",
                 file.string(), ec.message());
      return {};
    }
  }
  for (const char* suffix : kCompanions) {
    const fs::path from = file.string() + suffix;
    if (!Exists(from)) continue;
    fs::rename(from, fs::path(target.string() + suffix), ec);
    if (ec) {
      // A companion left in place would be replayed into the fresh file.
      std::error_code rmEc;
      fs::remove(from, rmEc);
      if (rmEc) {
        log::Error("Could not move or remove '{}': {}", from.string(), ec.message());
        return {};
      }
    }
  }
  return target;
}

}  // namespace

struct SaveStore::Statements {
  sqlite3_stmt* select = nullptr;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* remove = nullptr;
  sqlite3_stmt* removeAll = nullptr;
  sqlite3_stmt* begin = nullptr;
  sqlite3_stmt* commit = nullptr;
  sqlite3_stmt* rollback = nullptr;

  ~Statements() {
    for (sqlite3_stmt* s : {select, upsert, remove, removeAll, begin, commit, rollback}) sqlite3_finalize(s);
  }

  bool Prepare(sqlite3* db) {
    const std::pair<sqlite3_stmt**, const char*> all[] = {
        {&select, "SELECT type, value FROM prefs WHERE key = ?1"},
        {&upsert,
         "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
         "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value"},
        {&remove, "DELETE FROM prefs WHERE key = ?1"},
        {&removeAll, "DELETE FROM prefs"},
        {&begin, "BEGIN IMMEDIATE"},
        {&commit, "COMMIT"},
        {&rollback, "ROLLBACK"},
    };
    for (const auto& [slot, sql] : all) {
      if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, slot, nullptr) != SQLITE_OK) {
        log::Error("Save store statement failed to prepare: {}", sqlite3_errmsg(db));
        return false;
      }
    }
    return true;
  }
};

std::unique_ptr<SaveStore> SaveStore::Adopt(sqlite3* db, fs::path path) {
  std::unique_ptr<SaveStore> store(new SaveStore());
  store->db_ = db;
  store->stmts_ = std::make_unique<Statements>();
  if (!store->stmts_->Prepare(db)) {
    store->stmts_.reset();
    sqlite3_close(db);
    store->db_ = nullptr;
    return nullptr;
  }
  store->persistent_ = !path.empty();
  store->path_ = std::move(path);
  return store;
}

std::unique_ptr<SaveStore> SaveStore::Open(const fs::path& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) {
    log::Error("Save folder '{}' cannot be created ({}); progress will not be saved", folder.string(), ec.message());
    return OpenInMemory();
  }
  const fs::path file = folder / kFileName;
  sqlite3* db = nullptr;
  OpenResult r = TryOpenFile(file, &db);
  if (r.status == OpenStatus::Bad) {
    const fs::path aside = MoveAside(file);
    sqlite3_close(db);
    db = nullptr;
    if (aside.empty()) return OpenInMemory();
    log::Error("Save file '{}' was unusable ({}); kept it as '{}' and started a fresh save", file.string(), r.why,
               aside.string());
    r = TryOpenFile(file, &db);
  }
  if (r.status != OpenStatus::Ok) {
    sqlite3_close(db);
    log::Error("Save file '{}' cannot be used ({}); progress will not be saved", file.string(), r.why);
    return OpenInMemory();
  }
  if (auto store = Adopt(db, file)) return store;
  return OpenInMemory();
}

std::unique_ptr<SaveStore> SaveStore::OpenInMemory() {
  sqlite3* db = nullptr;
  if (sqlite3_open(":memory:", &db) == SQLITE_OK &&
      sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr) == SQLITE_OK) {
    if (auto store = Adopt(db, {})) return store;
  } else {
    log::Error("In-memory save store failed: {}", db ? sqlite3_errmsg(db) : "out of memory");
    sqlite3_close(db);
  }
  // Only reachable when SQLite cannot allocate: every call on this store is a no-op.
  return std::unique_ptr<SaveStore>(new SaveStore());
}

std::string SaveStore::DefaultFolder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && xdg[0] == '/') return (fs::path(xdg) / "observatory").string();
  const char* home = std::getenv("HOME");
  if (home && home[0] != '\0') return (fs::path(home) / ".local" / "share" / "observatory").string();
  log::Warn("Neither XDG_DATA_HOME nor HOME is set; saving under the current folder");
  return "observatory";
}

SaveStore::~SaveStore() {
  if (db_ && stmts_ && !sqlite3_get_autocommit(db_)) {
    sqlite3_step(stmts_->rollback);
    sqlite3_reset(stmts_->rollback);
  }
  stmts_.reset();
  sqlite3_close(db_);
}

SaveKind SaveStore::Find(std::string_view key) const {
  if (!stmts_) return SaveKind::None;
  sqlite3_stmt* s = stmts_->select;
  sqlite3_reset(s);
  sqlite3_bind_text64(s, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
  const int rc = sqlite3_step(s);
  if (rc == SQLITE_DONE) return SaveKind::None;
  if (rc != SQLITE_ROW) {
    log::Error("Reading saved value '{}' failed: {}", key, sqlite3_errmsg(db_));
    return SaveKind::None;
  }
  const std::string type = ColumnText(s, 0);
  const int storage = sqlite3_column_type(s, 1);
  SaveKind kind = SaveKind::None;
  if (type == "int" && storage == SQLITE_INTEGER) {
    const sqlite3_int64 v = sqlite3_column_int64(s, 1);
    if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) kind = SaveKind::Int;
  } else if (type == "float" && (storage == SQLITE_FLOAT || storage == SQLITE_NULL)) {
    kind = SaveKind::Float;  // SQLite keeps NaN as NULL
  } else if (type == "string" && storage == SQLITE_TEXT) {
    kind = SaveKind::String;
  }
  if (kind == SaveKind::None)
    log::Warn("Saved value '{}' has type '{}' that does not match its value; ignored", key, type);
  return kind;
}

SaveKind SaveStore::Kind(std::string_view key) const {
  ResetOnExit reset{stmts_ ? stmts_->select : nullptr};
  return Find(key);
}

int SaveStore::GetInt(std::string_view key, int def) const {
  ResetOnExit reset{stmts_ ? stmts_->select : nullptr};
  if (Find(key) != SaveKind::Int) return def;
  return static_cast<int>(sqlite3_column_int64(stmts_->select, 1));
}

float SaveStore::GetFloat(std::string_view key, float def) const {
  ResetOnExit reset{stmts_ ? stmts_->select : nullptr};
  if (Find(key) != SaveKind::Float) return def;
  if (sqlite3_column_type(stmts_->select, 1) == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
  return static_cast<float>(sqlite3_column_double(stmts_->select, 1));
}

std::string SaveStore::GetString(std::string_view key, std::string def) const {
  ResetOnExit reset{stmts_ ? stmts_->select : nullptr};
  if (Find(key) != SaveKind::String) return def;
  return ColumnText(stmts_->select, 1);
}

bool SaveStore::Begin() {
  if (!stmts_) return false;
  if (sqlite3_get_autocommit(db_)) {
    const int rc = sqlite3_step(stmts_->begin);
    sqlite3_reset(stmts_->begin);
    // Without the transaction the write still lands, only durably at once.
    if (rc != SQLITE_DONE) log::Error("Starting a save transaction failed: {}", sqlite3_errmsg(db_));
  }
  return true;
}

sqlite3_stmt* SaveStore::StartSet(std::string_view key, const char* type) {
  if (!Begin()) return nullptr;
  sqlite3_stmt* s = stmts_->upsert;
  sqlite3_bind_text64(s, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
  sqlite3_bind_text(s, 2, type, -1, SQLITE_STATIC);
  return s;
}

void SaveStore::Run(sqlite3_stmt* stmt, std::string_view key, const char* what) {
  const int rc = sqlite3_step(stmt);
  if (rc != SQLITE_DONE) log::Error("Save store could not {} '{}': {}", what, key, sqlite3_errmsg(db_));
  sqlite3_reset(stmt);
  // The key and value were bound without copying; drop them before they go away.
  sqlite3_clear_bindings(stmt);
}

void SaveStore::SetInt(std::string_view key, int value) {
  if (sqlite3_stmt* s = StartSet(key, "int")) {
    sqlite3_bind_int64(s, 3, value);
    Run(s, key, "set");
  }
}

void SaveStore::SetFloat(std::string_view key, float value) {
  if (sqlite3_stmt* s = StartSet(key, "float")) {
    sqlite3_bind_double(s, 3, static_cast<double>(value));
    Run(s, key, "set");
  }
}

void SaveStore::SetString(std::string_view key, std::string_view value) {
  if (sqlite3_stmt* s = StartSet(key, "string")) {
    sqlite3_bind_text64(s, 3, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
    Run(s, key, "set");
  }
}

void SaveStore::Delete(std::string_view key) {
  if (!Begin()) return;
  sqlite3_stmt* s = stmts_->remove;
  sqlite3_bind_text64(s, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
  Run(s, key, "delete");
}

void SaveStore::DeleteAll() {
  if (!Begin()) return;
  Run(stmts_->removeAll, "*", "delete");
}

void SaveStore::Flush() {
  if (!stmts_ || sqlite3_get_autocommit(db_)) return;
  const int rc = sqlite3_step(stmts_->commit);
  sqlite3_reset(stmts_->commit);
  if (rc == SQLITE_DONE) return;
  if (sqlite3_get_autocommit(db_)) {
    log::Error("Saving failed and the unsaved changes were lost: {}", sqlite3_errmsg(db_));
  } else {
    log::Error("Saving failed; will retry at the next save: {}", sqlite3_errmsg(db_));
  }
}

}  // namespace eng
