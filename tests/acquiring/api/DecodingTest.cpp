/*
 * Feeds hand-written JSON bodies to the decoders and checks the values or errors that come out.
 * The byte constants are runs of object members without braces; a test lists the ones it wants,
 * object() joins them into one body, and standard() or older() hands that to AcquiringDecoder or
 * DeprecatedDecoder. Failures are unwrapped with failureOf() and compared as APIError values or by
 * code and text. The later tests for receipts, dates and error texts go through decodeJson or
 * straight to the error types. Changing a shared constant shifts what many cases mean, since a
 * case is often defined by the member it leaves out.
 */
#include "kits/acquiring/api/decoding/ExternalDate.h"
#include "kits/acquiring/api/errors/NetworkError.h"
#include "tests/acquiring/api/AcquiringFixture.h"

namespace parvelo::acquiring {
namespace {

// The code is text on purpose: the same code as a JSON number makes the envelope unreadable, as a
// case below shows.
const QByteArray accepted = R"("Success":true,"ErrorCode":"0")";
const QByteArray payment = R"("PaymentId":"12","OrderId":"o","Amount":1999)";
// The empty MD still counts as present, so these members are enough for a version 1 confirmation.
const QByteArray version1 = R"("ACSUrl":"u","PaReq":"p","MD":"")";
const QByteArray version2 = R"("ACSUrl":"u","AcsTransId":"a","TdsServerTransId":"t")";
// Shares two members with version2 but has no ACSUrl, which tells the app-based challenge from the
// browser one.
const QByteArray appBased =
    R"("AcsSignedContent":"s","AcsTransId":"a","TdsServerTransId":"t","AcsReferenceNumber":"r")";
const QByteArray checking = R"("Status":"3DS_CHECKING")";

// Joins raw text without escaping or checking it. One entry may therefore hold several members,
// and a test can build a body that is not JSON at all, such as {not json}.
QByteArray object(const QByteArrayList& members)
{
    return '{' + members.join(',') + '}';
}

template <class Payload>
Result<Payload> standard(const QByteArrayList& members)
{
    return AcquiringDecoder::decode<Payload>(object(members), AcquiringDecodingStrategy::standard);
}

// The status is fixed at 200, which is why the response errors expected further down read "200
// success".
template <class Response>
Result<Response> older(const QByteArrayList& members)
{
    return DeprecatedDecoder::decode<Response>({.statusCode = 200, .body = object(members)});
}

TEST(Envelope, EitherFlagTellsAFailure)
{
    // A refusal is either Success being false or a code other than zero. 4294967296 is 2 to the
    // power of 32: cut to 32 bits it would be 0 and the refusal would pass as a success, so the
    // code has to stay 64 bits wide. Text that is no number counts as 0.
    const std::pair<QByteArray, std::int64_t> cases[] = {
        {R"("Success":true,"ErrorCode":"7")", 7},
        {R"("Success":false,"ErrorCode":"0")", 0},
        {R"("Success":false,"ErrorCode":"junk")", 0},
        {R"("Success":true,"ErrorCode":"4294967296")", 4294967296},
    };
    for (const auto& [head, code] : cases) {
        // The ids and the amount sit beside the flags in the same object, and the failure has to
        // carry them along.
        const APIFailureError expected{.errorCode = code, .orderId = "o", .paymentId = "12", .amount = 1999};
        EXPECT_TRUE(failureOf(standard<InitPayload>({head, payment})).is(APIError::failure(expected))) << head.data();
    }
    // Junk reads as code 0, so with Success true the body is accepted. It has no Status, which
    // gives unknown instead of an error.
    EXPECT_EQ(standard<InitPayload>({R"("Success":true,"ErrorCode":"junk")", payment}).value().status,
              PaymentStatus::unknown);
}

TEST(Envelope, WhatCannotBeReadIsAnInvalidResponse)
{
    // Both flags must be present and the code must be text. A missing Status is tolerated, but a
    // Status of the wrong kind is not. In the last row the refusal itself cannot be read, because
    // its PaymentId is a number, so code 7 is lost and the result is an invalid response.
    const QByteArrayList cases[] = {
        {"not json"},
        {R"("Success":true,"ErrorCode":0)", payment},
        {R"("ErrorCode":"0")", payment},
        {R"("Success":true)", payment},
        {accepted},
        {accepted, R"("PaymentId":12,"OrderId":"o","Amount":1)"},
        {accepted, payment, R"("Status":5)"},
        {R"("Success":false,"ErrorCode":"7","PaymentId":12)"},
    };
    for (const auto& members : cases) {
        EXPECT_TRUE(failureOf(standard<GetPaymentStatePayload>(members)).is(APIError::invalidResponse()))
            << object(members).data();
    }
}

TEST(Envelope, TheCardListMayComeBare)
{
    const auto clipped = [](const QByteArray& body) {
        return AcquiringDecoder::decode<std::vector<PaymentCard>>(body, AcquiringDecodingStrategy::clipped);
    };
    // A bare array has no flags to check. RebillId may be text or a number, both giving 145919,
    // while empty text leaves it unset. The unfamiliar status "?" becomes unknown and the card
    // stays in the list.
    const auto cards = clipped(R"([{"Pan":"p","CardId":"1","Status":"A","RebillId":"145919"},
        {"Pan":"p","CardId":"2","Status":"?","RebillId":145919},{"Pan":"p","CardId":"3","Status":"I","RebillId":""}])");

