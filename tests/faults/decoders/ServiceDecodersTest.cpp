/*
 * Tries the SDK's service answers, sign-on data, partner configuration and settings on damaged
 * input. Plain records go through record(), often with a use that carries the value on to where
 * the SDK needs it, such as view models, widgets, formatters or delays. Inputs that are not
 * records, such as a callback address, a colour or a failed HTTP response, have readers of their
 * own. The long sound bodies stand at the top as constants.
 */
#include "ParveloSDK/Model/AmountFormatter.h"
#include "ParveloSDK/Model/DateFormatter.h"
#include "ParveloSDK/Model/Order/BRKUserInfo.h"
#include "ParveloSDK/Model/Order/FirstPayment.h"
#include "ParveloSDK/Model/Order/OrderStatus.h"
#include "ParveloSDK/Model/Partner/PartnerServerConfig.h"
#include "ParveloSDK/Model/ParveloSettings.h"
#include "ParveloSDK/Services/Backend/Messages/BRKRegisterLink.h"
#include "ParveloSDK/Services/Errors/BRKErrorBody.h"
#include "ParveloSDK/Services/Errors/BRKResponseError.h"
#include "ParveloSDK/Services/Images/IImageResolverFactory.h"
#include "ParveloSDK/Services/SSO/JWT.h"
#include "ParveloSDK/Services/SSO/SSOCallbackParser.h"
#include "ParveloSDK/Services/SSO/SSOError.h"
#include "ParveloSDK/Services/SSO/SSOTokenResponse.h"
#include "ParveloSDK/Workflows/Schedule/ScheduleViewModelFactory.h"
#include "ParveloSDK/Workflows/Schedule/Views/SchedulePaymentIconView.h"
#include "ParveloSDK/Workflows/Schedule/Views/ScheduleStyle.h"
#include "platform/core/Url.h"
#include "platform/core/encoding/Base64.h"
#include "platform/core/time/Dates.h"
#include "platform/net/HttpResponse.h"
#include "tests/faults/decoders/Decoder.h"
#include "tests/support/Sandbox.h"

#include <QJsonDocument>

namespace parvelo::test {

namespace {

// The spelling of the names is mixed on purpose of the body's shape: autofill has `first_name`,
// while values has `firstName`. Amounts are strings, so their mutants include the hostile texts.
constexpr auto order = R"({"app_id": "a1", "stage": "payment", "terminal": "t", "publicKey": "k",
    "autofill": {"contact": {"birth_date": "1985-11-07", "fio": {"first_name": "Анна", "last_name": "Ким"}}},
    "scoring": {"status": "approved"}, "paymentInfo": [{"no": 1, "date": "2024-03-01", "amountStr": "250.50"}],
    "cards": [{"id": "1", "rebillId": "7", "pan": "430000******0777", "paymentSystem": "VISA"}],
    "values": {"contact": {"fio": {"firstName": "Анна"}}}, "options": {"paymentAttemptNumber": 1}})";

// Number 2 stands before number 1, so the first part in the list is not the first one by number or
// by date.
constexpr auto schedule = R"([{"no": 2, "date": "2024-03-15", "amountStr": "250.50"},
    {"no": 1, "date": "2024-03-01", "amountStr": "250"}])";

// The raw string needs the delimiter `json`, because the action ends in `)"`, which would close a
// plain raw string too early.
constexpr auto rejectionSolution = R"json({"code": "limit", "title": "Нет", "textNew": "До %{limit} ₽",
    "primaryButton": {"text": "Открыть", "action": "openWEB(https://example.com/a)"}})json";

constexpr auto partnerConfig = R"({"clientId": "c", "clientIdTest": "d", "storeName": "Лавка", "merchantId": "m",
    "validation": {"russianPhoneNumber": {"regexp": "."}, "name": {"regexp": "."}, "email": {"regexp": "."}},
    "storeIconUrl": "https://example.com/i.png", "partnerColor": "#12AB34", "isApplePayAvailable": true,
    "isGooglePayAvailable": false, "isSdkAvailable": true, "isSuccessScreenNeed": true, "isPendingScreenNeed": true,
    "installParveloMainButton": true, "sdkMainIconsIOS": "a", "sdkCardIconsIOS": "b", "parveloContractIOS": "c",
    "supportChat": "d", "parveloUrl": "e", "rejectionInfo": [{"code": "limit"}],
    "PendingScreen": [{"partnersFlow": "pay", "iconName": "i", "title": "t", "text": "x"}]})";

