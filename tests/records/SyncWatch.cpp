/*
 * Wraps SQLite's default VFS in one that forwards the file calls and keeps a per-name count of
 * writes and truncations since the last successful sync. The constructor registers the wrapper as
 * the new default, so databases opened afterwards come through SyncWatch::open, which places the
 * real file's state behind the watch's own in one block of memory. The method table then finds the
 * real file from that block, and reports to the watch around writes, truncations and syncs. The
 * counts are shared by all open files and guarded by a mutex.
 */
#include "tests/records/SyncWatch.h"

#include <cstddef>
#include <new>

namespace parvelo::test {

// SQLite sees only the base, which must stay the first member: the casts between sqlite3_file and
// File rely on both starting at the same address. The name is a pointer because SQLite hands over
// raw memory and runs no constructors or destructors on it.
struct SyncWatch::File {
    sqlite3_file base;
    SyncWatch* watch;
    std::string* name;
    sqlite3_file* real;
};

namespace {

constexpr char watchName[] = "sync-watch";

sqlite3_file* realOf(sqlite3_file* file)
{
    return reinterpret_cast<SyncWatch::File*>(file)->real;
}

} // namespace

const sqlite3_io_methods SyncWatch::methods{
    .iVersion = 3,
    .xClose =
        [](sqlite3_file* file) {
            // SQLite calls xClose after a failed open too if the method table is set, as it is
            // here, so the real file may have no methods to call. The name is freed either way.
            auto* watched = reinterpret_cast<File*>(file);
            const int status = watched->real->pMethods ? watched->real->pMethods->xClose(watched->real) : SQLITE_OK;
            delete watched->name;
            return status;
        },
    .xRead = [](sqlite3_file* file, void* into, int amount,
                sqlite3_int64 offset) { return realOf(file)->pMethods->xRead(realOf(file), into, amount, offset); },
    .xWrite =
        [](sqlite3_file* file, const void* from, int amount, sqlite3_int64 offset) {
            auto* watched = reinterpret_cast<File*>(file);
            // Noted before the write goes out, so no other thread can find data written but not
            // yet counted. A write that then fails stays counted.
            watched->watch->noteWrite(*watched->name);
            return watched->real->pMethods->xWrite(watched->real, from, amount, offset);
        },
    .xTruncate =
        [](sqlite3_file* file, sqlite3_int64 size) {
            auto* watched = reinterpret_cast<File*>(file);
            // Cutting a file changes what must reach the disk, so it counts as a write.
            watched->watch->noteWrite(*watched->name);
            return watched->real->pMethods->xTruncate(watched->real, size);
        },
    .xSync =
        [](sqlite3_file* file, int flags) {
            auto* watched = reinterpret_cast<File*>(file);
            const int status = watched->real->pMethods->xSync(watched->real, flags);
            // Only a sync that succeeded clears the count; after a failed one the writes still
            // show as unsynced.
            if (status == SQLITE_OK)
                watched->watch->noteSync(*watched->name);
            return status;
        },
    .xFileSize = [](sqlite3_file* file,
                    sqlite3_int64* size) { return realOf(file)->pMethods->xFileSize(realOf(file), size); },
    .xLock = [](sqlite3_file* file, int lock) { return realOf(file)->pMethods->xLock(realOf(file), lock); },
    .xUnlock = [](sqlite3_file* file, int lock) { return realOf(file)->pMethods->xUnlock(realOf(file), lock); },
    .xCheckReservedLock = [](sqlite3_file* file,
                             int* out) { return realOf(file)->pMethods->xCheckReservedLock(realOf(file), out); },
    .xFileControl =
        [](sqlite3_file* file, int operation, void* argument) {
            return realOf(file)->pMethods->xFileControl(realOf(file), operation, argument);
        },
    .xSectorSize = [](sqlite3_file* file) { return realOf(file)->pMethods->xSectorSize(realOf(file)); },
    .xDeviceCharacteristics =
        [](sqlite3_file* file) { return realOf(file)->pMethods->xDeviceCharacteristics(realOf(file)); },
    .xShmMap =
        [](sqlite3_file* file, int region, int size, int extend, void volatile** address) {
            // What is stored through shared or mapped memory never passes xWrite, so it is not
            // counted.
            return realOf(file)->pMethods->xShmMap(realOf(file), region, size, extend, address);
        },
    .xShmLock = [](sqlite3_file* file, int offset, int count,
                   int flags) { return realOf(file)->pMethods->xShmLock(realOf(file), offset, count, flags); },
    .xShmBarrier = [](sqlite3_file* file) { realOf(file)->pMethods->xShmBarrier(realOf(file)); },
    .xShmUnmap = [](sqlite3_file* file, int remove) { return realOf(file)->pMethods->xShmUnmap(realOf(file), remove); },
    .xFetch = [](sqlite3_file* file, sqlite3_int64 offset, int amount,
                 void** pages) { return realOf(file)->pMethods->xFetch(realOf(file), offset, amount, pages); },
    .xUnfetch = [](sqlite3_file* file, sqlite3_int64 offset,
                   void* page) { return realOf(file)->pMethods->xUnfetch(realOf(file), offset, page); },
};

// The default VFS is looked up before the wrapper is registered as default; the other way round
// the lookup would return the wrapper itself. Copying the real VFS keeps its other entries, such
// as those for deleting files and for randomness, while szOsFile grows so that SQLite allocates
// room for both file states.
SyncWatch::SyncWatch()
    : m_real(sqlite3_vfs_find(nullptr))
{
    m_vfs = *m_real;
    m_vfs.szOsFile = static_cast<int>(sizeof(File)) + m_real->szOsFile;
    m_vfs.zName = watchName;
    m_vfs.pAppData = this;
    m_vfs.xOpen = &SyncWatch::open;
    sqlite3_vfs_register(&m_vfs, 1);
}

// Open files keep a pointer to the watch, so the databases opened through it must be closed before
// it goes.
SyncWatch::~SyncWatch()
{
    sqlite3_vfs_unregister(&m_vfs);
}

int SyncWatch::open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags)
{
    auto* watch = static_cast<SyncWatch*>(vfs->pAppData);
    auto* watched = reinterpret_cast<File*>(file);
    watched->watch = watch;
    // SQLite passes a null name for temporary files, and a std::string cannot be built from null.
    watched->name = new std::string(name ? name : "");
    watched->real = reinterpret_cast<sqlite3_file*>(reinterpret_cast<std::byte*>(file) + sizeof(File));
    // Cleared first because the memory may hold anything, and xClose reads this pointer to learn
    // whether the real open got far enough to need closing.
    watched->real->pMethods = nullptr;
    const int status = watch->m_real->xOpen(watch->m_real, name, watched->real, flags, outFlags);
    // Set even when the real open failed, so that SQLite calls xClose and the name is released.
    watched->base.pMethods = &methods;
    return status;
}

void SyncWatch::noteWrite(const std::string& name)
{
    const std::scoped_lock lock(m_mutex);
    // Handles opened under the same name share one entry, which starts from zero on the first
    // write. Two writes and a truncation make 3.
    ++m_unsynced[name];
}

void SyncWatch::noteSync(const std::string& name)
{
    const std::scoped_lock lock(m_mutex);
    // Erasing instead of setting zero keeps only files with pending writes in the map, so an empty
    // map means that everything counted was synced.
    m_unsynced.erase(name);
}

std::map<std::string, int> SyncWatch::unsyncedWrites() const
{
    const std::scoped_lock lock(m_mutex);
    return m_unsynced;
}

} // namespace parvelo::test
