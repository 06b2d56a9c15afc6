/*
 * Checks UserDefaults by what it answers, what it leaves in its file and what it prints. Most
 * tests write through `defaults` and read back through a second object on the same path, which has
 * only the file to go by. The file is also cut short, emptied, grown past its cap or made
 * impossible to write, to see which values survive and how many warnings appear.
 */
#include "platform/store/UserDefaults.h"

#include "platform/store/Files.h"
#include "tests/support/ConsoleMessages.h"
#include "tests/support/ScopedApplicationId.h"

#include <QCborArray>
#include <QCborValue>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <limits>
#include <thread>
#include <vector>

namespace parvelo::store {
namespace {

class UserDefaultsTest : public testing::Test {
protected:
    QTemporaryDir folder;
    // The "settings" folder does not exist yet: the first write has to create it, and one test
    // puts a file in its place.
    QString path = folder.filePath("settings/defaults");
    UserDefaults defaults{path};
};

TEST_F(UserDefaultsTest, ValuesKeepTheirKindAcrossARestart)
{
    // The length is given because the first byte is zero, where a plain C string would end and
    // leave the array empty.
    const QByteArray bytes("\0\xff", 2);
    const QVariantMap nested{{"a/b", QVariantMap{{"bytes", bytes}, {"text", "Привет"}}}};
    defaults.set("Toggle.team/flag", true);
    // A double cannot hold this number exactly, so it comes back whole only if integers are never
    // stored as doubles.
    defaults.set("count", std::numeric_limits<qint64>::max());
    defaults.set("small", 7);
    defaults.set("time", 1700000000.25);
    defaults.set("text", "12");
    defaults.set("bytes", bytes);
    defaults.set("nested", nested);
    defaults.set("gone", 1);
    defaults.remove("gone");

    UserDefaults restarted(path);
    // The same reads are made of the object that set the values and of one that has to load them.
    for (const UserDefaults* store : {&defaults, &restarted}) {
        EXPECT_EQ(store->boolean("Toggle.team/flag"), true);
        EXPECT_EQ(store->integer("count"), std::numeric_limits<qint64>::max());
        EXPECT_EQ(store->number("small"), 7.0);
        EXPECT_EQ(store->number("time"), 1700000000.25);
        EXPECT_EQ(store->string("text"), "12");
        EXPECT_EQ(store->data("bytes"), bytes);
        EXPECT_EQ(store->dictionary("nested"), nested);
        EXPECT_FALSE(store->value("gone").isValid());
        // Kinds are not converted into each other, even where the text "12" would make a number.
        // An integer read as a number, as "small" is, is the exception.
        EXPECT_FALSE(store->number("text"));
        EXPECT_FALSE(store->data("text"));
        EXPECT_FALSE(store->string("bytes"));
    }
}

TEST_F(UserDefaultsTest, WritersOfOneFileLoseNoneOfEachOthersValues)
{
    constexpr int writers = 4;
    constexpr int keysEach = 5;
    {
        // The threads join when the vector is destroyed at the end of this block, so all writes
        // are over before the values are read.
        std::vector<std::jthread> threads;
        for (int writer = 0; writer < writers; ++writer) {
            threads.emplace_back([this, writer] {
                UserDefaults own(path);
                // Each writer has keys of its own, writer 2 those from 10 to 14, so a missing key
                // means that one writer's save dropped another's.
                for (int key = writer * keysEach; key < (writer + 1) * keysEach; ++key)
                    own.set(QString::number(key), key);
            });
        }
    }
    for (int key = 0; key < writers * keysEach; ++key)
        EXPECT_EQ(defaults.integer(QString::number(key)), key);
}

// A damaged file may have held a removal that a logout left to this launch, which is lost as with one over the cap.
TEST_F(UserDefaultsTest, ADamagedFileReadsAsEmptyIsWarnedOfAndIsReplaced)
{
    defaults.set("old", "value");
    const QByteArray written = readFile(path, 1 << 20).value();
    // In turn: a map short of its last two bytes, an empty file, a run of zeros, and sound CBOR
    // that is an array instead of a map.
    for (const QByteArray& damaged :
         {written.chopped(2), QByteArray(), QByteArray(4096, '\0'), QCborValue(QCborArray{"old", "value"}).toCbor()}) {
        const test::ConsoleMessages console;
        ASSERT_TRUE(writeFileAtomically(path, damaged));

        // `defaults` set this value itself, yet must go by the file as it is now and not by what
        // it remembers.
        EXPECT_FALSE(defaults.string("old")) << damaged.toHex().constData();
        EXPECT_EQ(console
                      .linesWith("the defaults file cannot be read: " + path
                                 + ": The file is damaged. It is taken "
                                   "for empty")
                      .size(),
                  1);
        EXPECT_TRUE(defaults.set("new", "value"));
        EXPECT_EQ(UserDefaults(path).string("new"), "value");
        // Neither the change nor the reading of the new file adds a second warning.
        EXPECT_EQ(console.lines().size(), 1);
    }
}

TEST_F(UserDefaultsTest, AFileOverTheCapIsWarnedOfOnceAndTheNextChangeStartsItAnew)
{
    const test::ConsoleMessages console;
    defaults.set("old", "value");
    // One byte past the cap is enough. The map at the head of the file is still whole, so only the
    // size can be the reason to refuse it.
    ASSERT_TRUE(QFile::resize(path, UserDefaults::maxFileSize + 1));

    EXPECT_FALSE(defaults.string("old"));
    EXPECT_FALSE(UserDefaults(path).string("old"));
    EXPECT_EQ(console.linesWith(path + ": The file is larger than 4194304 bytes").size(), 2) << "once for each";

    EXPECT_TRUE(defaults.set("new", "value"));
    // So small a file shows that it was written anew, and not changed within the old one.
    EXPECT_LT(QFileInfo(path).size(), 100);
    EXPECT_EQ(UserDefaults(path).string("new"), "value");
    EXPECT_EQ(console.lines().size(), 2);
}

// What a logout could not remove from the keyring is kept in the file, and must not go with a value too large for it.
TEST_F(UserDefaultsTest, AChangeThatWouldTakeTheFileOverTheCapIsRefusedAndTheFileKeepsItsValues)
{
    const test::ConsoleMessages console;
    const QVariantList names{QVariantMap{{"account", "sign-in"}}};
    ASSERT_TRUE(defaults.set("names", names));

    // The value alone is as large as the cap, so with its key and the other entries it cannot fit.
    EXPECT_FALSE(defaults.set("pins", QByteArray(UserDefaults::maxFileSize, 'x')));
    EXPECT_THAT(console.lines(), testing::ElementsAre(QString("ParveloSDK: the value of \"pins\" is not kept: it "
                                                              "would take the defaults file \"%1\" past 4194304 bytes.")
                                                          .arg(path)));
    // A refused value is not held in memory either, unlike one that only failed to be written.
    EXPECT_FALSE(defaults.data("pins"));
    // A hundred bytes are enough for both keys, the list and the CBOR around them.
    EXPECT_TRUE(defaults.set("pins", QByteArray(UserDefaults::maxFileSize - 100, 'x')));
    UserDefaults restarted(path);
    for (const UserDefaults* store : {&defaults, &restarted}) {
        EXPECT_EQ(store->value("names").toList(), names);
        EXPECT_EQ(store->data("pins").value_or("").size(), UserDefaults::maxFileSize - 100);
    }
}

TEST_F(UserDefaultsTest, ValuesStayInMemoryWhenTheFileCannotBeWritten)
{
    // With a file where the folder should be, neither the folder nor the defaults in it can be
    // created.
    ASSERT_TRUE(writeFileAtomically(folder.filePath("settings"), "a file in the folder's place"));

    EXPECT_FALSE(defaults.set("first", 1));
    EXPECT_FALSE(defaults.set("second", 2));
    EXPECT_FALSE(defaults.set("second", 2)) << "An unchanged value is still not in the file";

    EXPECT_EQ(defaults.integer("first"), 1);
    EXPECT_EQ(defaults.integer("second"), 2);
}

TEST_F(UserDefaultsTest, EachApplicationHasItsOwnStandardDefaults)
{
    const test::ScopedApplicationId shop;
    UserDefaults::standard()->set("key", 1);
    EXPECT_EQ(UserDefaults::standard()->integer("key"), 1);

    // `shop` is still alive here, so standard() has to follow the newest identifier instead of
    // keeping the object of its first call.
    const test::ScopedApplicationId other;
    EXPECT_FALSE(UserDefaults::standard()->integer("key"));
}

} // namespace
} // namespace parvelo::store