    EXPECT_THAT(cards.value(), testing::ElementsAre(PaymentCard{"p", "1", PaymentCardStatus::active, 145919},
                                                    PaymentCard{"p", "2", PaymentCardStatus::unknown, 145919},
                                                    PaymentCard{"p", "3", PaymentCardStatus::inactive}));
    // An object in place of the array is read as an envelope, and here a code of 7 is enough for a
    // failure even without Success. An accepted envelope without cards is invalid, not an empty
    // list.
    EXPECT_TRUE(failureOf(clipped(R"({"ErrorCode":"7"})")).is(APIError::failure({.errorCode = 7})));
    EXPECT_TRUE(failureOf(clipped(object({accepted}))).is(APIError::invalidResponse()));
}

TEST(FinishAnswer, PrefersVersion1AndNeedsABrowserConfirmationWhenChecking)
{
    const auto next = [](const QByteArray& members) {
        return standard<FinishAuthorizePayload>({accepted, payment, checking, members});
    };
    // PaReq and MD win when the members of both versions are there, and the version 2 ids are
    // dropped.
    EXPECT_EQ(next(version1 + ',' + version2).value().responseStatus,
              PaymentFinishResponseStatus(finish_status::NeedConfirmation3DS{{"u", "p", ""}}));
    EXPECT_EQ(next(version2).value().responseStatus,
              PaymentFinishResponseStatus(finish_status::NeedConfirmation3DSACS{{"u", "a", "t"}}));
    // While the status is 3DS_CHECKING the payload must offer something a browser can confirm. An
    // app-based challenge or a lone ACSUrl does not, so the whole answer fails.
    EXPECT_TRUE(failureOf(next(appBased)).is(APIError::invalidResponse()));
    EXPECT_TRUE(failureOf(next(R"("ACSUrl":"u")")).is(APIError::invalidResponse()));
}

TEST(FinishAnswer, NoRebillIdFailsAPaidPayment)
{
    // Text is kept, a whole number becomes its digits, and a fraction, null or an object leaves
    // the id unset while the payment still decodes. The last number is ten times the largest
    // unsigned 64-bit integer, so its digits cannot pass through an integer type.
    const std::pair<QByteArray, std::optional<QString>> cases[] = {
        {R"("77")", "77"},      {"77", "77"},         {"7.5", std::nullopt},
        {"null", std::nullopt}, {"{}", std::nullopt}, {"184467440737095516150", "184467440737095516150"},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(standard<FinishAuthorizePayload>({accepted, payment, R"("RebillId":)" + value}).value().rebillId,
                  expected);
    }
}

TEST(FinishAnswer, TheOlderRecordKnowsAppBasedChallengesAndNeverFailsOnThem)
{
    const auto next = [](const QByteArrayList& members) {
        return older<PaymentFinishResponse>(members).value().responseStatus;
    };
    EXPECT_EQ(next({accepted, checking, appBased}),
              PaymentFinishResponseStatus(finish_status::NeedConfirmation3DS2AppBased{{"s", "a", "t", "r"}}));
    // FinishAuthorizePayload would fail on this body; the older record answers Unknown.
    EXPECT_TRUE(std::holds_alternative<finish_status::Unknown>(next({accepted, checking, payment})));
    // Done depends on the payment's members and not on a status text: CONFIRMED without them is
    // Unknown, while the payment without a status, on the next line, is Done.
    EXPECT_TRUE(std::holds_alternative<finish_status::Unknown>(next({accepted, R"("Status":"CONFIRMED")"})));
    EXPECT_TRUE(std::holds_alternative<finish_status::Done>(next({accepted, payment})));
}

TEST(OlderAnswers, ARefusalIsNamedByItsMessageAndDetails)
{
    // Message and Details are joined by a space, and empty Details leave no trailing one. A
    // Message of the wrong kind is passed over, and with no text left the fallback about the false
    // flag is used.
    const std::pair<QByteArray, Error> cases[] = {
        {R"("Success":true,"ErrorCode":"7","Message":"m","Details":"d")", {"m d", 7}},
        {R"("Success":false,"ErrorCode":"7","Message":"m","Details":"")", {"m", 7}},
        {R"("Success":false,"ErrorCode":"0","Message":5)", {"Acquiring received error 'Success: false'", 0}},
    };
    for (const auto& [head, expected] : cases) {
        const Error error = failureOf(older<PaymentStatusResponse>({head, payment}));
        EXPECT_EQ(error, expected);
        // The expected errors are built without userInfo, so the comparison above does not cover
        // it. It is checked apart because it tells a caller which payment was refused.
        EXPECT_EQ(error.userInfo()["PaymentId"].toString(), "12");
    }
}

TEST(OlderAnswers, WhatCannotBeReadIsAResponseError)
{
    // Stricter than the payload decoder, which reads the code "junk" as 0. The id has to become a
    // number here, so "1a" fails as well.
    const QByteArrayList cases[] = {
        {R"("Success":true,"ErrorCode":"junk")", payment},
        {R"("Success":true,"ErrorCode":0)", payment},
        {accepted, R"("PaymentId":"1a","OrderId":"o","Amount":1)"},
    };
    for (const auto& members : cases) {
        EXPECT_EQ(failureOf(older<PaymentInitResponse>(members)).localizedDescription(),
                  "Received invalid response (200 success): " + object(members));
    }
    // Ends in a comma so that a RebillId can follow. The error quotes the body, and the expected
    // text has that id's value replaced by ***.
    const QByteArray unreadable = R"("PaymentId":"1a","OrderId":"o","Amount":1,"CardId":"7",)";
    EXPECT_EQ(failureOf(older<PaymentInitResponse>({accepted, unreadable + R"("RebillId":"1700000001")"}))
                  .localizedDescription(),
              "Received invalid response (200 success): " + object({accepted, unreadable + R"("RebillId":"***")"}));
}

TEST(OlderAnswers, RoublesAreWrittenBackAsKopecks)
{
    const auto state = older<PaymentStatusResponse>({accepted, payment, R"("Status":"FORM_SHOWED")"}).value();

    EXPECT_EQ(state, PaymentStatusResponse::make(true, 0, std::nullopt, "o", 12, 1999, PaymentStatus::formShowed));
    // The amount must leave as the 1999 kopecks that came in, so a factor of 100 applied on one
    // side alone shows up here. ErrorCode and PaymentId arrive as text but are written as numbers,
    // and the unset Message is left out.
    EXPECT_EQ(Json(state), Json::parse(R"({"Success":true,"ErrorCode":0,"OrderId":"o","PaymentId":12,"Amount":1999,
        "Status":"FORM_SHOWED"})")
                               .value());
}

