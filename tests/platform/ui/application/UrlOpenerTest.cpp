/*
 * Checks which addresses the current UrlOpener lets through, and that canOpenUrl() agrees with
 * what open() reports. One test notes what is opened in a recorder; the other writes a list of
 * scheme handlers to the configuration folder and asks about the schemes in it.
 */
#include "platform/ui/application/UrlOpener.h"

#include "tests/support/RecordingUrlOpener.h"
#include "tests/support/Wait.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <gmock/gmock.h>

namespace parvelo::test {
namespace {

TEST(UrlOpenerTest, RefusesLocalFilesAndAddressesWithoutAScheme)
{
    RecordingUrlOpener record;
    // The list names even file and the empty scheme, so their refusal cannot be put down to their
    // absence here.
    record.schemes = {"https", "file", ""};
    const std::pair<const char*, bool> cases[] = {
        {"https://example.com/help", true}, {"file:///etc/passwd", false}, {"FILE:///etc/passwd", false},
        {"/usr/bin/xterm", false},          {"example.com", false},        {"", false},
    };
    for (const auto& [address, opens] : cases) {
        // The answer comes through a callback, perhaps later; an empty optional tells "no answer
        // yet" from a refusal.
        std::optional<bool> opened;
        ui::UrlOpener::current()->open(QUrl(address), [&](bool result) { opened = result; });
        ASSERT_TRUE(waitUntil([&] { return opened.has_value(); }));
        EXPECT_EQ(opened, opens) << address;
        EXPECT_EQ(ui::UrlOpener::current()->canOpenUrl(QUrl(address)), opens) << address;
    }
    EXPECT_EQ(record.opened.size(), 1);
}

TEST(UrlOpenerTest, KnowsTheSchemesThatTheDesktopHasRegistered)
{
    const QDir folder(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    ASSERT_TRUE(folder.mkpath("."));
    QFile list(folder.filePath("mimeapps.list"));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("[Default Applications]\nx-scheme-handler/bank100=bank.desktop\n"
               "[Removed Associations]\nx-scheme-handler/bank200=bank.desktop\n");
    list.close();

    EXPECT_TRUE(ui::UrlOpener::current()->canOpenUrl(QUrl("bank100://")));
    // The start of a registered scheme, bank10 of bank100, is no match.
    EXPECT_FALSE(ui::UrlOpener::current()->canOpenUrl(QUrl("bank10://")));
    EXPECT_FALSE(ui::UrlOpener::current()->canOpenUrl(QUrl("bank200://")));
}

} // namespace
} // namespace parvelo::test
