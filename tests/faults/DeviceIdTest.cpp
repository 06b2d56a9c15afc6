#include "ParveloSDK/Services/Session/DeviceIDService.h"
#include "platform/store/Directories.h"
#include "tests/faults/HostProcess.h"
#include "tests/support/ScopedApplicationId.h"
#include "tests/support/Wait.h"

#include <QDir>
#include <QFile>
#include <QUuid>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace parvelo::test {
namespace {

QString deviceIdFile()
{
    return QDir(store::applicationSupportDirectory()).filePath("parvelo-device-id");
}

QString fileContent(const QString& path)
{
    QFile file(path);
    return file.open(QFile::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

// Processes of one application that start at once on a machine where it has no device id yet each make one under the
// file's lock: they all end with the one that the first made, which the file keeps.
TEST(DeviceIdTest, ProcessesStartingAtOnceOnANewMachineEndWithOneId)
{
    const ScopedApplicationId application;
    ASSERT_FALSE(QFile::exists(deviceIdFile()));
    std::vector<std::unique_ptr<HostProcess>> readers;
    for (int each = 0; each < 3; ++each)
        readers.push_back(HostProcess::readingTheDeviceId());
    QStringList ids;
    for (const auto& reader : readers) {
        ASSERT_TRUE(reader->waitForEnd());
        ids << reader->result();
    }
    ASSERT_FALSE(QUuid::fromString(ids[0]).isNull()) << ids.join(' ').toStdString();
    EXPECT_EQ(ids, QStringList(3, ids[0]));
    EXPECT_EQ(fileContent(deviceIdFile()), ids[0]);
    EXPECT_EQ(DeviceIDService().deviceId(), ids[0]);
}

// Another process of the application holds the lock by which processes take turns at the files of the device id's
// folder, as each does for a few steps at its files: this process learns the id off the main thread, which goes on
// turning meanwhile, and once the lock goes it knows the id that the other process made.
TEST(DeviceIdTest, IsLearntOffTheMainThreadWhileAnotherProcessHoldsTheLockOfItsFolder)
{
    const ScopedApplicationId application;
    const auto maker = HostProcess::readingTheDeviceId();
    ASSERT_TRUE(maker->waitForEnd());
    const QString made = maker->result();
    ASSERT_FALSE(QUuid::fromString(made).isNull()) << made.toStdString();

    bool isKnown = false;
    {
        const auto holder = HostProcess::holdingTheFolderOf(deviceIdFile());
        DeviceIDService().whenKnown([&] { isKnown = true; });
        int turns = 0;
        static_cast<void>(waitUntil(
            [&] {
                ++turns;
                return isKnown;
            },
            std::chrono::milliseconds(800)));
        EXPECT_FALSE(isKnown) << "The id was read past the other process's lock";
        EXPECT_GT(turns, 1) << "The main thread waited for the lock";
    }
    ASSERT_TRUE(waitUntil([&] { return isKnown; }));
    EXPECT_EQ(DeviceIDService().deviceId(), made);
}

} // namespace
} // namespace parvelo::test
