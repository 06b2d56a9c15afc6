/*
 * Checks how errors that wrap one another are turned into chain codes, descriptions, reasons and
 * log entries. Two helpers build the inputs in memory: one wraps an optional cause in an order
 * service error, the other makes a backend error around a canned request and answer. The early
 * tests walk the chain from the outermost link down to its root. The later ones decode the
 * answer's body and look at what reaches the log, where secrets have to be masked.
 */
#include "ParveloSDK/Services/Acquiring/AcquiringFacadeError.h"
#include "ParveloSDK/Services/Errors/BRKErrorBody.h"
#include "ParveloSDK/Services/Errors/BRKResponseError.h"
#include "ParveloSDK/Services/Orders/BRKOrderServiceError.h"
#include "platform/core/RawValue.h"
#include "platform/core/TransportError.h"
#include "tests/services/backend/Fakes.h"

#include <gtest/gtest.h>

namespace parvelo::test {

namespace {

using Code = BRKResponseErrorCode;

// Nested calls build a chain of any depth. Each link made here adds OSE2 to the chain code, and a
// link without a cause ends the chain.
BRKOrderServiceError over(std::optional<Error> underlying, std::optional<QString> reason = std::nullopt)
{
    return BRKOrderServiceError(BRKOrderServiceErrorCode::networking, std::move(underlying), std::move(reason));
}

// The answer always has status 400 and a correlation id, so only the code, the body and the
// address vary between tests.
BRKResponseError answered(Code code, const QByteArray& body, const QString& url = "https://host/fill")
{
    // The body holds one value that has to be masked and one that has to survive, so a log that
    // hides too much fails as surely as one that hides too little.
    const net::HttpRequest request{.body = R"({"values":{"payment":{"rebillId":"secret","cardId":"7"}}})"};
    return BRKResponseError(code, std::nullopt, request,
                            net::HttpResponse{QUrl(url), 400, {{"X-Correlation-ID", "c-1"}}, body});
}

TEST(ChainedErrorTest, TheChainIsSpeltDownToItsForeignRoot)
{
    const TransportError offline{TransportErrorCode::notConnectedToInternet};
    const auto error = over(BRKResponseError(Code::networking, offline));

    // A link is its domain's capitals followed by its number, and links are joined by a dash.
    // NSURLErrorDomain gives NSURLED, and the last dash here is the minus sign of -1009.
    EXPECT_EQ(error.chainCode(), "OSE2-BRKRS1-NSURLED-1009");
    EXPECT_EQ(error.chainDescription(),
              "BRKOrderServiceError(networking) - BRKResponseError(1) - NSURLErrorDomain(-1009)");
    EXPECT_TRUE(error.rootError().is(offline));
    // Converted to a plain Error, the chain code becomes the domain and the code is 1.
    EXPECT_EQ(Error(error), Error(error.chainCode(), 1));
    // The domain "errors" has no capitals, so the link is just "-3" and its minus follows the
    // joining dash.
    EXPECT_EQ(over(Error("errors", -3)).chainCode(), "OSE2--3");
    EXPECT_TRUE(over(BRKResponseError(Code::noData)).rootError().is<BRKResponseError>());
}

TEST(ChainedErrorTest, ReasonsAreJoinedOverLinksThatHaveNone)
{
    // The middle link has no reason and leaves no empty slot between the bars. An empty reason is
    // skipped in the same way, and a chain without reasons gives no value rather than an empty
    // text.
    EXPECT_EQ(over(over(over(std::nullopt, "c")), "a").chainedFailureReason(), "a | c");
    EXPECT_EQ(over(over(std::nullopt, "x"), "").chainedFailureReason(), "x");
    EXPECT_FALSE(over(over(std::nullopt)).chainedFailureReason());
}

TEST(ChainedErrorTest, TheSearchEndsAtTheFirstForeignError)
{
    const BRKResponseError backendError(Code::networking, TransportError{});
    // Holds the same backend error, but behind a link that is not one of the chainable errors.
    const Error foreign(ErrorInfo{.domain = "Foreign", .underlying = backendError});

    EXPECT_TRUE(over(over(backendError)).firstError<TransportError>());
    EXPECT_TRUE(firstLoggerFriendlyError(over(over(backendError))));
    // The search looks at the foreign error itself and goes no deeper, so the loggable backend
    // error beneath it stays hidden.
    EXPECT_FALSE(firstLoggerFriendlyError(over(foreign)));
}

TEST(ChainedErrorTest, AForeignLinkIsSpeltByItsCapitalsAndItsReasonJoinsTheChain)
{
    // The capitals of MyErrors are M and E, which with code 7 give ME7.
    const Error foreign(ErrorInfo{.domain = "MyErrors", .code = 7, .reason = "r"});
    EXPECT_TRUE(over(foreign).chainCode().endsWith("-ME7"));
    EXPECT_TRUE(over(foreign).chainDescription().endsWith(" - MyErrors(7)"));
    EXPECT_EQ(over(foreign, "a").chainedFailureReason(), "a | r");
    EXPECT_EQ(over(foreign).firstError<BRKResponseError>(), nullptr);

    // With no cause there is nothing to join, so the texts are the link's own and hold no
    // separator.
    const BRKResponseError alone(Code::statusCode);
    EXPECT_EQ(alone.chainCode(), "BRKRS4");
    EXPECT_EQ(alone.chainDescription(), "BRKResponseError(4)");
    EXPECT_FALSE(alone.chainedFailureReason());
    const Error bridged(alone);
    // The number 4 is not the bridged code. It survives inside the chain code, while the code
    // itself is 1 as for a longer chain.
    EXPECT_EQ(bridged.code(), 1);
    EXPECT_FALSE(bridged.reason());
    EXPECT_EQ(bridged.userInfo().keys(), QStringList{"NSHelpAnchor"});
}

TEST(ErrorBodyTest, IsKeptOnlyWhenEveryMemberIsOfItsKind)
{
    const auto full =
        answered(Code::statusCode, R"({"message":"m","code":"c","errorDetailCode":"HAVE_SUM_DIFFERENCE"})")
            .brkErrorBody()
            .value();
    EXPECT_EQ(full.message, "m");
    EXPECT_EQ(full.code, "c");
    EXPECT_EQ(full.errorDetailCode, BRKErrorBody::ErrorDetailCode::haveSumDifference);
    // An empty object is still a body, with nothing set, which differs from having no body at all.
    const auto empty = answered(Code::statusCode, "{}").brkErrorBody().value();
    EXPECT_FALSE(empty.message || empty.code || empty.errorDetailCode);
    // Text that is not JSON, a member of the wrong type and an unlisted detail code each lose the
    // whole body, not just the member concerned.
    for (const QByteArray text : {"not json", R"({"message":5})", R"({"errorDetailCode":"OTHER"})"}) {
        EXPECT_FALSE(answered(Code::statusCode, text).brkErrorBody()) << text.data();
    }
}

TEST(BackendErrorLogTest, ARefusedFillIsLoggedWithoutItsRebillId)
{
    const auto error = answered(Code::statusCode, R"({"code":"E-1"})");

    EXPECT_EQ(error.logTag(), "brk");
    EXPECT_EQ(error.logMessage(), R"({"code":"E-1"})");
    // The address has no query, so the parameters come from the request's body. The error code is
    // taken from the answer's body and the correlation id from its header.
    EXPECT_EQ(Json(error.logMetadata()), json(R"json({"method": "https://host/fill",
        "params": {"values": {"payment": {"rebillId": "***", "cardId": "7"}}}, "errorCode": "E-1",
        "correlationId": "c-1", "chainDescription": "BRKResponseError(4)", "chainDescriptionShort": "BRKRS4"})json"));
}

TEST(BackendErrorLogTest, AnUndecodableAnswerIsLoggedAsHandlingWithTheQueryForParameters)
{
    // The answer breaks off inside the secret, so masking has to work on text that cannot be
    // parsed as JSON.
    const auto error = answered(Code::parsing, R"({"cards":[{"rebillId":"secr)", "https://host/fill?a=1&b&a=2");

    EXPECT_EQ(error.logTag(), "handling");
    EXPECT_EQ(error.logMessage(), R"({"cards":[{"rebillId":"***)");
    // The query takes the place of the request's body here. Of the repeated "a" the last value
    // wins, and "b", which has no value, is left out.
    EXPECT_EQ(Json(error.logParameters()), json(R"({"method": "https://host/fill", "params": {"a": "2"}})"));
}

TEST(BackendErrorLogTest, AnUnknownDetailCodeLosesTheBodyButNotItsText)
{
    const auto error = answered(Code::statusCode, R"({"code":"E-1","errorDetailCode":"NEW"})");

    EXPECT_FALSE(error.brkErrorBody());
    EXPECT_TRUE(error.responseDataString().value().contains("E-1"));
}

TEST(AcquiringErrorLogTest, AFailedPaymentIsLoggedAsTheAcquirersRefusal)
{
    using acquiring::APIError;
    const APIError refusal = APIError::failure({.errorCode = 1051, .errorMessage = "m", .paymentId = "p-1"});
    // Each row gives a cause, the message expected for it and the parameters. The refusal's number
    // is written as text and its absent members as null, while the other causes give no
    // parameters.
    const std::vector<std::tuple<std::optional<Error>, std::optional<QString>, QByteArray>> cases{
        {refusal, refusal.failureError->errorDescription(),
         R"({"errorCode": "1051", "details": null, "status": null, "paymentId": "p-1"})"},
        {APIError::invalidResponse(), "Некорректный ответ API", "{}"},
        {TransportError{}, std::nullopt, "{}"},
        {std::nullopt, std::nullopt, "{}"},
    };
    for (const auto& [cause, message, parameters] : cases) {
        const auto failure = over(AcquiringFacadeError(AcquiringFacadeErrorCode::paymentControllerFailed, cause));
        const IBrenmarLoggerFriendlyError* logged = firstLoggerFriendlyError(failure);
        // The cast of a null pointer is null too, so this stops the test before the pointer is
        // used below.
        ASSERT_TRUE(dynamic_cast<const AcquiringFacadeError*>(logged));
        EXPECT_EQ(logged->logTag(), "eacq");
        EXPECT_EQ(logged->logMessage(), message);
        EXPECT_EQ(Json(logged->logParameters()), json(parameters));
        // The metadata holds two entries more than the parameters, even when there are no
        // parameters.
        EXPECT_EQ(logged->logMetadata().size(), logged->logParameters().size() + 2);
    }
}

TEST(ErrorCodeTest, OnlyAListedNumberMakesACode)
{
    // Numbers on either side of the listed codes give no value instead of an enumerator without a
    // name.
    EXPECT_EQ(fromRawValue<BRKResponseErrorCode>(5), BRKResponseErrorCode::parsing);
    EXPECT_EQ(fromRawValue<BRKResponseErrorCode>(0), std::nullopt);
    EXPECT_EQ(fromRawValue<BRKResponseErrorCode>(7), std::nullopt);
}

} // namespace

} // namespace parvelo::test