constexpr auto tokens = R"({"access_token": "a", "expires_in": 1799, "id_token": "e30.eyJzdWIiOiIxIn0.c2ln",
    "refresh_token": "r"})";

// Answers every request with a null resolver, so a schedule can be built without any image source.
class NoImages final : public IImageResolverFactory {
public:
    std::shared_ptr<design::IImageResolver> makeResolver(const QString&) const override { return nullptr; }
};

// Shared by the order and the schedule rows. Everything except the response is fixed or empty, so
// differences in the result come from the decoded body.
ScheduleDetailsViewModel scheduleOf(const BRKOrderStatusResponse& response)
{
    const ScheduleViewModelFactory factory(std::make_shared<NoImages>());
    return factory.makeOrderViewModel({}, {}, OrderStatus("+79990000000", response), std::nullopt);
}

void useOrder(const BRKOrderStatusResponse& response)
{
    // The schedule must show as many payments as the answer has parts; none may be dropped or
    // merged because its content is odd.
    EXPECT_EQ(scheduleOf(response).payments.size(), response.paymentInfo.size());
    if (!response.autofill)
        return;
    // A birth date that cannot be read is passed over. One that can must stay the same day when
    // written as day, month and year and read again.
    if (const auto birthday = DateFormatter::yearMonthDay().date(response.autofill->contact.birthdate)) {
        EXPECT_EQ(DateFormatter::dayMonthYear().date(DateFormatter::dayMonthYear().string(*birthday)), birthday);
    }
}

void drawAndCharge(const std::vector<BRKPaymentInfo>& parts)
{
    // grab() really paints the widget, so this needs a running QApplication. Damaged amounts and
    // dates thus get as far as the drawing code.
    for (const SchedulePaymentViewModel& payment : scheduleOf({.paymentInfo = parts}).payments)
        EXPECT_FALSE(SchedulePaymentIconView(payment).grab().isNull());

    // Without a first payment the amount is 0. An amount may have no value in kopecks; if it has
    // one, converting back may lose less than a single kopeck. 250.50 gives 25050 and returns
    // exactly, while a fraction such as 0.005 may be rounded away.
    const Decimal amount = firstPaymentAmount(parts).value_or(0);
    if (const auto kopecks = amount.toKopecks()) {
        EXPECT_LT((Decimal::fromKopecks(*kopecks) - amount).abs(), Decimal::fromKopecks(1));
    }
}

// The values are of several types, and those that are not decimals are passed over. Rounding down
// to whole roubles must still leave some text, even for huge or tiny amounts.
void formatAmounts(const BRKRejectionInfo& rejection)
{
    const AmountFormatter wholeRoubles(AmountFormatter::RoundingType::roundedDown);
    for (const auto& [name, value] : rejection.values) {
        if (const auto* amount = std::get_if<Decimal>(&value)) {
            EXPECT_FALSE(wholeRoubles.string(*amount).isEmpty());
        }
    }
}

// The error is built around the response whether or not its body can be read, so the description
// and the log calls run for every mutant. The body decides only the returned bool.
bool readBackendFailure(const QByteArray& body)
{
    const net::HttpResponse response{.statusCode = 422, .body = body};
    const BRKResponseError error(BRKResponseErrorCode::statusCode, std::nullopt, std::nullopt, response);
    EXPECT_FALSE(Error(error).localizedDescription().isEmpty());
    std::ignore = error.logMessage();
    std::ignore = error.logParameters();
    return error.brkErrorBody().has_value();
}

bool readCallback(const QByteArray& address)
{
    // An address that cannot be parsed becomes an empty URL, so the parsers also get to see a
    // callback without any items. An error in the callback counts as a value too, and the second
    // parser runs only if the first finds none.
    const QueryItems items = queryItems(parseUrl(QString::fromUtf8(address)).value_or(QUrl()));
    return SSOCallbackParser::parseError(items) || SSOCallbackParser::parse(items);
}

