#pragma once

// A SQLite file system that forwards to the real one and fails on request: a full
// disk, files that cannot be opened for writing (read-only folder or file), files
// that cannot be opened at all (no permission). Tests run as root, where chmod does
// not stop anything, and a small tmpfs cannot be mounted in CI's sandbox; this is
// how the save store meets those machines. Lock waits are counted through xSleep.
//
// FaultyVfs::Scope installs it as the default file system for its lifetime.

#include <sqlite3.h>

#include <atomic>
#include <cstring>
#include <string>

namespace faulty {

struct Faults {
  /// Every write and every growth of a file fails as SQLITE_FULL.
  std::atomic<bool> diskFull{false};
  /// Files open read-only, as in a read-only folder.
  std::atomic<bool> readOnly{false};
  /// Opening a file whose name contains this fails (empty: none), as without permission.
  std::string unopenable;
  /// Lock waits SQLite asked for (busy handler sleeps).
  std::atomic<int> sleeps{0};
};

inline Faults& faults() {
  static Faults f;
  return f;
}

namespace detail {

struct File {
  sqlite3_file base;
  sqlite3_file* real;  // allocated right after this struct
};

inline sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

inline int Close(sqlite3_file* f) {
  const int rc = Real(f)->pMethods ? Real(f)->pMethods->xClose(Real(f)) : SQLITE_OK;
  return rc;
}
inline int Read(sqlite3_file* f, void* p, int n, sqlite3_int64 off) { return Real(f)->pMethods->xRead(Real(f), p, n, off); }
inline int Write(sqlite3_file* f, const void* p, int n, sqlite3_int64 off) {
  if (faults().diskFull) return SQLITE_FULL;
  return Real(f)->pMethods->xWrite(Real(f), p, n, off);
}
inline int Truncate(sqlite3_file* f, sqlite3_int64 size) {
  sqlite3_int64 now = 0;
  Real(f)->pMethods->xFileSize(Real(f), &now);
  if (faults().diskFull && size > now) return SQLITE_FULL;
  return Real(f)->pMethods->xTruncate(Real(f), size);
}
inline int Sync(sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); }
inline int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
inline int Lock(sqlite3_file* f, int l) { return Real(f)->pMethods->xLock(Real(f), l); }
inline int Unlock(sqlite3_file* f, int l) { return Real(f)->pMethods->xUnlock(Real(f), l); }
inline int CheckReservedLock(sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); }
inline int FileControl(sqlite3_file* f, int op, void* arg) {
  // Growing the file ahead of writes is a write too.
  if (op == SQLITE_FCNTL_SIZE_HINT && faults().diskFull) return SQLITE_FULL;
  return Real(f)->pMethods->xFileControl(Real(f), op, arg);
}
inline int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
inline int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
inline int ShmMap(sqlite3_file* f, int pg, int sz, int extend, void volatile** pp) {
  // The shared-memory file is grown by writing into it: on a full disk that fails.
  if (faults().diskFull && extend) return SQLITE_IOERR_SHMSIZE;
  return Real(f)->pMethods->xShmMap(Real(f), pg, sz, extend, pp);
}
inline int ShmLock(sqlite3_file* f, int off, int n, int flags) { return Real(f)->pMethods->xShmLock(Real(f), off, n, flags); }
inline void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
inline int ShmUnmap(sqlite3_file* f, int del) { return Real(f)->pMethods->xShmUnmap(Real(f), del); }
inline int Fetch(sqlite3_file* f, sqlite3_int64 off, int n, void** pp) { return Real(f)->pMethods->xFetch(Real(f), off, n, pp); }
inline int Unfetch(sqlite3_file* f, sqlite3_int64 off, void* p) { return Real(f)->pMethods->xUnfetch(Real(f), off, p); }

inline const sqlite3_io_methods kMethods = {3,          Close,      Read,       Write,       Truncate,
                                            Sync,       FileSize,   Lock,       Unlock,      CheckReservedLock,
                                            FileControl, SectorSize, DeviceCharacteristics, ShmMap, ShmLock,
                                            ShmBarrier, ShmUnmap,   Fetch,      Unfetch};

inline sqlite3_vfs*& RealVfs() {
  static sqlite3_vfs* v = nullptr;
  return v;
}

