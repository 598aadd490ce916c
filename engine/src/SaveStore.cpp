#include "engine/SaveStore.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <map>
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
  Corrupt,   // SQLite calls it corrupt or not a database, or its table is not ours: set aside
  Unusable,  // any other failure: leave the file alone and keep nothing on disk this run
};

struct OpenResult {
  OpenStatus status = OpenStatus::Ok;
  std::string why;
};

OpenResult Fail(OpenStatus status, std::string why) { return {status, std::move(why)}; }

bool IsCorruptCode(int rc) { return Primary(rc) == SQLITE_CORRUPT || Primary(rc) == SQLITE_NOTADB; }

// Only SQLite's own verdict makes a file corrupt. A full disk, an I/O error, a
// permission or a lock says nothing about the save inside, which must survive it.
OpenResult FromError(sqlite3* db, int rc, std::string_view what) {
  return Fail(IsCorruptCode(rc) ? OpenStatus::Corrupt : OpenStatus::Unusable,
              fmt::format("{}: {}", what, db ? sqlite3_errmsg(db) : "out of memory"));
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

// integrity_check, unlike quick_check, compares every index with its table: a store
// whose key index lost or garbled an entry reads "ok" to quick_check while lookups miss
// and the next write adds a second row under the same key.
OpenResult IntegrityCheck(sqlite3* db) {
  Stmt st;
  int rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st.s, nullptr);
  if (rc != SQLITE_OK) return FromError(db, rc, "integrity_check");
  std::string first;
  int rows = 0;
  while ((rc = sqlite3_step(st.s)) == SQLITE_ROW) {
    if (rows++ == 0) first = ColumnText(st.s, 0);
  }
  if (rc != SQLITE_DONE) return FromError(db, rc, "integrity_check");
  if (rows != 1 || first != "ok") return Fail(OpenStatus::Corrupt, "integrity_check failed: " + first);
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
  // No game ever wrote such a file, and none ever will read it: there is no save to keep.
  if (!ok) return Fail(OpenStatus::Corrupt, "table prefs has the wrong columns");
  return {};
}

