/*
 * Feeds acquiring answers, first sound and then damaged, to the decoders that read them. Small
 * builders assemble a sound body from an envelope, a payment and, where needed, a challenge, while
 * thin readers turn the decoding paths into functions from a body to a bool. The tests pair bodies
 * with readers in tables for expectSurvival, which calls a reader with the sound body and again
 * with its mutants. Expectations inside a reader therefore run on damaged input too, so they may
 * state only what must hold for any body.
 */
#include "kits/acquiring/api/cards/AddCardPayload.h"
#include "kits/acquiring/api/cards/AddCardStatusResponse.h"
#include "kits/acquiring/api/cards/AttachCardPayload.h"
#include "kits/acquiring/api/cards/PaymentCard.h"
#include "kits/acquiring/api/cards/RemoveCardPayload.h"
#include "kits/acquiring/api/decoding/AcquiringDecoder.h"
#include "kits/acquiring/api/decoding/DeprecatedDecoder.h"
#include "kits/acquiring/api/decoding/ExternalDate.h"
#include "kits/acquiring/api/payapp/GetBrenmarLinkPayload.h"
#include "kits/acquiring/api/payapp/GetBrenmarPayStatusResponse.h"
#include "kits/acquiring/api/payment/charge/ChargePayload.h"
#include "kits/acquiring/api/payment/finish/FinishAuthorizePayload.h"
#include "kits/acquiring/api/payment/finish/PaymentFinishResponse.h"
#include "kits/acquiring/api/payment/init/InitPayload.h"
#include "kits/acquiring/api/payment/init/PaymentInitResponse.h"
#include "kits/acquiring/api/payment/state/GetPaymentStatePayload.h"
#include "kits/acquiring/api/payment/state/PaymentStatusResponse.h"
#include "kits/acquiring/api/sbp/GetSBPBanksPayload.h"
#include "kits/acquiring/api/sbp/PaymentInvoiceQRCodeResponse.h"
#include "kits/acquiring/api/terminal/GetTerminalPayMethodsPayload.h"
#include "kits/acquiring/api/threeds/Check3DSVersionPayload.h"
#include "kits/acquiring/ui/payment-sheet/confirmation/TerminationPage.h"
#include "tests/faults/decoders/Decoder.h"

