#include "platform/store/KeyLock.h"

#include <QCryptographicHash>
#include <QFile>
#include <QtEndian>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace parvelo::store {

namespace {

constexpr auto errorDomain = "FileError";
/// Keeps every offset within what `off_t` holds.
constexpr quint64 offsetMask = 0x3FFF'FFFF'FFFF'FFFF;

off_t offsetOf(const QByteArray& key)
{
    const QByteArray digest = QCryptographicHash::hash(key, QCryptographicHash::Sha256);
    return static_cast<off_t>(qFromBigEndian<quint64>(digest.constData()) & offsetMask);
}

std::unexpected<Error> failure(const QString& path, int number)
{
    return std::unexpected(Error(errorDomain, number, path + ": " + QString::fromLocal8Bit(std::strerror(number))));
}

} // namespace

Result<std::unique_ptr<KeyLock>> KeyLock::tryLock(const QString& path, const QByteArray& key)
{
    return take(path, key, false);
}

Result<std::unique_ptr<KeyLock>> KeyLock::lock(const QString& path, const QByteArray& key)
{
    return take(path, key, true);
}

Result<std::unique_ptr<KeyLock>> KeyLock::take(const QString& path, const QByteArray& key, bool waits)
{
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0)
        return failure(path, errno);
    std::unique_ptr<KeyLock> lock(new KeyLock(descriptor));

    // A lock of the open file description, not of the process: a second one in this process conflicts too, and
    // closing another descriptor of the file does not let it go.
    struct flock range {};
    range.l_type = F_WRLCK;
    range.l_whence = SEEK_SET;
    range.l_start = offsetOf(key);
    range.l_len = 1;
    while (fcntl(descriptor, waits ? F_OFD_SETLKW : F_OFD_SETLK, &range) != 0) {
        if (errno == EAGAIN || errno == EACCES)
            return nullptr;
        if (errno != EINTR)
            return failure(path, errno);
    }
    return lock;
}

KeyLock::KeyLock(int descriptor)
    : m_descriptor(descriptor)
{
}

KeyLock::~KeyLock()
{
    close(m_descriptor);
}

} // namespace parvelo::store