TEST(PayAppStatus, NeedsAKnownVersionOnlyWhenAllowed)
{
    const auto status = [](const QByteArray& params) {
        return older<GetBrenmarPayStatusResponse>({accepted, R"("Params":)" + params});
    };
    // Version 3.0 is passed over while payment is not allowed. Once Allowed is true, the same
    // version or a missing one fails the answer.
    EXPECT_FALSE(status(R"({"Allowed":false,"Version":"3.0"})").value().status.isAllowed());
    EXPECT_FALSE(status(R"({"Allowed":true,"Version":"3.0"})"));
    EXPECT_FALSE(status(R"({"Allowed":true})"));
}

TEST(TerminalMethods, UnknownAndIncompleteOnesAreSkipped)
{
    const auto methods = [](const QByteArray& info) {
        return standard<GetTerminalPayMethodsPayload>({accepted, R"("TerminalInfo":)" + info});
    };
    const QByteArray params = R"("Params":{"MerchantId":"i","MerchantName":"n","MerchantOrigin":"o","ShowcaseId":"s"})";
    // Only the last entry survives: the first has its name in the wrong case and the second lacks
    // three of the four Params. Skipping is per entry, so a bad one does not cost the merchant the
    // good ones.
    const QByteArrayList entries{
        object({R"("PayMethod":"yandexpay")", params}),
        R"({"PayMethod":"YandexPay","Params":{"MerchantId":"i"}})",
        object({R"("PayMethod":"YandexPay")", params}),
    };
    EXPECT_THAT(methods(R"({"Paymethods":[)" + entries.join(',') + "]}").value().terminalInfo.payMethods,
                testing::ElementsAre(TerminalPayMethod{{"i", "n", "o", "s"}}));
    // A missing list counts as empty, but one of the wrong kind fails the answer.
    EXPECT_TRUE(methods("{}").value().terminalInfo.payMethods.empty());
    EXPECT_FALSE(methods(R"({"Paymethods":{}})"));
}

