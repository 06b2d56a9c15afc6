/*
 * Returns the identifier kept in the application's data folder, or makes a random one and stores
 * it on first use.
 */
#include "platform/store/DeviceIdentifier.h"

#include "platform/core/encoding/Uuid.h"
#include "platform/store/Directories.h"
#include "platform/store/FileLock.h"
#include "platform/store/Files.h"

#include <QDir>

namespace parvelo::store {

namespace {

constexpr auto fileName = "parvelo-device-id";
/// The file holds one identifier of 36 characters.
constexpr qint64 maxFileSize = 4 * 1024;

std::optional<QUuid> storedIdentifier(const QString& path)
{
    // A failed read is parsed as empty bytes, so its error goes no further than this.
    return parseUuid(QString::fromLatin1(readFile(path, maxFileSize).value_or(QByteArray())));
}

} // namespace

std::optional<QUuid> deviceIdentifier()
{
    const QString path = QDir(applicationSupportDirectory()).filePath(fileName);
    // Held from the read to the write, or two first launches could each return a different
    // identifier.
    const FileLock lock(path);
    if (const auto stored = storedIdentifier(path))
        return stored;

    const QUuid identifier = QUuid::createUuid();
    if (!writeFileAtomically(path, uuidString(identifier).toLatin1()))
        return std::nullopt;
    return identifier;
}

} // namespace parvelo::store
