#include "kits/acquiring/api/errors/NetworkError.h"
#include "platform/core/TransportError.h"
#include "platform/crypto/Certificate.h"
#include "tests/acquiring/api/AcquiringFixture.h"
#include "tests/acquiring/api/HeldTokenProvider.h"

namespace parvelo::acquiring {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Key;

constexpr char paidState[] =
    R"({"Success":true,"ErrorCode":"0","PaymentId":"1","OrderId":"o","Amount":1,"Status":"CONFIRMED"})";

struct RefusingService : IURLSessionAuthChallengeService {
    void didReceiveSessionChallenge(const net::AuthChallenge&, net::ChallengeCompletion completion) override
    {
        completion(net::ChallengeDisposition::cancelAuthenticationChallenge, std::nullopt);
    }
};

class Transport : public AcquiringFixture {
protected:
    Result<GetPaymentStatePayload> getState() { return call(&AcquiringSdk::getPaymentState, {"1"}); }

    std::shared_ptr<HeldTokenProvider> useTokenProvider()
    {
        const auto provider = std::make_shared<HeldTokenProvider>();
        auto signing = configuration();
        signing.tokenProvider = provider;
        use(signing);
        return provider;
    }

    void useChallengeService(std::shared_ptr<IURLSessionAuthChallengeService> service)
    {
        auto changed = configuration();
        changed.urlSessionAuthChallengeService = std::move(service);
        use(changed);
    }