TEST(Receipts, SurviveARoundTripAndAreReadLeniently)
{
    const AgentData agent{.agentSign = AgentSign::attorney, .phones = QStringList{"+7"}, .operatorInn = "1"};
    const Item item{
        .price = 1, .quantity = 2, .amount = 2, .agentData = agent, .supplierInfo = SupplierInfo{.inn = "2"}};
    const Receipt receipt{.email = "e", .taxation = Taxation::patent, .items = {{item}}};
    EXPECT_EQ(decodeJson<Receipt>(Json(receipt)).value(), receipt);

    // An unknown tax system falls back to osn and a numeric Email is dropped. The one item lacks
    // Quantity and Amount, which leaves Items unset as a whole. Phones is not a list, so it is
    // dropped while its AgentData stays, empty.
    const QByteArray odd = R"({"Taxation":"new","Email":5,"Items":[{"Price":1}],"AgentData":{"Phones":"+7"}})";
    EXPECT_EQ(decodeJson<Receipt>(odd).value(), (Receipt{.taxation = Taxation::osn, .agentData = AgentData{}}));
}

TEST(ExternalDates, HaveAZoneAndWholeSeconds)
{
    // 03:00:05 at an offset of three hours is 00:00:05 UTC, five seconds after the epoch. Ignoring
    // the offset would give 10805.
    EXPECT_EQ(decodeJson<ExternalDate>(Json("1970-01-01T03:00:05+03:00")).value().value.toSecsSinceEpoch(), 5);
    EXPECT_FALSE(decodeJson<ExternalDate>(Json("2024-05-01T10:00:00.5Z")));
    EXPECT_FALSE(decodeJson<ExternalDate>(Json("2024-05-01T10:00:00")));
}

TEST(Errors, DescribeThemselvesFromTheStringTable)
{
    const Error cause("d", -5, "why");
    // transportError takes over the cause's code and text, failedToCreateRequest neither, and
    // serverError uses the HTTP status as its code. Message and Details are joined by a dash only
    // when both are there. The byte 0xff cannot occur in UTF-8, hence the unreadable body.
    const std::tuple<Error, int, QString> cases[] = {
        {APIError::failure({.errorCode = 9}), 9, "Ошибка API эквайринга"},
        {APIError::failure({9, "m", "d"}), 9, "Ошибка API эквайринга: m - d"},
        {APIError::failure({9, std::nullopt, "d"}), 9, "Ошибка API эквайринга: d"},
        {APIError::invalidResponse(), 0, "Некорректный ответ API"},
        {NetworkError::failedToCreateRequest(cause), -1, "Не удалось создать запрос"},
        {NetworkError::transportError(cause), -5, "Ошибка сети: why"},
        {NetworkError::serverError(500), 500, "Ошибка сервера: 500"},
        {NetworkError::emptyResponse(), -1, "Пустой ответ"},
        {KorvoError{KorvoError::Code::rejected, cause}, 123002, "Payment failed; Underlying error: why"},
        {HTTPResponseError{{.statusCode = 404, .body = "\xff"}}, 1,
         "Received invalid response (404 client error): Unreadable response body"},
    };
    for (const auto& [error, code, description] : cases) {
        EXPECT_EQ(error.code(), code);
        EXPECT_EQ(error.localizedDescription(), description);
    }
}

} // namespace
} // namespace parvelo::acquiring