// A damaged index is rebuilt from its table when that is all that is wrong.
OpenResult CheckAndMend(sqlite3* db) {
  OpenResult r = IntegrityCheck(db);
  if (r.status != OpenStatus::Corrupt) return r;
  // REINDEX fails on keys that the broken index let in twice; the rows are then
  // copied out instead, newest first.
  const int rc = sqlite3_exec(db, "REINDEX", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    if (IsCorruptCode(rc) || Primary(rc) == SQLITE_CONSTRAINT) return r;
    return FromError(db, rc, "REINDEX");
  }
  if (IntegrityCheck(db).status != OpenStatus::Ok) return r;
  log::Warn("Save file had a damaged index ({}); rebuilt it from the saved values", r.why);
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
  if (auto r = CheckAndMend(db); r.status != OpenStatus::Ok) return r;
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

void RemoveWithCompanions(const fs::path& file) {
  std::error_code ec;
  fs::remove(file, ec);
  for (const char* suffix : kCompanions) fs::remove(fs::path(file.string() + suffix), ec);
}

// Opens and checks the file. *out owns the connection when the result is Ok or
// Corrupt: closing it would delete the -wal and -shm files, so a corrupt file is
// moved aside while still open and closed after.
OpenResult TryOpenFile(const fs::path& file, sqlite3** out) {
  *out = nullptr;
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  OpenResult result;
  if (rc != SQLITE_OK) {
    result = FromError(db, rc, "open");
  } else if (sqlite3_db_readonly(db, "main") == 1) {
    // A sound save the player made read-only is not corrupt: keep it as it is.
    result = Fail(OpenStatus::Unusable, "the file is read-only");
  } else {
    result = Configure(db);
  }
  if (result.status == OpenStatus::Unusable) {
    sqlite3_close(db);
    return result;
  }
  *out = db;
  return result;
}

// One stored row, copied out of a file that is about to be left behind.
struct Row {
  std::string key, type;
  int storage = SQLITE_NULL;
  sqlite3_int64 i = 0;
  double f = 0;
  std::string text;
};

// Every row a scan of the table can still reach, in storage order, stopping at the
// first unreadable page. The scan skips the key index (the part most likely broken)
// and a key seen twice keeps its later row: the one written after the index lost
// the first. *readable is false when not even the table could be read.
std::vector<Row> ReadableRows(sqlite3* db, bool* readable = nullptr) {
  std::vector<Row> rows;
  if (readable) *readable = false;
  if (!db) return rows;
  Stmt st;
  if (sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs NOT INDEXED", -1, &st.s, nullptr) != SQLITE_OK)
    return rows;
  std::map<std::string, std::size_t, std::less<>> at;
  int rc = 0;
  while ((rc = sqlite3_step(st.s)) == SQLITE_ROW) {
    if (sqlite3_column_type(st.s, 0) != SQLITE_TEXT) continue;
    Row r;
    r.key = ColumnText(st.s, 0);
    r.type = ColumnText(st.s, 1);
    r.storage = sqlite3_column_type(st.s, 2);
    if (r.storage == SQLITE_INTEGER) r.i = sqlite3_column_int64(st.s, 2);
    if (r.storage == SQLITE_FLOAT) r.f = sqlite3_column_double(st.s, 2);
    if (r.storage == SQLITE_TEXT || r.storage == SQLITE_BLOB) r.text = ColumnText(st.s, 2);
    if (auto it = at.find(r.key); it != at.end()) {
      rows[it->second] = std::move(r);
    } else {
      at.emplace(r.key, rows.size());
      rows.push_back(std::move(r));
    }
  }
  if (readable) *readable = rc == SQLITE_DONE || !rows.empty();
  return rows;
}

std::string FileUri(const fs::path& file) {
  std::string uri = "file:";
  for (const unsigned char c : file.string()) {
    if (c == '%' || c == '?' || c == '#' || c < 0x21 || c >= 0x7f) {
      uri += fmt::format("%{:02X}", c);
    } else {
      uri += static_cast<char>(c);
    }
  }
  return uri;
}

// What a file holds, read without writing anything; empty when it cannot be read.
std::vector<Row> ReadOnlyRows(const fs::path& file) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return {};
  auto attempt = [&](const std::string& name, int flags, bool* readable) {
    sqlite3* db = nullptr;
    std::vector<Row> rows;
    if (sqlite3_open_v2(name.c_str(), &db, flags, nullptr) == SQLITE_OK) {
      sqlite3_busy_timeout(db, 200);
      rows = ReadableRows(db, readable);
    }
    sqlite3_close(db);
    return rows;
  };
  bool readable = false;
  auto rows = attempt(file.string(), SQLITE_OPEN_READONLY, &readable);
  if (readable) return rows;
  // A read needs the shared-memory file, which a full disk or a read-only folder may
  // refuse. Without a write-ahead log the main file alone is the whole save, and can be
  // read as an unchanging file.
  const fs::path wal = file.string() + "-wal";
  if (fs::exists(wal, ec) && !(fs::is_regular_file(wal, ec) && fs::file_size(wal, ec) == 0)) return rows;
  return attempt(FileUri(file) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, &readable);
}

bool InsertRows(sqlite3* db, const std::vector<Row>& rows) {
  if (sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
  Stmt st;
  bool ok = sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)", -1, &st.s,
                               nullptr) == SQLITE_OK;
  for (const Row& r : rows) {
    if (!ok) break;
    sqlite3_reset(st.s);
    sqlite3_bind_text64(st.s, 1, r.key.data(), r.key.size(), SQLITE_STATIC, SQLITE_UTF8);
    sqlite3_bind_text64(st.s, 2, r.type.data(), r.type.size(), SQLITE_STATIC, SQLITE_UTF8);
    switch (r.storage) {
      case SQLITE_INTEGER: sqlite3_bind_int64(st.s, 3, r.i); break;
      case SQLITE_FLOAT: sqlite3_bind_double(st.s, 3, r.f); break;
      case SQLITE_TEXT: sqlite3_bind_text64(st.s, 3, r.text.data(), r.text.size(), SQLITE_STATIC, SQLITE_UTF8); break;
      case SQLITE_BLOB: sqlite3_bind_blob64(st.s, 3, r.text.data(), r.text.size(), SQLITE_STATIC); break;
      default: sqlite3_bind_null(st.s, 3); break;
    }
    ok = sqlite3_step(st.s) == SQLITE_DONE;
  }
  sqlite3_finalize(st.s);
  st.s = nullptr;
  if (ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  return false;
}

// Writes the rows into a new file beside the old one; false (nothing left behind)
// when that is impossible.
bool WriteFreshFile(const fs::path& file, const std::vector<Row>& rows) {
  RemoveWithCompanions(file);
  sqlite3* db = nullptr;
  bool ok = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK &&
            sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr) == SQLITE_OK &&
            sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr) == SQLITE_OK && InsertRows(db, rows);
  ok = sqlite3_close(db) == SQLITE_OK && ok;
  if (!ok) RemoveWithCompanions(file);
  return ok;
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
      log::Error("Save file '{}' is unusable and could not be moved aside ({})", file.string(), ec.message());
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
  auto inMemory = [](const std::vector<Row>& rows) {
    auto store = OpenInMemory();
    if (store->db_ && !rows.empty() && !InsertRows(store->db_, rows))
      log::Error("Could not keep the saved values in memory");
    store->openTrouble_ = true;
    return store;
  };
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) {
    log::Error("Save folder '{}' cannot be created ({}); progress will not be saved", folder.string(), ec.message());
    return inMemory({});
  }
  const fs::path file = folder / kFileName;
  // A start killed between moving a damaged file aside and putting its fresh copy in
  // place left the copy under its temporary name: it is the save.
  if (const fs::path fresh = file.string() + ".new"; !AnyFileExists(file) && Exists(fresh)) {
    fs::rename(fresh, file, ec);
    if (ec) log::Error("Could not put the fresh save file '{}' in place ({})", fresh.string(), ec.message());
  }
  sqlite3* db = nullptr;
  OpenResult r = TryOpenFile(file, &db);
  if (r.status == OpenStatus::Unusable) {
    // The file stays exactly as it is; the next start tries again.
    const std::vector<Row> rows = ReadOnlyRows(file);
    log::Error("Save file '{}' cannot be used ({}); left it untouched, progress will not be saved this run ({} values "
               "read)",
               file.string(), r.why, rows.size());
    return inMemory(rows);
  }
  if (r.status == OpenStatus::Corrupt) {
    const std::vector<Row> rows = ReadableRows(db);
    // The fresh file is complete before the old one moves, so a failure on the way
    // (disk full) still leaves the old file in place for the next start.
    const fs::path fresh = file.string() + ".new";
    if (!WriteFreshFile(fresh, rows)) {
      sqlite3_close(db);
      log::Error("Save file '{}' is damaged ({}) and no fresh file can be written; left it untouched, progress will "
                 "not be saved this run",
                 file.string(), r.why);
      return inMemory(rows);
    }
    const fs::path aside = MoveAside(file);
    sqlite3_close(db);
    db = nullptr;
    if (aside.empty()) {
      RemoveWithCompanions(fresh);
      return inMemory(rows);
    }
    fs::rename(fresh, file, ec);
    if (ec) {
      log::Error("Could not put the fresh save file in place ({})", ec.message());
      return inMemory(rows);
    }
    log::Error("Save file '{}' was damaged ({}); kept it as '{}' and started a fresh save with the {} values still "
               "readable",
               file.string(), r.why, aside.string(), rows.size());
    r = TryOpenFile(file, &db);
    if (r.status != OpenStatus::Ok) {
      sqlite3_close(db);
      log::Error("Save file '{}' cannot be used ({}); progress will not be saved this run", file.string(), r.why);
      return inMemory(rows);
    }
  }
  if (auto store = Adopt(db, file)) return store;
  return inMemory({});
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
  // Only reachable when SQLite cannot allocate: the store keeps values only as pending.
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

