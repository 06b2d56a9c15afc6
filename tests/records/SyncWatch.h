#pragma once

#include <sqlite3.h>

#include <map>
#include <mutex>
#include <string>

namespace parvelo::test {

/// Stands between SQLite and the disk while it lives, as the default way to files, and tells which of the files that
/// were opened through it hold writes that have not been synced to the disk.
class SyncWatch {
public:
    SyncWatch();
    ~SyncWatch();
    SyncWatch(const SyncWatch&) = delete;
    SyncWatch& operator=(const SyncWatch&) = delete;

    /// The names of the files with writes since their last sync.
    [[nodiscard]] std::map<std::string, int> unsyncedWrites() const;

    /// What SQLite holds of a file opened through the watch: the real file follows it.
    struct File;

private:
    static int open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags);
    static const sqlite3_io_methods methods;

    void noteWrite(const std::string& name);
    void noteSync(const std::string& name);

    sqlite3_vfs* m_real;
    sqlite3_vfs m_vfs{};
    mutable std::mutex m_mutex;
    std::map<std::string, int> m_unsynced;
};

} // namespace parvelo::test
