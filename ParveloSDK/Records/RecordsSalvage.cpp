#include "ParveloSDK/Records/RecordsSalvage.h"

#include "ParveloSDK/Records/RecordsTable.h"
#include "platform/store/Database.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <array>
#include <map>

namespace parvelo {

namespace {

using namespace records_table;

/// SQLite's file begins with a header of this size, whose first bytes name the format.
constexpr qsizetype headerSize = 100;
constexpr char magic[] = "SQLite format 3";
/// Where the header keeps the page size, the number of pages, the schema's format and the text's encoding.
constexpr qsizetype pageSizeAt = 16;
constexpr qsizetype pageCountAt = 28;
constexpr qsizetype schemaFormatAt = 44;
constexpr qsizetype encodingAt = 56;
/// The header's own defaults for what a file of ours never changes.
constexpr std::array<char, 6> versionsAndPayloads{1, 1, 0, 64, 32, 32};
constexpr quint32 latestSchemaFormat = 4;
constexpr quint32 utf8 = 1;
/// A write-ahead log keeps its page size in its own header, which the file's header can take.
constexpr qsizetype walPageSizeAt = 8;
/// Every page size that SQLite writes, the most usual first.
constexpr std::array<quint32, 8> pageSizes{4096, 1024, 2048, 8192, 16384, 32768, 65536, 512};

/// A header for a file of that page size, with the defaults of a file of ours, and with the log in use if there is one.
QByteArray headerFor(quint32 pageSize, qint64 fileSize, bool hasLog)
{
    QByteArray header(headerSize, '\0');
    std::copy(std::begin(magic), std::end(magic), header.begin());
    qToBigEndian<quint16>(pageSize == 65536 ? 1 : static_cast<quint16>(pageSize), header.data() + pageSizeAt);
    std::copy(versionsAndPayloads.begin(), versionsAndPayloads.end(), header.begin() + pageSizeAt + 2);
    if (hasLog) {
        header[pageSizeAt + 2] = 2;
        header[pageSizeAt + 3] = 2;
    }
    qToBigEndian<quint32>(static_cast<quint32>(fileSize / pageSize), header.data() + pageCountAt);
    qToBigEndian<quint32>(latestSchemaFormat, header.data() + schemaFormatAt);
    qToBigEndian<quint32>(utf8, header.data() + encodingAt);
    return header;
}

/// Every record that the statements can reach: the table from either end, and through its key's index each record
/// whose own page can be read.
void readRecords(store::Database& database, std::map<QString, PaymentRecord>& found)
{
    const auto keep = [&](const store::SqlRow& row) {
        if (auto record = recordFrom(row)) {
            found.insert_or_assign(record->orderKey, std::move(*record));
        }
    };
    for (int version = formatVersion; version >= 0; --version) {
        const auto forward = database.forEachRow(selectAll(version, "rowid"), {}, keep);
        if (!forward && !store::Database::isUnreadableFile(forward.error())) {
            // Columns of another version.
            continue;
        }
        if (!forward) {
            static_cast<void>(database.forEachRow(selectAll(version, "rowid DESC"), {}, keep));
            std::vector<QString> keys;
            static_cast<void>(database.forEachRow(selectKeys, {}, [&](const store::SqlRow& row) {
                if (const auto* key = std::get_if<QString>(&row.at(0))) {
                    keys.push_back(*key);
                }
            }));
            for (const QString& key : keys) {
                static_cast<void>(database.forEachRow(selectByKey(version), {key}, keep));
            }
        }
        return;
    }
}

std::vector<PaymentRecord> inOrder(std::map<QString, PaymentRecord>& found)
{
    std::vector<PaymentRecord> records;
    for (auto& [key, record] : found) {
        records.push_back(std::move(record));
    }
    return records;
}

bool copyFile(const QString& from, const QString& to)
{
    QFile::remove(to);
    return QFile::copy(from, to) && QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
}

} // namespace

std::vector<PaymentRecord> salvagedRecords(const QString& path)
{
    const QTemporaryDir scratch;
    const QString copy = scratch.filePath("records.sqlite");
    const bool hasLog = QFile::exists(path + "-wal") && copyFile(path + "-wal", copy + "-wal");
    std::map<QString, PaymentRecord> found;
    if (!scratch.isValid() || !copyFile(path, copy)) {
        return {};
    }
    QFile original(path);
    const QByteArray header = original.open(QFile::ReadOnly) ? original.read(headerSize) : QByteArray();
    const bool isHeaderSound = header.startsWith(QByteArray(magic, sizeof magic));

    std::vector<quint32> sizes;
    if (isHeaderSound) {
        sizes.push_back(0);
    } else {
        QFile log(path + "-wal");
        if (hasLog && log.open(QFile::ReadOnly)) {
            const QByteArray logHeader = log.read(walPageSizeAt + 4);
            if (logHeader.size() == walPageSizeAt + 4) {
                sizes.push_back(qFromBigEndian<quint32>(logHeader.constData() + walPageSizeAt));
            }
        }
        sizes.insert(sizes.end(), pageSizes.begin(), pageSizes.end());
    }
    for (const quint32 pageSize : sizes) {
        if (pageSize != 0) {
            QFile file(copy);
            if (!file.open(QFile::ReadWrite) || !file.write(headerFor(pageSize, file.size(), hasLog))) {
                return {};
            }
        }
        if (const auto database = store::Database::open(copy)) {
            readRecords(**database, found);
        }
        if (!found.empty()) {
            break;
        }
    }
    return inOrder(found);
}

std::vector<PaymentRecord> readableRecords(store::Database& database)
{
    std::map<QString, PaymentRecord> found;
    readRecords(database, found);
    return inOrder(found);
}

} // namespace parvelo