inline int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
  auto* file = reinterpret_cast<File*>(f);
  file->base.pMethods = nullptr;
  file->real = reinterpret_cast<sqlite3_file*>(file + 1);
  std::memset(file->real, 0, static_cast<std::size_t>(RealVfs()->szOsFile));
  const Faults& ft = faults();
  if (name && !ft.unopenable.empty() && std::strstr(name, ft.unopenable.c_str())) return SQLITE_CANTOPEN;
  if (ft.readOnly && (flags & SQLITE_OPEN_READWRITE)) {
    // What the real file system does on EACCES: open it read-only if it exists.
    flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
  }
  int localOut = 0;
  const int rc = RealVfs()->xOpen(RealVfs(), name, file->real, flags, &localOut);
  if (outFlags) *outFlags = localOut;
  if (rc == SQLITE_OK) file->base.pMethods = &kMethods;
  return rc;
}

inline int Delete(sqlite3_vfs*, const char* name, int sync) {
  if (faults().readOnly) return SQLITE_IOERR_DELETE;
  return RealVfs()->xDelete(RealVfs(), name, sync);
}
inline int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
  const int rc = RealVfs()->xAccess(RealVfs(), name, flags, out);
  if (rc == SQLITE_OK && faults().readOnly && flags == SQLITE_ACCESS_READWRITE) *out = 0;
  return rc;
}
inline int FullPathname(sqlite3_vfs*, const char* name, int n, char* out) {
  return RealVfs()->xFullPathname(RealVfs(), name, n, out);
}
inline void* DlOpen(sqlite3_vfs*, const char* name) { return RealVfs()->xDlOpen(RealVfs(), name); }
inline void DlError(sqlite3_vfs*, int n, char* msg) { RealVfs()->xDlError(RealVfs(), n, msg); }
inline void (*DlSym(sqlite3_vfs*, void* h, const char* sym))(void) { return RealVfs()->xDlSym(RealVfs(), h, sym); }
inline void DlClose(sqlite3_vfs*, void* h) { RealVfs()->xDlClose(RealVfs(), h); }
inline int Randomness(sqlite3_vfs*, int n, char* out) { return RealVfs()->xRandomness(RealVfs(), n, out); }
inline int Sleep(sqlite3_vfs*, int us) {
  ++faults().sleeps;
  return RealVfs()->xSleep(RealVfs(), us);
}
inline int CurrentTime(sqlite3_vfs*, double* t) { return RealVfs()->xCurrentTime(RealVfs(), t); }
inline int GetLastError(sqlite3_vfs*, int n, char* msg) { return RealVfs()->xGetLastError(RealVfs(), n, msg); }
inline int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* t) { return RealVfs()->xCurrentTimeInt64(RealVfs(), t); }

}  // namespace detail

/// Installs the faulty file system as SQLite's default while alive; every fault starts off.
class Scope {
 public:
  Scope() {
    sqlite3_initialize();
    detail::RealVfs() = sqlite3_vfs_find("unix");
    Reset();
    static sqlite3_vfs vfs = [] {
      sqlite3_vfs v{};
      v.iVersion = 2;
      v.szOsFile = static_cast<int>(sizeof(detail::File)) + detail::RealVfs()->szOsFile;
      v.mxPathname = detail::RealVfs()->mxPathname;
      v.zName = "faulty";
      v.xOpen = detail::Open;
      v.xDelete = detail::Delete;
      v.xAccess = detail::Access;
      v.xFullPathname = detail::FullPathname;
      v.xDlOpen = detail::DlOpen;
      v.xDlError = detail::DlError;
      v.xDlSym = detail::DlSym;
      v.xDlClose = detail::DlClose;
      v.xRandomness = detail::Randomness;
      v.xSleep = detail::Sleep;
      v.xCurrentTime = detail::CurrentTime;
      v.xGetLastError = detail::GetLastError;
      v.xCurrentTimeInt64 = detail::CurrentTimeInt64;
      return v;
    }();
    sqlite3_vfs_register(&vfs, /*makeDflt=*/1);
    vfs_ = &vfs;
  }
  ~Scope() {
    Reset();
    sqlite3_vfs_unregister(vfs_);
    sqlite3_vfs_register(detail::RealVfs(), 1);
  }
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;

  static void Reset() {
    faults().diskFull = false;
    faults().readOnly = false;
    faults().unopenable.clear();
    faults().sleeps = 0;
  }

 private:
  sqlite3_vfs* vfs_ = nullptr;
};

}  // namespace faulty