// Damages the claims as plain JSON and only then encodes them into a token, so that hostile values
// reach the code behind the decoding instead of failing at the Base64.
bool readClaims(const QByteArray& claims)
{
    return SSOTokenResponse{.idToken = "e30." + encodeBase64Url(claims) + ".c2ln"}.ssoId().has_value();
}

// A lifetime may come in negative or far too large, yet the delay made from it must not be
// negative. The identifier is ignored because a response may be accepted although its token is
// damaged.
void useTokens(const SSOTokenResponse& response)
{
    std::ignore = response.ssoId();
    EXPECT_GE(clampedDelay(response.expiresIn).count(), 0);
    expectRoundTrip(response);
}

// The action is free text and need not parse, so its result is ignored; the solution must still
// read back the same after being written.
void parseAction(const ConfigRejectionSolution& solution)
{
    if (solution.primaryButton)
        std::ignore = solution.primaryButton->parsedAction();
    expectRoundTrip(solution);
}

// A default QColor is invalid, so a missing tint and an invalid one both count as refused.
bool readTint(const QByteArray& hex)
{
    return ScheduleStyle::tint(QString::fromUtf8(hex)).value_or(QColor()).isValid();
}

TEST(ServiceDecodersTest, BackendAnswers)
{
    // The first three rows put the decoded value to use, the next two ask just for a value, and
    // the failure starts from a whole HTTP response.
    expectSurvival({
        {"order", order, record<BRKOrderStatusResponse>(useOrder)},
        {"schedule", schedule, record<std::vector<BRKPaymentInfo>>(drawAndCharge)},
        {"rejection", R"({"code": "limit", "limit": 1500.5, "shop": "x"})", record<BRKRejectionInfo>(formatAmounts)},
        {"user", R"({"first_name": "Анна", "personal_info_update": false})", record<BRKUserInfo>()},
        {"link", R"({"link": "https://example.com/r"})", record<BRKRegisterLinkResponse>()},
        {"failure", R"({"message": "m", "errorDetailCode": "LESS_THAN_RUBLE", "rebillId": 7})", readBackendFailure},
    });
}

TEST(ServiceDecodersTest, SignOnAnswers)
{
    // Three rows strike the identity token at different depths: `tokens` damages the response
    // around it, `claims` the JSON inside it and `token` its encoded text. In the last, an empty
    // dictionary counts as a refusal, even if the token was well-formed.
    expectSurvival({
        {"tokens", tokens, record<SSOTokenResponse>(useTokens)},
        {"refusal", R"({"error": "invalid_grant", "attempts_left": 2, "error_message": "m"})", record<SSOError>()},
        {"callback", "bnplsdk://auth/callback?code=a%20b&session_state=s", readCallback},
        {"claims", R"({"sub": "42", "exp": 1700000000})", readClaims},
        {"token", "e30.eyJzdWIiOiIxIn0.c2ln", [](const QByteArray& text) { return !JWT{text}.dictionary().empty(); }},
    });
}

TEST(ServiceDecodersTest, PartnerConfiguration)
{
    // For the configuration the round trip itself is the use; its template argument is spelled out
    // because record() takes a std::function, from which it could not be deduced.
    expectSurvival({
        {"configuration", partnerConfig, record<PartnerServerConfig>(expectRoundTrip<PartnerServerConfig>)},
        {"solution", rejectionSolution, record<ConfigRejectionSolution>(parseAction)},
        {"colour", "#12AB34", readTint},
    });
}

TEST(ServiceDecodersTest, Settings)
{
    // The sound body comes from the sandbox the tests share, so it changes along with those
    // settings. ParveloSettings::parse() takes the bytes itself, hence the lambda in place of
    // record().
    const QByteArray settings = QJsonDocument(Sandbox().settings()).toJson(QJsonDocument::Compact);
    expectSurvival(
        {{"settings", settings, [](const QByteArray& body) { return ParveloSettings::parse(body).has_value(); }}});
}

} // namespace

} // namespace parvelo::test
