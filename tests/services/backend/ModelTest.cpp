/*
 * Checks the decoding of an order's status, the choice of the first payment, the formatting of
 * amounts and the writing of fill requests. The decoding tests start from a minimal valid order
 * and replace members, so a result can be traced to the members given. Request tests compare
 * parsed JSON, where an extra or missing member counts as a difference.
 */
#include "ParveloSDK/Model/AmountFormatter.h"
#include "ParveloSDK/Model/Order/FirstPayment.h"
#include "ParveloSDK/Model/Order/OrderStatus.h"
#include "ParveloSDK/Services/Backend/Messages/BRKFillRequest.h"
#include "tests/services/backend/Fakes.h"

#include <gtest/gtest.h>

#include <QTimeZone>

namespace parvelo::test {

namespace {

/// The smallest order status, with the given members added or replaced.
Result<BRKOrderStatusResponse, JsonError> decodeOrder(const QByteArray& members)
{
    Json order = json(R"({"app_id": "A1", "stage": "new", "terminal": "T", "publicKey": "K", "paymentInfo": [],
        "cards": [], "values": {}})");
    // The members come without their outer braces. A key already in the base order, such as
    // "stage", is replaced, and an empty text leaves the base order as it is.
    order.asObject()->setAll(*json('{' + members + '}').asObject());
    return decodeJson<BRKOrderStatusResponse>(order);
}

TEST(OrderStatusTest, DecodesEveryBlockAndOffersOnlyChargeableCards)
{
    // The null scoring and the unknown member must not stop the decoding.
    const OrderStatus status("", decodeOrder(R"("stage": "paymentFail", "scoring": null, "unlisted": 1,
        "autofill": {"contact": {"birth_date": "1990-05-10", "fio": {"first_name": "А", "last_name": "Б"}}},
        "values": {"contact": {"fio": {"middleName": "В"}, "birthDate": "1991-01-01"}},
        "cards": [{"id": "1", "rebillId": "r1", "paymentSystem": "МИР"}, {"id": "2"}, {"id": "3", "rebillId": ""}],
        "rejectionInfo": {"code": "limit", "sum": 1500.5, "until": "10", "flag": true})")
                                     .value());
    const BRKOrderStatusResponse& order = status.orderStatusResponse;

    EXPECT_EQ(order.stage, BRKOrderStage::paymentFail);
    // Autofill spells its names with underscores and values in camel case, so the two contacts are
    // read by different rules.
    EXPECT_EQ(order.autofill.value().contact.fio.lastName, "Б");
    EXPECT_EQ(order.values.contact.value().fio.value().middleName, "В");
    EXPECT_EQ(order.cards.size(), 3U);
    // The order keeps its three cards, but just the first is offered: the second has no rebillId
    // and the third an empty one.
    EXPECT_EQ(status.cards, (std::vector<ParveloPaymentCard>{{"1", "r1", std::nullopt, BRKPaymentSystem::mir}}));
    // A number becomes an exact decimal, 1500.5 being 150050 kopecks, and a text stays a text. The
    // boolean is kept as Unknown under its key instead of failing the order.
    const BRKRejectionInfo rejection{
        "limit",
        {{"sum", Decimal::fromKopecks(150050)}, {"until", QString("10")}, {"flag", BRKRejectionInfo::Unknown{}}}};
    EXPECT_EQ(order.rejectionInfo, rejection);
}

TEST(OrderStatusTest, OneBrokenMemberFailsTheWhole)
{
    // The base order has to decode by itself, or the failures below would prove nothing.
    ASSERT_TRUE(decodeOrder(""));
    // Each entry spoils one member while the rest of the order stays valid. They cover unlisted
    // names, a null or missing required member and values of the wrong type, also deep inside
    // arrays and nested objects.
    for (const char* member : {
             R"("stage": "payment-fail")",
             R"("terminal": null)",
             R"("scoring": {})",
             R"("cards": [{"id": "1", "paymentSystem": "visa"}])",
             R"("paymentInfo": [{"no": 1, "date": "2024-03-01", "amountStr": 10}])",
             R"("autofill": {"contact": {"fio": {"first_name": "А", "last_name": "Б"}}})",
             R"("rejectionInfo": {"code": 5})",
             R"("options": {"paymentAttemptNumber": "2"})",
             R"("paymentInfo": [{"no": "1", "date": "d", "amountStr": "1"}])",
             R"("autofill": {"contact": {"birth_date": "b", "fio": {"first_name": "А"}}})",
             R"("stage": "Paid")",
         }) {
        EXPECT_FALSE(decodeOrder(member)) << member;
    }
}

TEST(OrderStatusTest, OptionalMembersMayBeNullAndTextsStayAsSent)
{
    const auto order = decodeOrder(R"("customerKey": null, "scoring": {"status": "timeout"}, "options": {},
        "paymentInfo": [{"no": 1, "date": "2024-03-01", "amountStr": "1125.150"}], "cards": [{"id": "1"}],
        "rejectionInfo": {"code": "limit"})")
                           .value();
    EXPECT_FALSE(order.customerKey);
    EXPECT_EQ(order.scoring.value().status, BRKScoring::Status::timeout);
    EXPECT_FALSE(order.options.value().paymentAttemptNumber);
    // The amount is kept as text, so its trailing zero survives.
    EXPECT_EQ(order.paymentInfo.at(0).amountStr, "1125.150");
    EXPECT_FALSE(order.cards.at(0).paymentSystem || order.cards.at(0).pan || order.cards.at(0).rebillId);
    EXPECT_TRUE(order.rejectionInfo.value().values.empty());
}

TEST(FirstPaymentTest, IsTheExactAmountOfTheLowestPart)
{
    // Part 1 wins although part 2 is listed first, and of the two entries numbered 1 the earlier
    // one counts: 1125.15 is 112515 kopecks.
    EXPECT_EQ(firstPaymentAmount({{2, "", "5"}, {1, "", "1125.15"}, {1, "", "7"}}), Decimal::fromKopecks(112515));
    // The lowest part decides even when its amount cannot be read. The readable amount of part 2
    // is not used in its place.
    EXPECT_FALSE(firstPaymentAmount({{2, "", "5"}, {1, "", "1 125,15"}}));
    EXPECT_FALSE(firstPaymentAmount({}));
}

TEST(AmountFormatterTest, ShowsKopecksOnlyWhenThereAreSomeAndNeverRoundsThemUp)
{
    // Whether kopecks are shown depends on the exact amount, not on the digits left after cutting.
    // So 1500.00 shows none, while 0.004 still shows "0,00".
    for (const auto& [amount, text] : {std::pair{"0", "0"},
                                       {"1500.00", "1 500"},
                                       {"1000000", "1 000 000"},
                                       {"1500.5", "1 500,50"},
                                       {"99.999", "99,99"},
                                       {"0.004", "0,00"}}) {
        // The no-break space keeps the sign on the same line as the number.
        EXPECT_EQ(AmountFormatter().string(*Decimal::parse(amount)), QString(text) + "\u00A0₽");
    }
    using enum AmountFormatter::RoundingType;
    // A half goes to the even neighbour: 1500.5 falls to 1500 and 1501.5 rises to 1502. Passing
    // false leaves out the currency sign.
    EXPECT_EQ(AmountFormatter(roundedHalfEven, false).string(*Decimal::parse("1500.5")), "1 500");
    EXPECT_EQ(AmountFormatter(roundedHalfEven, false).string(*Decimal::parse("1501.5")), "1 502");
    EXPECT_EQ(AmountFormatter(roundedDown, false).string(*Decimal::parse("1500.99")), "1 500");
}

TEST(AmountFormatterTest, CutsKopecksWhateverTheRounding)
{
    // The third digit is dropped, not rounded, or 10.999 would read as 11,00.
    EXPECT_EQ(AmountFormatter(AmountFormatter::RoundingType::precise, false).string(*Decimal::parse("10.999")),
              "10,99");
    EXPECT_EQ(AmountFormatter(AmountFormatter::RoundingType::roundedDown, false).string(*Decimal::parse("1501.5")),
              "1 501");
    // The rounding here is to whole roubles, so 1500.99 becomes 1501 with no kopecks after it.
    EXPECT_EQ(AmountFormatter(AmountFormatter::RoundingType::roundedHalfEven).string(*Decimal::parse("1500.99")),
              "1 501\u00A0₽");
}

TEST(FillRequestTest, LeavesOutWhatIsAbsentAndWritesTheBirthDayInGMT)
{
    // Midnight in the given zone, the moment at which a change of zone most easily moves the date.
    const auto birth = [](const QTimeZone& zone) { return QDateTime(QDate(1990, 5, 10), QTime(0, 0), zone); };
    const BRKJuicyScoreValues juicyScore{};
    const auto contact = [&](const QDateTime& date, std::optional<QString> middleName) {
        const ScoringForm form{"И", "Ф", std::move(middleName), date, "e@x"};
        return Json(BRKFillRequest::scoring("A1", BRKFillContact::fromForm(form), juicyScore))["values"]["contact"];
    };
    // The absent middle name leaves no key behind, not even a null one.
    EXPECT_EQ(contact(birth(QTimeZone::utc()), std::nullopt),
              json(R"({"fio":{"firstName":"И","lastName":"Ф"},"birthDate":"1990-05-10","email":"e@x"})"));
    // Midnight of May 10 three hours east of GMT is 21:00 on May 9 in GMT, so the earlier day is
    // written.
    EXPECT_EQ(contact(birth(QTimeZone(3 * 3600)), "")["birthDate"], Json("1990-05-09"));
    // An empty name is not an absent one and is written as it is.
    EXPECT_EQ(contact(birth(QTimeZone(3 * 3600)), "")["fio"]["middleName"], Json(""));

    const BRKFillPaymentFailureRequest failure{.id = "A1",
                                               .values = {.payment = {.hookVersion = "3", .paymentApp = "SDK"}}};
    // The operation type is not set in the failure above: the request adds it, and payment members
    // left unset are omitted.
    EXPECT_EQ(Json(BRKFillRequest::paymentFailure(failure)),
              json(R"({"id":"A1","values":{"payment":{"operationType":"fail-first-pay","hookVersion":"3",
                  "paymentApp":"SDK"}}})"));
}

} // namespace

} // namespace parvelo::test
