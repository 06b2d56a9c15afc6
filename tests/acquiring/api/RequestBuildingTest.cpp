/*
 * Checks what goes into a request before it is sent: the URL, headers and body made by
 * KorvoCoreURLRequestBuilder, the parameters of Init, and the written form of IP addresses. A last
 * test covers the handler rules of CancellableNode. built() makes a new HTTP request at each call,
 * so a test can change one field of its NetworkRequest and look again.
 */
#include "kits/acquiring/api/cancellation/CancellableNode.h"
#include "kits/acquiring/api/environment/IPAddressFactory.h"
#include "kits/acquiring/api/payment/init/InitRequest.h"
#include "kits/acquiring/api/request/KorvoCoreURLRequestBuilder.h"

#include <gtest/gtest.h>

namespace parvelo::acquiring {
namespace {

const QUrl baseURL("https://api.example/");

net::HttpRequest built(const NetworkRequest& request)
{
    return KorvoCoreURLRequestBuilder::build(request).value();
}

TEST(URLRequestBuilder, WritesSortedJsonAndKeepsAGivenContentType)
{
    NetworkRequest request{baseURL, "v2/X", HTTPMethod::post()};
    EXPECT_FALSE(built(request).body);
    EXPECT_FALSE(built(request).headers.contains("Content-Type"));

    request.parameters = {{"b", "x/y"}, {"a", Json::Object{{"d", 1}, {"c", true}}}};
    EXPECT_EQ(built(request).url, QUrl("https://api.example/v2/X"));
    // Compared byte for byte, so the key order counts: keys are sorted in the outer and the inner
    // object, and a slash is written escaped.
    EXPECT_EQ(built(request).body, R"({"a":{"c":true,"d":1},"b":"x\/y"})");
    EXPECT_EQ(built(request).headers.value("Content-Type"), "application/json");

    // Header names match in any case, so this lower-case one counts as given and the JSON type
    // does not replace it.
    request.headers = {{"content-type", "text/plain"}};
    EXPECT_EQ(built(request).headers.value("Content-Type"), "text/plain");

    // With GET the parameters are dropped: they go neither into the body nor into the query.
    request.httpMethod = HTTPMethod::get();
    EXPECT_FALSE(built(request).body);
    EXPECT_FALSE(built(request).url.hasQuery());
}

TEST(URLRequestBuilder, NoFormValueCanAddAField)
{
    NetworkRequest request{baseURL, "v2/X", HTTPMethod::post()};
    request.parametersEncoding = ParametersEncoding::urlEncodedForm;
    // The value of b contains its own "&c=". Unescaped it would end the field early and add
    // another c; escaped it stays one value. A space becomes %20 and not a plus, and я its two
    // UTF-8 bytes. Capital Z sorts before a.
    request.parameters = {{"b", "x y&c=я\n"}, {"a", 1}, {"Z", false}, {"c", "(1,2);*"}};

    EXPECT_EQ(built(request).body, "Z=false&a=1&b=x%20y%26c%3D%D1%8F%0A&c=(1,2);*");
}

TEST(InitBody, HoldsWhatIsSetAndTheEnvironmentWinsInData)
{
    const Item item{
        .price = 100, .quantity = 1.5, .amount = 150, .tax = Tax::vat20, .paymentObject = PaymentObject::gamblingBet};
    // sdk_version clashes with a key of the environment, which wins, while own has no rival and
    // stays. The due date, 13:00:00.250 at three hours ahead, is written as 10:00:00Z, in UTC and
    // without the fraction.
    const PaymentInitData data{
        .amount = 15050,
        .orderId = "o",
        .payType = PayType::twoStage,
        .savingAsParentPayment = false,
        .paymentFormData = {{{"sdk_version", "mine"}, {"own", "kept"}}},
        .receipt = Receipt{.taxation = Taxation::usnIncomeOutcome, .items = {{item}}},
        .shops = {{Shop{.shopCode = "s"}}},
        .redirectDueDate = QDateTime::fromString("2024-05-01T13:00:00.250+03:00", Qt::ISODateWithMs),
    };

    auto body =
        InitRequest::make(data, EnvironmentParametersProvider(AcquiringSdkLanguage::en), baseURL).value().parameters;

    // Copied out because DATA is removed from the parameters below. The rest is then compared as a
    // whole, so an unexpected member fails the test; the false savingAsParentPayment, for one,
    // writes nothing.
    const Json formData = *body.find("DATA");
    EXPECT_EQ(formData["sdk_version"], Json("2.19.0"));
    EXPECT_EQ(formData["own"], Json("kept"));
    EXPECT_EQ(formData["Language"], Json("en"));
    EXPECT_EQ(Json(body.remove("DATA")), Json::parse(R"({"Amount":15050,"OrderId":"o","PayType":"T",
        "RedirectDueDate":"2024-05-01T10:00:00Z","Shops":[{"ShopCode":"s"}],"Receipt":{"Taxation":"usn_income_outcome",
        "Items":[{"Price":100,"Quantity":1.5,"Amount":150,"Tax":"vat20","PaymentObject":"gambling_bet"}]}})")
                                             .value());
}

TEST(InitBody, OptionsMarkChargesAndRepeatsUnlessTheMerchantSaysOtherwise)
{
    using Entries = std::map<QString, QString>;
    PaymentOptions options{.orderOptions = {.orderId = "o", .amount = 999}};
    EXPECT_EQ(PaymentInitData::fromPaymentOptions(options, false),
              (PaymentInitData{.amount = 999, .orderId = "o", .savingAsParentPayment = false}));
    EXPECT_EQ(PaymentInitData::fromPaymentOptions(options, true).paymentFormData, (Entries{{"chargeFlag", "true"}}));

    // Naming the failed payment adds two entries, its id and a recurringType of 12.
    options.failedPaymentId = "7";
    EXPECT_EQ(PaymentInitData::fromPaymentOptions(options, false).paymentFormData,
              (Entries{{"failMapiSessionId", "7"}, {"recurringType", "12"}}));

    // An entry given by the merchant is kept: its recurringType of 1 is not overwritten with 12.
    options.paymentData = Entries{{"recurringType", "1"}};
    EXPECT_EQ(PaymentInitData::fromPaymentOptions(options, false).paymentFormData.value().at("recurringType"), "1");
}

TEST(IPAddresses, AreWrittenInFull)
{
    const std::pair<QString, QString> cases[] = {
        {"10.0.0.1", "10.0.0.1"},
        {"fe80::1", "fe80:0000:0000:0000:0000:0000:0000:0001"},
        {"FE80::", "FE80:0000:0000:0000:0000:0000:0000:0000"},
        {"::1", "0000:0000:0000:0000:0000:0000:0000:0001"},
        {"fe80:db8:0:0:0:0:2:1", "fe80:0db8:0000:0000:0000:0000:0002:0001"},
        {"::ffff:1.2.3.4", "0000:0000:0000:0000:0000:ffff:1.2.3.4"},
    };
    for (const auto& [text, full] : cases) {
        const auto address = IPAddressFactory::makeAddress(text);
        ASSERT_TRUE(address);
        EXPECT_EQ(address->fullStringValue(), full);
    }
    // An address with a zone suffix is not accepted and gives no address.
    EXPECT_FALSE(IPAddressFactory::makeAddress("fe80::1%eth0"));
}

TEST(CancellationNode, RunsTheLastHandlerOnceAndLaterOnesAtOnce)
{
    CancellableNode node;
    QStringList ran;
    node.setCancellationHandler([&] { ran.append("replaced"); });
    node.setCancellationHandler([&] {
        // Cancelling from inside the handler must not run it a second time.
        node.cancel();
        ran.append("stored");
    });

    node.cancel();
    node.cancel();
    // The node is already cancelled, so this handler runs at once instead of waiting for a
    // cancel() that has passed. The first handler was replaced before that and does not run.
    node.setCancellationHandler([&] { ran.append("late"); });

    EXPECT_EQ(ran, QStringList({"stored", "late"}));
}

} // namespace
} // namespace parvelo::acquiring