    const PaymentInitData order{.amount = 1999, .orderId = "o", .receipt = Receipt{.email = "a@example.com"}};
};

TEST_F(Transport, TheStatusCodeDecidesBeforeTheBody)
{
    for (const int status : {300, 404, 500}) {
        answerNext(paidState, status);
        EXPECT_TRUE(failureOf(getState()).is(NetworkError::serverError(status))) << status;
    }
    answerNext({}, 204);
    EXPECT_TRUE(failureOf(getState()).is(APIError::invalidResponse()));
    answerNext(paidState, 299);
    EXPECT_EQ(getState().value().status, PaymentStatus::confirmed);
}

TEST_F(Transport, ATricklingServerFailsAtTheDeadline)
{
    auto impatient = configuration();
    impatient.requestsTimeoutInterval = 700ms;
    use(impatient);
    sandbox.script("acquiring", {.status = 200, .body = paidState, .trickle = 200ms});

    const Error error = failureOf(getState());

    EXPECT_TRUE(error.is(NetworkError::transportError(TransportError{TransportErrorCode::timedOut})));
    EXPECT_EQ(error.code(), -1001);
}

TEST_F(Transport, TheTokenCoversTheTopLevelMembersAndIsSent)
{
    const auto provider = useTokenProvider();
    const Answers<InitPayload> answers;
    sdk->initPayment(order, answers.completion());
    sdk.reset();

    EXPECT_THAT(provider->parameters, ElementsAre(Key("Amount"), Key("OrderId"), Key("TerminalKey")));
    EXPECT_EQ(provider->parameters["Amount"], "1999");
    provider->answer("signed");

    EXPECT_TRUE(answers.wait());
    EXPECT_EQ(lastBody()["Token"], Json("signed"));
    EXPECT_EQ(lastBody()["Receipt"]["Email"], Json("a@example.com"));
}

TEST_F(Transport, NothingIsSentWithoutTheTokenOrAfterACancel)
{
    const auto provider = useTokenProvider();
    const Answers<InitPayload> refused;
    sdk->initPayment(order, refused.completion());
    provider->answer(std::unexpected(Error("merchant", 7)));
    EXPECT_EQ(failureOf(refused.wait()), Error("merchant", 7));

    const Answers<InitPayload> cancelled;
    sdk->initPayment(order, cancelled.completion())->cancel();
    provider->answer("late");

    // A later call's round trip gives a request that did leave the time to arrive.
    const Answers<InitPayload> later;
    sdk->initPayment(order, later.completion());
    provider->answer("in time");
    EXPECT_TRUE(later.wait());
    EXPECT_EQ(sandbox.requests("acquiring").size(), 1U);
    EXPECT_EQ(cancelled.count(), 0U);
}

TEST_F(Transport, ACancelledCallEndsItsTransferAndStaysSilent)
{
    sandbox.script("acquiring", {.status = 200, .body = paidState, .held = true});
    auto captured = std::make_shared<int>();
    const std::weak_ptr<int> completionIsKept = captured;
    const auto handle = sdk->getPaymentState({"1"}, [captured = std::move(captured)](const auto&) { ADD_FAILURE(); });
    ASSERT_TRUE(sandbox.waitForRequests("acquiring"));

    handle->cancel();

    EXPECT_TRUE(test::waitUntil([&] { return completionIsKept.expired(); }, 30s));
}

TEST_F(Transport, WhatCannotBeEncodedOrEncryptedIsNotSent)
{
    const QString tooLong(300, u'2');
    PaymentInitData badQuantity = order;
    badQuantity.receipts = {Receipt{.items = {{Item{.quantity = std::numeric_limits<double>::quiet_NaN()}}}}};
    const Answers<AddCardStatusResponse> hugeAmount;
    sdk->submitRandomAmount(Decimal(1).timesPowerOfTen(30), "key", hugeAmount.completion());
    const Answers<GetSBPBanksPayload> withoutAddress;
    sdk->loadSBPBanks(withoutAddress.completion());

    for (const Error& error : {
             failureOf(call(&AcquiringSdk::initPayment, badQuantity)),
             failureOf(call(&AcquiringSdk::finishAuthorize, {"1", card(tooLong)})),
             failureOf(call(&AcquiringSdk::check3DSVersion, {"1", card(tooLong)})),
             failureOf(call(&AcquiringSdk::attachCard, {tooLong, "1225", "123", "key"})),
             failureOf(hugeAmount.wait()),
             failureOf(withoutAddress.wait()),
         }) {
        ASSERT_TRUE(error.is<NetworkError>());
        EXPECT_EQ(error.as<NetworkError>()->kind, NetworkError::Kind::failedToCreateRequest);
    }
    EXPECT_EQ(sandbox.traffic("acquiring").connections, 0);
}

TEST_F(Transport, TheChallengeServiceDecidesWhichServerIsTrusted)
{
    useChallengeService(std::make_shared<RefusingService>());
    EXPECT_TRUE(failureOf(getState()).is<NetworkError>());

    sandbox.presentCertificate("acquiring", test::ServerCertificate::privateRoot);
    useChallengeService(nullptr);
    EXPECT_TRUE(failureOf(getState()).is<NetworkError>());
    EXPECT_EQ(sandbox.traffic("acquiring").receivedBytes, 0);

    auto trusting = configuration();
    trusting.trustedRootCertificates = {sandbox.rootPem(test::SandboxRoot::private_)};
    use(trusting);
    answerNext(paidState);
    EXPECT_TRUE(getState());
}

TEST_F(Transport, AnUnusableKeyOrHostGivesNoFacade)
{
    const auto good = configuration();
    for (const QString& key : {good.credential.publicKey + u'\n', QString("AAAA"), QString()}) {
        auto bad = good;
        bad.credential.publicKey = key;
        EXPECT_EQ(AcquiringSdk::make(bad), std::unexpected(AcquiringSdkError::publicKey(key)));
    }
    for (const char* host : {"", "two words"}) {
        auto bad = good;
        bad.serverEnvironment.host = host;
        EXPECT_EQ(AcquiringSdk::make(bad), std::unexpected(AcquiringSdkError::url()));
        bad = good;
        bad.serverEnvironment.configHost = host;
        EXPECT_EQ(AcquiringSdk::make(bad), std::unexpected(AcquiringSdkError::url()));
    }
    const QString root = sandbox.rootPem(test::SandboxRoot::private_);
    const QByteArray der = crypto::Certificate::fromPem(root.toUtf8()).value().der();
    const QString unreadableBlock = "-----BEGIN CERTIFICATE-----\nMIIB\n-----END CERTIFICATE-----";
    for (const QString& certificate : {QString::fromLatin1(der), QString(der.toBase64()), unreadableBlock}) {
        auto bad = good;
        bad.trustedRootCertificates = {root, certificate};
        const auto refusal = AcquiringSdk::make(bad);
        EXPECT_EQ(refusal, std::unexpected(AcquiringSdkError::trustedRootCertificate(1)));
        EXPECT_TRUE(Error(refusal.error()).localizedDescription().startsWith("trustedRootCertificates[1]"));
    }
}

TEST_F(Transport, TheConfigurationHostFollowsTheServersKindAndIsNeverAsked)
{
    for (const auto& environment : {AcquiringSdkEnvironment::test("api.test.example", "config.test.example:8443"),
                                    AcquiringSdkEnvironment::prod("api.example", "config.example")}) {
        auto configuration = this->configuration();
        configuration.serverEnvironment = environment;
        EXPECT_EQ(configuration.configEnvironment(), ConfigSdkEnvironment{environment.configHost});
        const auto core = AcquiringSdk::make(configuration).value();
        EXPECT_EQ(core->appBasedConfigURL(), QUrl("https://" + environment.configHost + "/"));
    }

    EXPECT_FALSE(openPayment().isEmpty());
    EXPECT_TRUE(sandbox.requests("acquiring-config").empty());
}

TEST_F(Transport, PayAppCallsAreBareGetsWithTheKeyAsOnePathSegment)
{
    auto odd = configuration();
    odd.credential.terminalKey = "../a b?c";
    use(odd);
    answerNext(R"({"Success":true,"ErrorCode":"0","Params":{"Allowed":true,"Version":"2.0"}})");
    const Answers<GetBrenmarPayStatusResponse> status;
    sdk->getBrenmarPayStatus(status.completion());
    ASSERT_EQ(status.wait().value().status.version, BrenmarPayVersion::version2);

    answerNext(R"({"Success":true,"ErrorCode":"0","Params":{"RedirectUrl":"bank://pay/42"}})");
    const Answers<GetBrenmarLinkPayload> link;
    sdk->getBrenmarPayLink(42, BrenmarPayVersion::version2, link.completion());
    EXPECT_EQ(link.wait().value().redirectUrl, QUrl("bank://pay/42"));

    const auto requests = sandbox.requests("acquiring");
    EXPECT_EQ(requests.at(0).path, "/v2/BrenmarPay/terminals/..%2Fa%20b%3Fc/status");
    EXPECT_EQ(requests.at(1).path, "/v2/BrenmarPay/transactions/42/versions/2.0/link");
    for (const auto& request : requests) {
        EXPECT_EQ(request.method + request.query + request.body, "GET");
    }
}

TEST_F(Transport, AQrCodeIsAskedForAsAnImageOrAsItsLink)
{
    for (const auto& [type, name] : {std::pair{GetQRDataType::imageSVG, "IMAGE"}, {GetQRDataType::url, "PAYLOAD"}}) {
        answerNext(R"({"Success":true,"ErrorCode":"0","PaymentId":7,"OrderId":"o","Data":"the code"})");
        EXPECT_EQ(call(&AcquiringSdk::getQR, {"7", type}).value().qrCodeData, "the code");
        EXPECT_EQ(sandbox.requests("acquiring").back().path, "/v2/GetQr");
        EXPECT_EQ(lastBody()["DataType"], Json(name));
        EXPECT_EQ(lastBody()["PaymentId"], Json("7"));
    }
}

TEST_F(Transport, TheBankListComesFromItsOwnHostWithoutTheUnreadableEntries)
{
    auto withBanks = configuration();
    withBanks.sbpMembersBaseURL = QUrl(sandbox.url("echo"));
    use(withBanks);
    const QByteArray list = R"({"dictionary":[{"bankName":"A","schema":"a","logoURL":null},{"bankName":"B"},
        {"bankName":"C","schema":"c","logoURL":""},{"bankName":"D","schema":"d","logoURL":"https://d.example/l"}]})";
    sandbox.script("echo", {.method = "GET", .path = "/proxyapp/c2bmembers.json", .status = 200, .body = list});
    const Answers<GetSBPBanksPayload> answers;
    sdk->loadSBPBanks(answers.completion());

    EXPECT_THAT(answers.wait().value().banks,
                ElementsAre(SBPBank{"A", std::nullopt, "a"}, SBPBank{"D", QUrl("https://d.example/l"), "d"}));
    EXPECT_EQ(call(&AcquiringSdk::loadData, QUrl(sandbox.url("echo", "/status/200"))).value(), "status 200");
}

} // namespace
} // namespace parvelo::acquiring
