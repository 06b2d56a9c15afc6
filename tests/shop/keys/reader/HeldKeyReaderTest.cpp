#include "tests/shop/keys/HeldKeyAtTheShop.h"

#include <QProcess>

namespace parvelo::test {
namespace {

using namespace std::chrono_literals;

/// As at the shop, with a screen reader listening. One that hears every key before the application has the
/// accessibility bridge hold each key event back until the reader has heard it, and then deliver a copy that has lost
/// the server's time; one that follows the focus and the controls' states alone still has the bridge on.
class HeldKeyWhileAReaderListensTest : public HeldKeyAtTheShopTest {
protected:
    /// Runs a reader that reads the application's screens, while the application goes on answering it on the bus.
    [[nodiscard]] static bool readerFindsTheApplication()
    {
        QProcess reader;
        reader.start("/usr/bin/python3", {PARVELO_SOURCE_DIR "/scripts/reader-view.py", "parvelo-tests"});
        return waitUntil([&] { return reader.state() == QProcess::NotRunning; })
               && reader.exitStatus() == QProcess::NormalExit && reader.exitCode() == 0;
    }

    void SetUp() override
    {
        // The bridge hears of a reader's listeners once the application is on the accessibility bus.
        ASSERT_TRUE(waitUntil([] { return readerFindsTheApplication(); }));
        QStringList arguments{PARVELO_SOURCE_DIR "/scripts/reader-listen.py", "parvelo-tests"};
        if (GetParam().readerHearsKeys)
            arguments << "--keys";
        m_reader.start("/usr/bin/python3", arguments);
        ASSERT_TRUE(waitUntil([this] { return m_reader.canReadLine() || m_reader.state() == QProcess::NotRunning; }));
        ASSERT_EQ(m_reader.readLine(), "listening\n") << m_reader.readAllStandardError().toStdString();
        if (GetParam().readerHearsKeys) {
            // A key that works nothing, until the reader hears it before the application.
            ASSERT_TRUE(waitUntil([this] {
                std::ignore = runXTool({"xdotool", "key", "shift"});
                std::ignore = waitUntil([this] { return m_reader.canReadLine(); }, 300ms);
                return m_reader.readAllStandardOutput().contains("key ");
            })) << "The reader hears no key";
            return;
        }
        // The focus leaves the shop's button and comes back, until the reader hears it come.
        QWidget* payButton = QApplication::focusWidget();
        ASSERT_NE(payButton, nullptr);
        ASSERT_TRUE(waitUntil([&] {
            payButton->clearFocus();
            payButton->setFocus(Qt::OtherFocusReason);
            std::ignore = waitUntil([this] { return m_reader.canReadLine(); }, 300ms);
            return m_reader.readAllStandardOutput().contains("focus:");
        })) << "The reader hears no focus";
    }

    void TearDown() override
    {
        m_reader.kill();
        m_reader.waitForFinished();
    }

    QProcess m_reader;
};

TEST_P(HeldKeyWhileAReaderListensTest, OpensNoMoreThanTheScheduleAndPaysNothing)
{
    expectHeldKeyOpensNoMoreThanTheSchedule(
        QString("held-%1-reader%2").arg(GetParam().name, GetParam().readerHearsKeys ? "" : "-without-keys"));
    const qsizetype heardKeys = m_reader.readAllStandardOutput().count("key ");
    if (GetParam().readerHearsKeys)
        EXPECT_GE(heardKeys, fewestPresses) << "The reader did not hear the keys";
    else
        EXPECT_EQ(heardKeys, 0) << "The reader heard the keys";
}

INSTANTIATE_TEST_SUITE_P(Keys, HeldKeyWhileAReaderListensTest,
                         ::testing::Values(HeldKey{"space"}, HeldKey{"Return"}, HeldKey{"space", false},
                                           HeldKey{"Return", false}),
                         [](const auto& info) {
                             return std::string(info.param.name) + (info.param.readerHearsKeys ? "" : "_withoutKeys");
                         });

} // namespace
} // namespace parvelo::test
