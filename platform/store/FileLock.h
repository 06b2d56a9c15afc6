#pragma once

#include <QString>

namespace parvelo::store {

/// Makes the threads and processes that read, change and replace a file take turns. It locks the file's folder, making
/// it if need be, so it leaves nothing behind when its process is killed. It does nothing where no folder can be made.
class FileLock {
public:
    explicit FileLock(const QString& filePath);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int m_descriptor = -1;
};

} // namespace parvelo::store