const SaveStore::Pending* SaveStore::PendingOf(std::string_view key) const {
  auto it = pending_.find(key);
  return it == pending_.end() ? nullptr : &it->second;
}

SaveKind SaveStore::Kind(std::string_view key) const {
  if (const Pending* p = PendingOf(key)) return p->kind;
  if (clearAll_) return SaveKind::None;
  ResetOnExit reset{stmts_ ? stmts_->select : nullptr};
  return Find(key);
}

int SaveStore::GetInt(std::string_view key, int def) const {
  if (const Pending* p = PendingOf(key)) return p->kind == SaveKind::Int ? static_cast<int>(p->i) : def;
  if (clearAll_) return def;
  ResetOnExit reset{stmts_ ? stmts_->select : nullptr};
  if (Find(key) != SaveKind::Int) return def;
  return static_cast<int>(sqlite3_column_int64(stmts_->select, 1));
}

float SaveStore::GetFloat(std::string_view key, float def) const {
  if (const Pending* p = PendingOf(key)) return p->kind == SaveKind::Float ? static_cast<float>(p->f) : def;
  if (clearAll_) return def;
  ResetOnExit reset{stmts_ ? stmts_->select : nullptr};
  if (Find(key) != SaveKind::Float) return def;
  if (sqlite3_column_type(stmts_->select, 1) == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
  return static_cast<float>(sqlite3_column_double(stmts_->select, 1));
}

std::string SaveStore::GetString(std::string_view key, std::string def) const {
  if (const Pending* p = PendingOf(key)) return p->kind == SaveKind::String ? p->s : def;
  if (clearAll_) return def;
  ResetOnExit reset{stmts_ ? stmts_->select : nullptr};
  if (Find(key) != SaveKind::String) return def;
  return ColumnText(stmts_->select, 1);
}

void SaveStore::Put(std::string_view key, Pending value) {
  auto it = pending_.find(key);
  if (it == pending_.end()) {
    pending_.emplace(std::string(key), std::move(value));
  } else {
    it->second = std::move(value);
  }
}

void SaveStore::SetInt(std::string_view key, int value) { Put(key, {SaveKind::Int, value, 0, {}}); }

void SaveStore::SetFloat(std::string_view key, float value) {
  Put(key, {SaveKind::Float, 0, static_cast<double>(value), {}});
}

void SaveStore::SetString(std::string_view key, std::string_view value) {
  Put(key, {SaveKind::String, 0, 0, std::string(value)});
}

void SaveStore::Delete(std::string_view key) { Put(key, {}); }

void SaveStore::DeleteAll() {
  pending_.clear();
  clearAll_ = true;
}

bool SaveStore::WritePending(std::string& why) {
  auto step = [&](sqlite3_stmt* s) {
    const bool ok = sqlite3_step(s) == SQLITE_DONE;
    if (!ok && why.empty()) why = sqlite3_errmsg(db_);
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    return ok;
  };
  if (!step(stmts_->begin)) return false;
  bool ok = !clearAll_ || step(stmts_->removeAll);
  for (const auto& [key, p] : pending_) {
    if (!ok) break;
    if (p.kind == SaveKind::None) {
      sqlite3_bind_text64(stmts_->remove, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
      ok = step(stmts_->remove);
      continue;
    }
    sqlite3_stmt* s = stmts_->upsert;
    sqlite3_bind_text64(s, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    switch (p.kind) {
      case SaveKind::Int:
        sqlite3_bind_text(s, 2, "int", -1, SQLITE_STATIC);
        sqlite3_bind_int64(s, 3, p.i);
        break;
      case SaveKind::Float:
        sqlite3_bind_text(s, 2, "float", -1, SQLITE_STATIC);
        sqlite3_bind_double(s, 3, p.f);
        break;
      default:
        sqlite3_bind_text(s, 2, "string", -1, SQLITE_STATIC);
        sqlite3_bind_text64(s, 3, p.s.data(), p.s.size(), SQLITE_STATIC, SQLITE_UTF8);
        break;
    }
    ok = step(s);
  }
  if (ok) ok = step(stmts_->commit);
  if (!ok && !sqlite3_get_autocommit(db_)) {
    sqlite3_step(stmts_->rollback);
    sqlite3_reset(stmts_->rollback);
  }
  return ok;
}

SaveStore::FlushGroup::FlushGroup(SaveStore* store) : store_(store) {
  if (store_) ++store_->groups_;
}

SaveStore::FlushGroup::~FlushGroup() {
  if (!store_ || --store_->groups_ > 0 || !store_->flushWanted_) return;
  store_->flushWanted_ = false;
  store_->Flush();
}

void SaveStore::Flush() {
  if (groups_ > 0) {
    flushWanted_ = true;
    return;
  }
  if (!stmts_ || (pending_.empty() && !clearAll_)) return;
  std::string why;
  if (WritePending(why)) {
    pending_.clear();
    clearAll_ = false;
    if (writeFailing_) {
      writeFailing_ = false;
      sqlite3_busy_timeout(db_, kBusyTimeoutMs);
      log::Info("Saving works again; the progress kept in memory is saved");
    }
    return;
  }
  if (writeFailing_) return;  // already told; the values wait for the next flush
  writeFailing_ = true;
  // A lock held elsewhere would cost a full wait on every later statement; from now
  // on each retry fails at once and the frame goes on.
  sqlite3_busy_timeout(db_, 0);
  log::Error("Saving to '{}' failed ({}); progress is kept in memory and saved at the next chance", path_.string(),
             why);
  if (onTrouble_) onTrouble_();
}

}  // namespace eng
