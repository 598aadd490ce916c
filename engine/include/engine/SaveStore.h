#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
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
/// Writes are buffered in memory and become durable only at Flush(), in one
/// transaction: a process killed at any moment leaves exactly the last flushed
/// state on disk. Values set since the last flush are visible to this store at once.
/// A flush that fails (lock held elsewhere, read-only or full disk) keeps its values
/// in memory, still visible, and the next Flush() tries them again without waiting
/// for locks. Not thread-safe: use one store from one thread.
class SaveStore {
 public:
  /// Opens (creating if needed) `<folder>/save.db`; the folder is created if missing.
  /// Never fails and never returns nullptr. The file is checked in full (indexes
  /// against their table): damage that a rebuilt index mends is mended in place.
  /// Only a file SQLite itself calls corrupt or not a database (or one whose table
  /// is not ours) is moved aside as `save.db.corrupt-<unix time>` (with its
  /// -wal/-shm/-journal files); the rows still readable from it go into the fresh
  /// store. Any other failure (disk full, I/O error, no permission, a lock held
  /// elsewhere, a read-only file) leaves the file untouched: the store runs in
  /// memory, seeded with what could be read, and troubled() is true. Logged as errors.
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
  /// Cheap when nothing was written. On failure nothing is lost: the values stay
  /// pending and visible, troubled() turns true, the first failure is logged, and
  /// from then on lock waits are skipped so a retry never stalls a frame.
  void Flush();

  /// Makes the saves of one game step (an item picked up: its state and its slot) land
  /// in one commit, so a kill can never keep half of them. While a group is alive,
  /// Flush() only notes that a flush is wanted; the end of the outermost group flushes
  /// once. Groups nest; a null store is allowed and does nothing.
  class FlushGroup {
   public:
    explicit FlushGroup(SaveStore* store);
    ~FlushGroup();
    FlushGroup(const FlushGroup&) = delete;
    FlushGroup& operator=(const FlushGroup&) = delete;

   private:
    SaveStore* store_;
  };

  /// False when the store fell back to memory and nothing will reach the disk.
  bool isPersistent() const { return persistent_; }
  /// True while progress is not reaching the disk although it should: the file
  /// could not be used at open, or the last Flush() failed. The player should be told.
  /// A store made with OpenInMemory() is never troubled.
  bool troubled() const { return openTrouble_ || writeFailing_; }
  /// Called (once per episode) when a Flush() fails after working, so the game can
  /// tell the player; not called for a store already troubled at open.
  void SetTroubleListener(std::function<void()> listener) { onTrouble_ = std::move(listener); }
  /// Values waiting for a successful Flush() (for tests and diagnostics).
  std::size_t pendingCount() const { return pending_.size() + (clearAll_ ? 1 : 0); }
  /// The database file; empty for an in-memory store.
  const std::filesystem::path& filePath() const { return path_; }

 private:
  struct Statements;
  // A value set or deleted (kind None) since the last successful flush.
  struct Pending {
    SaveKind kind = SaveKind::None;
    std::int64_t i = 0;
    double f = 0;
    std::string s;
  };
  SaveStore() = default;

  static std::unique_ptr<SaveStore> Adopt(sqlite3* db, std::filesystem::path path);
  // Steps the row of key in the select statement; returns its kind, None when
  // absent or when the stored value does not match its type. The caller resets.
  SaveKind Find(std::string_view key) const;
  // The unflushed value of key, or nullptr when the file decides.
  const Pending* PendingOf(std::string_view key) const;
  void Put(std::string_view key, Pending value);
  // Writes every pending value in one transaction; false (rolled back) on failure.
  bool WritePending(std::string& why);

  sqlite3* db_ = nullptr;
  std::unique_ptr<Statements> stmts_;
  std::filesystem::path path_;
  bool persistent_ = false;
  std::map<std::string, Pending, std::less<>> pending_;
  bool clearAll_ = false;  // DeleteAll() since the last flush: stored rows are hidden
  int groups_ = 0;         // FlushGroups alive
  bool flushWanted_ = false;
  bool openTrouble_ = false;
  bool writeFailing_ = false;
  std::function<void()> onTrouble_;
};

}  // namespace eng
