#include "tests/faults/FaultFixture.h"

#include <QJsonObject>

namespace parvelo::test {
namespace {

using enum ParveloPaymentCoordinatorResult;

/// A card that the acquirer declines once Init has opened its payment.
struct Decline {
    std::string name;
    QString card;
};

const std::vector<Decline> declines{
    // The acquirer refuses the request itself.
    {"NoMoney", cards::noMoney},
    // The answer is a success whose payment is in REJECTED.
    {"Rejected", cards::declined},
    // The decline comes from the polling after the challenge.
    {"RejectedAfterChallenge", cards::challengeV2ThenDeclined},
};

class RetriedPaymentTest : public FaultFixture, public ::testing::WithParamInterface<Decline> {
protected:
    /// The acquirer's ids of the payments that the backend was told of, in either way, one for each report.
    [[nodiscard]] QStringList reportedPaymentIds() const
    {
        QStringList ids;
        for (const RecordedRequest& fill : sandbox.requests("backend", "/fill")) {
            const QJsonObject payment = fill.json()["values"].toObject()["payment"].toObject();
            if (!payment.isEmpty())
                ids.append(payment["paymentId"].toString());
        }
        return ids;
    }
};

TEST_P(RetriedPaymentTest, TheNextCardPaysAndEachPaymentIsReportedUnderItsId)
{
    prepare({.newCards = {GetParam().card, cards::approved}});
    startPurchase();
    buyer.goOnTo(Screen::paid);
    buy();

    EXPECT_EQ(soundResult(), success);
    EXPECT_EQ(charges(), 1);
    EXPECT_EQ(sandbox.requests("acquiring", "/Init").size(), 2U);
    EXPECT_EQ(orderStages(), QStringList{"paid"});
    QStringList opened = sandbox.state("acquiring")["payments"].toObject().keys();
    QStringList reported = reportedPaymentIds();
    opened.sort();
    reported.sort();
    EXPECT_EQ(reported, opened);
}

INSTANTIATE_TEST_SUITE_P(Cards, RetriedPaymentTest, ::testing::ValuesIn(declines),
                         [](const auto& each) { return each.param.name; });

} // namespace
} // namespace parvelo::test
