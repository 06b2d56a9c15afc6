#include "platform/store/Files.h"

#include "platform/store/DeviceIdentifier.h"
#include "platform/store/Directories.h"
#include "platform/store/FileLock.h"
#include "platform/store/UserDefaults.h"
#include "tests/support/BytesRead.h"
#include "tests/support/ConsoleMessages.h"
#include "tests/support/ScopedApplicationId.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace parvelo::store {
namespace {

TEST(Files, AReadOfAtMostSoManyBytesRefusesALargerFileOrADeviceWithoutEnd)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("file");
    ASSERT_TRUE(writeFileAtomically(path, "12345"));

    EXPECT_EQ(readFile(path, 5).value(), "12345");
    EXPECT_EQ(readFile(path, 4).error().localizedDescription(), path + ": The file is larger than 4 bytes");
    EXPECT_FALSE(readFile("/dev/zero", 1 << 20));
    EXPECT_FALSE(readFile(folder.filePath("missing"), 5));
}

/// The file at `path` becomes `head` followed by zeros up to `size` bytes, which take no room on the disk.
void plant(const QString& path, const QByteArray& head, qint64 size)
{
    ASSERT_TRUE(writeFileAtomically(path, head));
    ASSERT_TRUE(QFile::resize(path, size));
}

/// Each of the SDK's own files is planted much larger than the SDK ever writes it, with a head that a reader of the
/// whole would take: none of it is read, and it counts as a file that cannot be read.
TEST(Files, NoneOfTheSdksOwnFilesIsReadWhenLargerThanItEverWritesIt)
{
    constexpr qint64 planted = 64 << 20;
    // A map of "kept": "value" and "padding": a byte string that fills the rest of the file.
    QByteArray defaultsHead = QByteArray::fromHex("a2646b6570746576616c75656770616464696e675b");
    const qint64 paddingSize = planted - defaultsHead.size() - 8;
    for (int shift = 56; shift >= 0; shift -= 8)
        defaultsHead += char(paddingSize >> shift);

    const struct {
        const char* file;
        std::function<QString()> folder;
        QByteArray head;
        std::function<void(const QString& path)> readAndCheck;
    } files[] = {
        {"parvelo-defaults.cbor", preferencesDirectory, defaultsHead,
         [](const QString& path) {
             const test::ConsoleMessages console;
             EXPECT_FALSE(UserDefaults(path).value("kept").isValid());
             EXPECT_EQ(console.linesWith(path + ": The file is larger than 4194304 bytes").size(), 1);
         }},
        {"parvelo-device-id", applicationSupportDirectory, "AB0B2C6E-1D3F-4A5B-8C7D-9E0F1A2B3C4D",
         [](const QString& path) {
             const QUuid identifier = deviceIdentifier().value();
             EXPECT_NE(identifier, QUuid("AB0B2C6E-1D3F-4A5B-8C7D-9E0F1A2B3C4D"));
             EXPECT_EQ(QFileInfo(path).size(), 36);
             EXPECT_EQ(deviceIdentifier(), identifier);
         }},
    };
    for (const auto& each : files) {
        SCOPED_TRACE(each.file);
        const test::ScopedApplicationId shop;
        const QString path = QDir(each.folder()).filePath(each.file);
        plant(path, each.head, planted);

        const qint64 before = test::bytesReadSoFar();
        each.readAndCheck(path);
        EXPECT_LT(test::bytesReadSoFar() - before, 1 << 20);
    }
}

// A pipe or a device put in the place of one of the SDK's files would hold the reader for as long as it is written to,
// or for ever.
TEST(Files, OnlyARegularFileIsRead)
{
    const QTemporaryDir folder;
    const QString pipe = folder.filePath("pipe");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);

    for (const QString& path : {pipe, QString("/dev/zero")}) {
        const auto read = readFile(path, 1 << 20);
        ASSERT_FALSE(read) << path.toStdString();
        EXPECT_EQ(read.error().localizedDescription(), path + ": Not a regular file");
    }
}

TEST(Files, AReplacedFileIsPrivateAndItsOldContentIsNeverOverwritten)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("a/b/file");
    ASSERT_TRUE(writeFileAtomically(path, "old"));
    QFile earlierReader(path);
    ASSERT_TRUE(earlierReader.open(QFile::ReadOnly));

    ASSERT_TRUE(writeFileAtomically(path, "new"));

    EXPECT_EQ(earlierReader.readAll(), "old");
    EXPECT_EQ(readFile(path, 3).value(), "new");
    for (const QString& created : {path, folder.filePath("a")})
        EXPECT_FALSE(QFile::permissions(created) & (QFile::ReadGroup | QFile::ReadOther));
    EXPECT_FALSE(readFile(folder.filePath("missing"), 3));
    EXPECT_FALSE(writeFileAtomically(path + "/below-a-file", "x"));
}

/// An empty path is its own parent, which the making of parents must not follow without end.
TEST(Files, AnEmptyPathIsRefused)
{
    EXPECT_FALSE(createDirectory(""));
    EXPECT_FALSE(writeFileAtomically("", "content"));
    const FileLock lock("");
    EXPECT_TRUE(createDirectory("/"));
}

TEST(DeviceIdentifier, IsStableAndEachApplicationsOwn)
{
    const test::ScopedApplicationId shop;
    const QUuid identifier = deviceIdentifier().value();
    {
        const test::ScopedApplicationId other;
        EXPECT_NE(deviceIdentifier().value(), identifier);
    }
    EXPECT_EQ(deviceIdentifier(), identifier);
}

TEST(DeviceIdentifier, IsNoneWhenItCannotBeStored)
{
    const test::ScopedApplicationId shop;
    ASSERT_TRUE(writeFileAtomically(applicationSupportDirectory(), "a file in the folder's place"));

    EXPECT_FALSE(deviceIdentifier());
}

} // namespace
} // namespace parvelo::store
