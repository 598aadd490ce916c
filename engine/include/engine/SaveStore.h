#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

/// The type a value was stored with; None when the key is absent.
enum class SaveKind { None, Int, Float, String };

/// The player's saved values: ints, floats and strings under string keys, kept in
/// one SQLite file (`save.db`) in the save folder.
///
/// Writes are buffered in one open transaction and become durable only at
/// Flush(): a process killed at any moment leaves exactly the last flushed state
/// on disk. Values set since the last flush are visible to this store at once.
/// Not thread-safe: use one store from one thread.
class SaveStore {
 public:
  /// Opens (creating if needed) `<folder>/save.db`; the folder is created if missing.
  /// Never fails: a corrupt or unopenable file is moved aside as
  /// `save.db.corrupt-<unix time>` (with its -wal/-shm files) and a fresh store is
  /// started; if no file can be created at all the store lives in memory only.
  /// Both cases are logged as errors. Never returns nullptr.
  static std::unique_ptr<SaveStore> Open(const std::filesystem::path& folder);

  /// A store that is never written to disk (tests, or when saving is impossible).
  static std::unique_ptr<SaveStore> OpenInMemory();

  /// `$XDG_DATA_HOME/observatory`, else `$HOME/.local/share/observatory`; empty
  /// variables count as unset. Relative `$XDG_DATA_HOME` is ignored, as the XDG rules say.
  /// Falls back to the relative `observatory` (logged) when neither is usable.
  static std::string DefaultFolder();

  /// Closes the file. Values set since the last Flush() are discarded, not saved:
  /// call Flush() first to keep them.
  ~SaveStore();
  SaveStore(const SaveStore&) = delete;
  SaveStore& operator=(const SaveStore&) = delete;

  /// True when the key holds a value of any kind.
  bool Has(std::string_view key) const { return Kind(key) != SaveKind::None; }
  bool HasInt(std::string_view key) const { return Kind(key) == SaveKind::Int; }
  bool HasFloat(std::string_view key) const { return Kind(key) == SaveKind::Float; }
  bool HasString(std::string_view key) const { return Kind(key) == SaveKind::String; }
  /// The kind of the value under key; None when absent.
  SaveKind Kind(std::string_view key) const;

  /// The int under key; `def` when absent or stored as another kind.
  int GetInt(std::string_view key, int def = 0) const;
  /// The float under key; `def` when absent or stored as another kind (an int is
  /// not converted). A stored NaN reads back as NaN.
  float GetFloat(std::string_view key, float def = 0) const;
  /// The string under key (may hold any bytes, including NUL); `def` when absent
  /// or stored as another kind.
  std::string GetString(std::string_view key, std::string def = "") const;

  /// Stores a value under key, replacing any value of any kind. Buffered until Flush().
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  /// Removes the key; nothing happens when it is absent. Buffered until Flush().
  void Delete(std::string_view key);
  /// Removes every key. Buffered until Flush().
  void DeleteAll();

  /// Makes every write since the last flush durable in one commit (one fsync).
  /// Cheap when nothing was written. A failed commit is logged; when the writes
  /// are still pending (the file was busy) the next Flush() retries them, else
  /// (disk full, I/O error) they are lost and the store shows the last flushed state.
  void Flush();

  /// False when the store fell back to memory and nothing will reach the disk.
  bool isPersistent() const { return persistent_; }
  /// The database file; empty for an in-memory store.
  const std::filesystem::path& filePath() const { return path_; }

 private:
  struct Statements;
  SaveStore() = default;

  static std::unique_ptr<SaveStore> Adopt(sqlite3* db, std::filesystem::path path);
  // Steps the row of key in the select statement; returns its kind, None when
  // absent or when the stored value does not match its type. The caller resets.
  SaveKind Find(std::string_view key) const;
  // Opens the write transaction when none is; false when the store cannot write.
  bool Begin();
  // Binds key and type to the upsert statement inside the open transaction;
  // nullptr when the store cannot write.
  sqlite3_stmt* StartSet(std::string_view key, const char* type);
  void Run(sqlite3_stmt* stmt, std::string_view key, const char* what);

  sqlite3* db_ = nullptr;
  std::unique_ptr<Statements> stmts_;
  std::filesystem::path path_;
  bool persistent_ = false;
};

}  // namespace eng