namespace parvelo::test {

namespace {

using namespace acquiring;

// `members` is spliced in behind a comma, so it must hold at least one member and no outer braces;
// an empty argument would leave `"0", }`, which is not JSON.
QByteArray answer(const QByteArray& members)
{
    return R"({"Success": true, "ErrorCode": "0", )" + members + '}';
}

// `furtherMembers` must bring its own leading comma, because it lands directly behind the closing
// quote of the status. So payment("CONFIRMED", R"(, "RebillId": 9)") ends in `"Status":
// "CONFIRMED", "RebillId": 9}`. The status is not escaped and must be plain text.
QByteArray payment(const QByteArray& status, const QByteArray& furtherMembers = {})
{
    return answer(R"("PaymentId": "7", "OrderId": "o", "Amount": 25050, "Status": ")" + status + '"' + furtherMembers);
}

// A refusal is put to use as well: its error must have a description to show, whatever damage
// caused it. The readers built on this function thus test the error path with the mutants they
// refuse.
template <class T>
bool isValue(const Result<T>& result)
{
    if (!result) {
        EXPECT_FALSE(result.error().localizedDescription().isEmpty());
    }
    return result.has_value();
}

// Parses an accepted body a second time, apart from the decoder, to prove that nothing passes
// without `"Success": true`. A mutant that replaces this member with null or 0 must therefore be
// refused.
template <class Payload>
bool payload(const QByteArray& body)
{
    const bool isAccepted = isValue(AcquiringDecoder::decode<Payload>(body, AcquiringDecodingStrategy::standard));
    if (isAccepted) {
        EXPECT_EQ(Json::parse(body).value()["Success"], Json(true));
    }
    return isAccepted;
}

// The status code stays at 200, so a refusal can come only from the body.
template <class Response>
bool olderResponse(const QByteArray& body)
{
    return isValue(DeprecatedDecoder::decode<Response>({.statusCode = 200, .body = body}));
}

template <class Response>
bool page(const QByteArray& body)
{
    return isValue(TerminationPage::decode<Response>(body));
}

// Here the body is a bare array without the Success envelope, hence the other strategy. A refused
// body yields an empty list, so the loop needs no check of its own. For an accepted card the
// formatted date and the date itself must be both there or both missing.
bool readCards(const QByteArray& body)
{
    const auto cards = AcquiringDecoder::decode<std::vector<PaymentCard>>(body, AcquiringDecodingStrategy::clipped);
    for (const PaymentCard& card : cards.value_or(std::vector<PaymentCard>()))
        EXPECT_EQ(card.expDateFormatted().has_value(), card.expDate.has_value());
    return isValue(cards);
}

// No mutant may pass for a payment, not even one whose Success was replaced with true, since the
// body still lacks the payment's members. The three expectations run on the sound body too; the
// returned bool tells only whether the failure itself could be read.
bool readRefusal(const QByteArray& body)
{
    EXPECT_FALSE(olderResponse<PaymentStatusResponse>(body));
    EXPECT_FALSE(page<PaymentStatusResponse>(body));
    EXPECT_FALSE(payload<GetPaymentStatePayload>(body));
    return decodeJson<APIFailureError>(body).has_value();
}

// The challenges open with a comma because they are appended behind the status, as payment()
// requires.
constexpr auto version1Challenge = R"(, "ACSUrl": "https://acs.example.com", "PaReq": "p", "MD": "m")";
constexpr auto version2Challenge =
    R"(, "ACSUrl": "https://acs.example.com", "AcsTransId": "a", "TdsServerTransId": "t")";
// Unlike the other two challenges, this one has no ACSUrl; it carries signed content instead.
constexpr auto appChallenge =
    R"(, "AcsSignedContent": "s", "AcsTransId": "a", "TdsServerTransId": "t", "AcsReferenceNumber": "r")";

TEST(AcquiringDecodersTest, Payments)
{
    // Both challenge rows share one status and one decoder, so only the appended members tell them
    // apart. The refusal is written out in full because answer() would put `"Success": true` into
    // it.
    expectSurvival({
        {"init", payment("NEW"), payload<InitPayload>},
        {"version", answer(R"("Version": "2.1.0", "TdsServerTransID": "t", "ThreeDSMethodURL": "https://a.example")"),
         payload<Check3DSVersionPayload>},
        {"version 1 challenge", payment("3DS_CHECKING", version1Challenge), payload<FinishAuthorizePayload>},
        {"version 2 challenge", payment("3DS_CHECKING", version2Challenge), payload<FinishAuthorizePayload>},
        {"finish", payment("CONFIRMED", R"(, "RebillId": 9)"), payload<FinishAuthorizePayload>},
        {"charge", payment("CONFIRMED"), payload<ChargePayload>},
        {"state", payment("AUTHORIZED"), payload<GetPaymentStatePayload>},
        {"refusal", R"({"Success": false, "ErrorCode": "1051", "Message": "m", "Details": "d"})", readRefusal},
    });
}

TEST(AcquiringDecodersTest, OlderCallsAndChallengePages)
{
    // The quotes around the date belong to the body: record() decodes JSON, and a bare date is not
    // a JSON document.
    expectSurvival({
        {"init", payment("NEW"), olderResponse<PaymentInitResponse>},
        {"finish", payment("3DS_CHECKING", appChallenge), olderResponse<PaymentFinishResponse>},
        {"payment page", payment("CONFIRMED"), page<PaymentStatusResponse>},
        {"card page", answer(R"("RequestKey": "k", "CardId": "1")"), page<AddCardStatusResponse>},
        {"date", R"("2024-03-01T12:30:00+03:00")", record<ExternalDate>()},
    });
}

TEST(AcquiringDecodersTest, Cards)
{
    // PaymentId is a number in the add row but a string in the bodies from payment(), so both
    // spellings are tried. The attach row needs the QByteArray around the challenge, since two
    // plain character pointers cannot be joined with `+`.
    expectSurvival({
        {"list", R"([{"Pan": "4300**0777", "CardId": "1", "Status": "A", "RebillId": "9", "ExpDate": "1230"}])",
         readCards},
        {"add", answer(R"("PaymentId": 7, "RequestKey": "k")"), payload<AddCardPayload>},
        {"attach", answer(R"("Status": "3DS_CHECKING", "RequestKey": "k")" + QByteArray(version1Challenge)),
         payload<AttachCardPayload>},
        {"remove", answer(R"("CardId": "1", "Status": "D")"), payload<RemoveCardPayload>},
    });
}

TEST(AcquiringDecodersTest, OtherWaysToPay)
{
    // The bank list is a whole document without Success or ErrorCode, which is why it goes through
    // record() and not through payload(), whose check would fail on it.
    constexpr auto banks =
        R"({"dictionary": [{"bankName": "Банк", "logoURL": "https://a.example/l", "schema": "b1"}]})";
    // These are members without outer braces, to be wrapped by answer().
    constexpr auto methods = R"("TerminalInfo": {"Paymethods": [{"PayMethod": "YandexPay",
        "Params": {"MerchantId": "1", "MerchantName": "n", "MerchantOrigin": "o", "ShowcaseId": "s"}}]})";
    expectSurvival({
        {"banks", banks, record<GetSBPBanksPayload>()},
        {"code", payment("NEW", R"(, "Data": "https://qr.example/1")"), olderResponse<PaymentInvoiceQRCodeResponse>},
        {"methods", answer(methods), payload<GetTerminalPayMethodsPayload>},
        {"app status", answer(R"("Params": {"Allowed": true, "Version": "2.0"})"),
         olderResponse<GetBrenmarPayStatusResponse>},
        {"app link", answer(R"("Params": {"RedirectUrl": "https://a.example/p"})"), payload<GetBrenmarLinkPayload>},
    });
}

} // namespace

} // namespace parvelo::test
