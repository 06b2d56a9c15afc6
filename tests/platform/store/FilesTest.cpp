#include "platform/store/Files.h"

#include "platform/store/DeviceIdentifier.h"
#include "platform/store/Directories.h"
#include "platform/store/FileLock.h"
#include "tests/support/ScopedApplicationId.h"

#include <QFile>
#include <QTemporaryDir>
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

// A pipe or a device put in the place of one of the SDK's files would hold the reader for as long as it is written to,
// or for ever.
TEST(Files, OnlyARegularFileIsRead)
{
    const QTemporaryDir folder;
    const QString pipe = folder.filePath("pipe");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);

    for (const QString& path : {pipe, QString("/dev/zero")}) {
        for (const auto& read : {readFile(path), readFile(path, 1 << 20)}) {
            ASSERT_FALSE(read) << path.toStdString();
            EXPECT_EQ(read.error().localizedDescription(), path + ": Not a regular file");
        }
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
    EXPECT_EQ(readFile(path).value(), "new");
    for (const QString& created : {path, folder.filePath("a")})
        EXPECT_FALSE(QFile::permissions(created) & (QFile::ReadGroup | QFile::ReadOther));
    EXPECT_FALSE(readFile(folder.filePath("missing")));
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
