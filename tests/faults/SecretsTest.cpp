#include "tests/faults/FaultFixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>
#include <gmock/gmock.h>

#include <map>

namespace parvelo::test {
namespace {

using namespace std::chrono_literals;

constexpr char strayToken[] = "token-in-a-broken-answer";
constexpr char strayRebillId[] = "918273645";

/// A purchase in which one request after another fails, with secrets in the broken answers.
class SecretsTest : public FaultFixture {
protected:
    void breakAnswers()
    {
        const auto tokens =
            QString(R"({"access_token": "%1", "refresh_token": "%1", "id_token": "%1")").arg(strayToken);
        const auto order = QString(R"({"stage": 7, "cards": [{"rebillId": "%1"}]})").arg(strayRebillId);
        const auto payment = QString(R"({"Success": true, "ErrorCode": "0", "RebillId": "%1")").arg(strayRebillId);
        sandbox.script("sso", {.path = "/token", .status = 200, .body = tokens.toUtf8()});
        sandbox.script("backend", {.path = "/userinfo", .status = 401, .body = "{}"});
        sandbox.script("backend", {.path = "/resume", .status = 200, .body = order.toUtf8()});
        sandbox.script("acquiring", {.path = "/Charge", .status = 200, .body = payment.toUtf8()});
        sandbox.script("acquiring", {.path = "/FinishAuthorize", .status = 500, .body = payment.toUtf8() + '}'});
        sandbox.script("backend", {.path = "/fill", .status = 500, .body = order.toUtf8()});
    }

    void buyWithErrors()
    {
        startPurchase();
        // The acquirer's 500 may have come after it acted: the payment stays open, and paying again finishes it.
        buyer.goOnTo(Screen::paymentOpen);
        buyer.newCards = {cards::approved, cards::noMoney, cards::approved};
        buyer.goOnUntil([this] { return sandbox.requests("acquiring", "/FinishAuthorize").size() == 2; });
        buyer.goOnTo(Screen::newCard);
        // The report of the payment carries the new rebill id.
        sandbox.script("backend", {.path = "/fill", .drop = Drop::afterHandling});
        const std::size_t failureReports = sandbox.requests("backend", "/fill").size();
        buyer.goOnUntil([&] { return sandbox.requests("backend", "/fill").size() > failureReports; });
        sandbox.call("backend", "set_stage", {{"app_id", "order-1"}, {"stage", "paid"}});
        buyer.goOnTo(Screen::paid);
        waitForLastLogEntry();
        buy();
    }

    /// Patterns of everything that the servers have handed out or been given.
    [[nodiscard]] QStringList secrets() const
    {
        QStringList values{strayToken, strayRebillId};
        for (const RecordedRequest& request : sandbox.requests("backend")) {
            if (const auto authorization = request.header("Authorization"))
                values.append(authorization->section(' ', 1));
        }
        for (const RecordedRequest& request : sandbox.requests("sso", "/token")) {
            for (const char* name : {"refresh_token", "code", "code_verifier"})
                values.append(request.formValue(name).value_or(strayToken));
        }
        for (const QJsonValue token : sandbox.state("sso").value("refreshTokens").toArray())
            values.append(token.toString());
        for (const QJsonValue card : sandbox.state("acquiring").value("cards").toArray())
            values.append(card["RebillId"].toString());
        values.removeDuplicates();

        QStringList patterns{R"(2200\W?0000\W?0000\W?\d{4})", R"((?i)cv[cv]\W{1,8}123)", R"("123\\*")"};
        for (const QString& value : values)
            patterns.append(R"((?<![0-9A-Fa-f.]))" + QRegularExpression::escape(value));
        return patterns;
    }

    [[nodiscard]] QString received(const QString& service) const
    {
        return QJsonDocument(sandbox.state(service)).toJson(QJsonDocument::Compact);
    }

private:
    void waitForLastLogEntry()
    {
        ASSERT_TRUE(waitFor([&] {
            time.advance(1s);
            return received("logs").contains("notifyPaidSuccess");
        }));
    }
};

/// Without the zero bytes, so that UTF-16 reads as well.
std::map<QString, QString> filesUnder(const QString& folder)
{
    std::map<QString, QString> contents;
    for (QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); files.hasNext();) {
        QFile file(files.next());
        if (file.open(QFile::ReadOnly))
            contents[file.fileName()] = QString::fromLatin1(file.readAll().replace('\0', ""));
    }
    return contents;
}

TEST_F(SecretsTest, NoneReachesLogsAnalyticsFilesOrTheConsole)
{
    prepare(routes::signIn);
    sandbox.setSwitch("sso", "skipSmsStep", true);
    sandbox.setSwitch("backend", "maxPaymentAttempts", 10);
    breakAnswers();

    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    EXPECT_NO_THROW(buyWithErrors());
    const std::string console = ::testing::internal::GetCapturedStderr() + ::testing::internal::GetCapturedStdout();
    ASSERT_FALSE(HasFailure()) << console;
    ASSERT_EQ(soundResult(), ParveloPaymentCoordinatorResult::success);

    auto places = filesUnder(QDir::homePath());
    ASSERT_FALSE(places.empty());
    ASSERT_FALSE(sandbox.state("analytics").value("events").toArray().isEmpty());
    places["the log uploads"] = received("logs");
    ASSERT_TRUE(places["the log uploads"].contains("***")) << "No entry had a secret to hide";
    places["the analytics events"] = received("analytics");
    places["the console"] = QString::fromStdString(console);
    for (const QString& secret : secrets()) {
        const QRegularExpression withContext(".{0,80}(?:" + secret + ").{0,40}");
        for (const auto& [place, content] : places) {
            EXPECT_FALSE(content.contains(QRegularExpression(secret)))
                << place.toStdString() << ": " << withContext.match(content).captured().toStdString();
        }
    }
}

} // namespace
} // namespace parvelo::test
