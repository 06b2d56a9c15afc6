#include "ParveloSDK/Theme/L10n.h"
#include "tests/purchase/reader/ReaderFixture.h"
#include "tests/support/TestCards.h"
#include "tests/support/flow/SampleOrder.h"

#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <tuple>

namespace parvelo::test {
namespace {

using enum ParveloPaymentCoordinatorResult;
using namespace std::chrono_literals;

/// Whether the reader also hears every key before the application does, as one with keyboard commands of its own.
enum class Keys { left, heardFirst };

void PrintTo(Keys keys, std::ostream* out)
{
    *out << (keys == Keys::left ? "EventsOnly" : "EventsAndKeys");
}

/// A purchase during which a screen reader in another process follows the application's events from the start, and
/// asks each object that an event names for its text, caret and description, as a reader does before it speaks.
class ListeningReaderTest : public ReaderFixture, public testing::WithParamInterface<Keys> {
protected:
    void SetUp() override
    {
        ReaderFixture::SetUp();
        // The application's bridge hears of the listeners that a reader registers after it has joined the bus, as of
        // a reader that starts while the application runs; the bus itself starts with the first program that asks.
        ASSERT_TRUE(waitUntil([this] { return runReader().first; })) << runReader().second.toStdString();
        QStringList arguments{PARVELO_SOURCE_DIR "/scripts/reader-listen.py", "parvelo-tests"};
        if (GetParam() == Keys::heardFirst)
            arguments.append("--keys");
        m_reader.start("/usr/bin/python3", arguments);
        ASSERT_TRUE(waitUntil([this] { return m_reader.canReadLine() || m_reader.state() == QProcess::NotRunning; }));
        ASSERT_EQ(m_reader.readLine(), "listening\n") << m_reader.readAllStandardError().toStdString();
        awaitTextEventsReachingTheReader();
    }

    /// The application's bridge learns of a reader's listeners from the bus a moment after the reader has registered
    /// them, and tells it of text changes only from then on: a field of the test's own changes until the reader hears
    /// it, before the customer types.
    void awaitTextEventsReachingTheReader()
    {
        QLineEdit probe(host.widget());
        probe.setAccessibleName("probe");
        probe.show();
        const QRegularExpression line("^object:text-changed:insert .*«probe»", QRegularExpression::MultilineOption);
        const bool heard = waitUntil([&] {
            probe.setText(probe.text() + 'x');
            // A change the reader has not heard within a moment is followed by another.
            std::ignore = waitUntil([&] { return m_reader.canReadLine(); }, 200ms);
            m_heard += QString::fromUtf8(m_reader.readAllStandardOutput());
            return line.match(m_heard).hasMatch();
        });
        ASSERT_TRUE(heard) << "the reader hears no text change of the application:\n" << m_heard.toStdString();
        m_heard.clear();
    }

    void TearDown() override
    {
        m_reader.kill();
        m_reader.waitForFinished();
        ReaderFixture::TearDown();
    }

    /// Waits until the reader, which follows the events at its own pace, has heard a text field of that name hold the
    /// text as its insert and delete events build it up, each digit in its place and no mask among them.
    void expectReaderHears(const QString& field, const QString& text)
    {
        expectReaderLine("heard «" + literally(text) + "»: \\[[a-z ]+\\] «" + literally(field) + "»", field, text);
    }

    /// As `expectReaderHears`, for a field of a web page, whose engine tells of the caret but not of each insert: the
    /// reader asks it for its text as the caret moves.
    void expectReaderReads(const QString& field, const QString& text)
    {
        expectReaderLine("^object:text-caret-moved \\d+ \\d+: \\[[a-z ]+\\] «" + literally(field) + "»[^=\n]*= «"
                             + literally(text) + "»",
                         field, text);
    }

private:
    void expectReaderLine(const QString& pattern, const QString& field, const QString& text)
    {
        const QRegularExpression line(pattern, QRegularExpression::MultilineOption);
        const bool heard = waitUntil([&] {
            m_heard += QString::fromUtf8(m_reader.readAllStandardOutput());
            return line.match(m_heard).hasMatch();
        });
        EXPECT_TRUE(heard) << "the reader did not hear «" << field.toStdString() << "» hold «" << text.toStdString()
                           << "»; of that field it heard:\n"
                           << m_heard.split('\n').filter("«" + field + "»").join('\n').toStdString();
    }

    QProcess m_reader;
    QString m_heard;
};

TEST_P(ListeningReaderTest, ACardTypedAsTheReaderListensIsHeardAndPaid)
{
    reachPaymentStep();
    customer.enterCard(cards::approved);
    expectReaderHears(L10n::cardNumberHint(), "2200 0000 0000 0004");
    customer.submitCard();

    customer.returnToShop(L10n::orderPaidTitle());
    EXPECT_EQ(waitForResult(), success);
    expectSettled({"paid"}, 1);
}

TEST_P(ListeningReaderTest, APhoneAndSmsCodeTypedAsTheReaderListensSignIn)
{
    startPurchase();
    customer.acceptSchedule();
    customer.enterPhone(phones::newCustomer);
    expectReaderHears(L10n::authPhoneFieldTitle(), "+7 (900) 000-00-01");
    customer.submitPhone();
    customer.enterSmsCode();
    expectReaderReads("Код из СМС", "1111");
    customer.confirmCode();

    customer.waitForText(L10n::customerDataTitle());
}

INSTANTIATE_TEST_SUITE_P(Readers, ListeningReaderTest, testing::Values(Keys::left, Keys::heardFirst));

} // namespace
} // namespace parvelo::test
