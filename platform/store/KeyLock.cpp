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
    return take(path, key, false, {});
}

Result<std::unique_ptr<KeyLock>> KeyLock::lock(const QString& path, const QByteArray& key,
                                               const std::function<void()>& waits)
{
    return take(path, key, true, waits);
}

Result<std::unique_ptr<KeyLock>> KeyLock::take(const QString& path, const QByteArray& key, bool isWaited,
                                               const std::function<void()>& waits)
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
    const auto set = [&](int command) {
        int result = 0;
        while ((result = fcntl(descriptor, command, &range)) != 0 && errno == EINTR) {
        }
        return result == 0 ? 0 : errno;
    };
    // Tried first without waiting where the caller is to hear of a wait, which only another holder makes.
    int refusal = set(isWaited && !waits ? F_OFD_SETLKW : F_OFD_SETLK);
    if (isWaited && waits && (refusal == EAGAIN || refusal == EACCES)) {
        waits();
        refusal = set(F_OFD_SETLKW);
    }
    if (refusal == EAGAIN || refusal == EACCES)
        return nullptr;
    if (refusal != 0)
        return failure(path, refusal);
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
