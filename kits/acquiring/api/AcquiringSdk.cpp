/*
 * Sets up the acquiring facade and carries out its operations. AcquiringSdk::make checks the
 * configuration before any session or client exists, then joins the builder, the API clients and
 * the 3-D Secure facade over one NetworkClient. A typical call builds a request with
 * m_acquiringRequests and gives it to m_acquiringAPI together with the completion: performRequest
 * for payloads and cards, performDeprecatedRequest for the older response records. The bank list
 * and plain downloads bypass the builder and use clients of their own. No operation changes a
 * member, so calls do not affect each other through the facade.
 */
#include "kits/acquiring/api/AcquiringSdk.h"

#include "kits/acquiring/api/request/AcquiringRequestAdapter.h"
#include "kits/acquiring/api/sbp/GetSBPBanksRequest.h"
#include "kits/acquiring/api/trust/DefaultAuthChallengeService.h"
#include "kits/acquiring/api/trust/URLSessionDelegateImpl.h"
#include "platform/crypto/Certificate.h"
#include "platform/net/HttpSession.h"

#include <chrono>
#include <optional>
#include <utility>

namespace parvelo::acquiring {

namespace {

/// Of each request to the acquirer, and of each issuer's page that 3-D Secure opens.
std::chrono::milliseconds requestsTimeout(const AcquiringSdkConfiguration& configuration)
{
    // Rounds up, so a positive fraction of a millisecond never shrinks to a zero timeout: a
    // clamped delay of 1.2345 s becomes 1235 ms, and 0.0004 s becomes 1 ms.
    return std::chrono::ceil<std::chrono::milliseconds>(clampedDelay(configuration.requestsTimeoutInterval));
}

// Used only when the caller of make gives no session. A session that is given receives neither
// these time limits nor this challenge service.
std::shared_ptr<net::IHttpSession> makeSession(const AcquiringSdkConfiguration& configuration)
{
    auto settings = net::HttpSessionConfiguration::standard();
    settings.totalTimeout = requestsTimeout(configuration);
    // With the idle limit equal to the total, a silent spell cannot end a request before its whole
    // time is used up.
    settings.idleTimeout = settings.totalTimeout;

    auto challengeService = configuration.urlSessionAuthChallengeService;
    // A challenge service from the configuration takes precedence, and the session then does not
    // consult trustedRootCertificates through this validator. The facade still builds its own
    // m_certificateValidator from them.
    if (!challengeService) {
        const CertificateValidator validator(configuration.trustedRootCertificates);
        challengeService = std::make_shared<DefaultURLSessionAuthChallengeService>(validator);
    }
    return std::make_shared<net::HttpSession>(settings, std::make_shared<URLSessionDelegateImpl>(challengeService));
}

/// The index of the first trusted certificate that is not a certificate in PEM.
std::optional<qsizetype> unreadableCertificate(const QStringList& certificates)
{
    // Stops at the first failure: for a readable, a broken and another broken certificate the
    // result is 1. An empty list gives nullopt, so configuring no roots is accepted.
    for (qsizetype index = 0; index < certificates.size(); ++index) {
        if (!crypto::Certificate::allFromPemStrictly(certificates[index].toUtf8()))
            return index;
    }
    return std::nullopt;
}

// Turns an answer that decoded well but carries a failed status into an error. For example, a
// rejected status reaches the caller as a KorvoError, while a loop status passes through as a
// payload for the next step.
Result<AttachCardPayload> attachmentOutcome(Result<AttachCardPayload> answer)
{
    // The test of answer must come first, because a Result that holds an error has no payload to
    // ask. Such a Result skips the branch and is returned with its error unchanged.
    if (const auto failure = answer ? answer->failure() : std::nullopt) {
        return std::unexpected(*failure);
    }
    return answer;
}

} // namespace

// The checks run in a fixed order and the first failure is the one reported: public key, server
// address, configuration address, then certificates. A bad key together with a broken certificate
// therefore yields the key's error.
Result<std::shared_ptr<AcquiringSdk>, AcquiringSdkError>
AcquiringSdk::make(const AcquiringSdkConfiguration& configuration, std::shared_ptr<net::IHttpSession> session)
{
    const auto publicKeyProvider = PublicKeyProvider::make(configuration.credential.publicKey);
    if (!publicKeyProvider) {
        return std::unexpected(publicKeyProvider.error());
    }
    const auto baseURL = configuration.serverEnvironment.baseURL();
    if (!baseURL) {
        return std::unexpected(AcquiringSdkError::url());
    }
    // This address is only stored for appBasedConfigURL(), yet the facade is not created without
    // it. Its failure gives the same url() error as the server address.
    const auto appBasedConfigURL = configuration.configEnvironment().baseURL();
    if (!appBasedConfigURL) {
        return std::unexpected(AcquiringSdkError::url());
    }
    // Has to precede makeSession and the constructor, since both build validators from this same
    // list. The error carries the zero-based index, so a broken second certificate is reported as
    // 1.
    if (const auto unreadable = unreadableCertificate(configuration.trustedRootCertificates)) {
        return std::unexpected(AcquiringSdkError::trustedRootCertificate(*unreadable));
    }
    // makeSession runs only if no session was given. This one client then serves the acquiring
    // API, the external API and the data loader, so they share the session and its limits.
    const NetworkClient networkClient(session ? std::move(session) : makeSession(configuration));
    // The constructor is private, so std::make_shared could not call it; new is used within this
    // member function instead.
    return std::shared_ptr<AcquiringSdk>(
        new AcquiringSdk(configuration, *baseURL, *appBasedConfigURL, *publicKeyProvider, networkClient));
}

// Expects values that make has already checked and has no way to report a failure. The terminal
// key goes to both the builder and the request adapter, so the two must keep receiving the same
// one. Members are initialised in the order of their declaration in the class, and no initialiser
// here reads another member.
AcquiringSdk::AcquiringSdk(const AcquiringSdkConfiguration& configuration, const QUrl& baseURL, QUrl appBasedConfigURL,
                           PublicKeyProvider publicKeyProvider, const NetworkClient& networkClient)
    : m_acquiringRequests(baseURL, std::move(publicKeyProvider), configuration.credential.terminalKey,
                          EnvironmentParametersProvider(configuration.language))
    , m_sbpMembersBaseURL(configuration.sbpMembersBaseURL)
    , m_appBasedConfigURL(std::move(appBasedConfigURL))
    , m_acquiringAPI(AcquiringRequestAdapter(configuration.credential.terminalKey, configuration.tokenProvider),
                     networkClient)
    , m_externalAPI(networkClient)
    , m_urlDataLoader(networkClient)
    , m_threeDSFacade(baseURL, configuration.language, requestsTimeout(configuration))
    , m_certificateValidator(configuration.trustedRootCertificates)
    , m_requestTimeLimit(requestsTimeout(configuration))
{
}

// A failure to build the request is not tested here. The Result goes to the client whole, which
// lets the caller learn of it through the completion, like other errors. The other calls that use
// the builder follow the same pattern.
std::shared_ptr<Cancellable> AcquiringSdk::initPayment(const PaymentInitData& data, Completion<InitPayload> completion)
{
    return m_acquiringAPI.performRequest(m_acquiringRequests.initPayment(data), std::move(completion));
}

std::shared_ptr<Cancellable> AcquiringSdk::finishAuthorize(const FinishAuthorizeData& data,
                                                           Completion<FinishAuthorizePayload> completion)
{
    auto request = m_acquiringRequests.finishAuthorize(data);
    return m_acquiringAPI.performRequest(std::move(request), std::move(completion));
}

std::shared_ptr<Cancellable> AcquiringSdk::charge(const ChargeData& data, Completion<ChargePayload> completion)
{
    return m_acquiringAPI.performRequest(m_acquiringRequests.charge(data), std::move(completion));
}

std::shared_ptr<Cancellable> AcquiringSdk::getPaymentState(const GetPaymentStateData& data,
                                                           Completion<GetPaymentStatePayload> completion)
{
    return m_acquiringAPI.performRequest(m_acquiringRequests.getPaymentState(data), std::move(completion));
}

// Sends the same request as initPayment; only the decoding path and the answer type differ.
std::shared_ptr<Cancellable> AcquiringSdk::initPaymentResponse(const PaymentInitData& data,
                                                               Completion<PaymentInitResponse> completion)
{
    auto request = m_acquiringRequests.initPayment(data);
    return m_acquiringAPI.performDeprecatedRequest(std::move(request), std::move(completion));
}

// Converts the older data first, so that this call and finishAuthorize go through the same builder
// method and cannot drift apart in what they send.
std::shared_ptr<Cancellable> AcquiringSdk::finishAuthorizeResponse(const PaymentFinishData& data,
                                                                   Completion<PaymentFinishResponse> completion)
{
    auto request = m_acquiringRequests.finishAuthorize(data.toFinishAuthorizeData());
    return m_acquiringAPI.performDeprecatedRequest(std::move(request), std::move(completion));
}

std::shared_ptr<Cancellable> AcquiringSdk::getPaymentStateResponse(const GetPaymentStateData& data,
                                                                   Completion<PaymentStatusResponse> completion)
{
    return m_acquiringAPI.performDeprecatedRequest(m_acquiringRequests.getPaymentState(data), std::move(completion));
}

std::shared_ptr<Cancellable> AcquiringSdk::check3DSVersion(const Check3DSVersionData& data,
                                                           Completion<Check3DSVersionPayload> completion)
{
    auto request = m_acquiringRequests.check3DSVersion(data);
    return m_acquiringAPI.performRequest(std::move(request), std::move(completion));
}

// Answers with the same PaymentStatusResponse as getPaymentStateResponse, and so takes the
// deprecated path, unlike check3DSVersion.
std::shared_ptr<Cancellable> AcquiringSdk::submit3DSAuthorizationV2(const CresData& data,
                                                                    Completion<PaymentStatusResponse> completion)
{
    auto request = m_acquiringRequests.submit3DSAuthorizationV2(data);
    return m_acquiringAPI.performDeprecatedRequest(std::move(request), std::move(completion));
}

std::shared_ptr<Cancellable> AcquiringSdk::getCardList(const GetCardListData& data,
                                                       Completion<std::vector<PaymentCard>> completion)
{
    return m_acquiringAPI.performRequest(m_acquiringRequests.getCardList(data), std::move(completion));
}

std::shared_ptr<Cancellable> AcquiringSdk::addCard(const AddCardData& data, Completion<AddCardPayload> completion)
{
    return m_acquiringAPI.performRequest(m_acquiringRequests.addCard(data), std::move(completion));
}

std::shared_ptr<Cancellable> AcquiringSdk::attachCard(const AttachCardData& data,
                                                      Completion<AttachCardPayload> completion)
{
    auto request = m_acquiringRequests.attachCard(data);
    // The wrapper owns the caller's completion and runs attachmentOutcome before it, so a refused
    // card cannot arrive as a success.
    auto onAnswer = [completion = std::move(completion)](Result<AttachCardPayload> answer) {
        completion(attachmentOutcome(std::move(answer)));
    };
    // The payload type is written out because a template cannot deduce it from a lambda.
    return m_acquiringAPI.performRequest<AttachCardPayload>(std::move(request), std::move(onAnswer));
}

// Follows an attachCard answer with the loop status, whose NeedConfirmationRandomAmount carries
// the requestKey to pass here.
std::shared_ptr<Cancellable> AcquiringSdk::submitRandomAmount(const Decimal& amount, const QString& requestKey,
                                                              Completion<AddCardStatusResponse> completion)
{
    auto request = m_acquiringRequests.submitRandomAmount(amount, requestKey);
    return m_acquiringAPI.performDeprecatedRequest(std::move(request), std::move(completion));
}

std::shared_ptr<Cancellable> AcquiringSdk::removeCard(const RemoveCardData& data,
                                                      Completion<RemoveCardPayload> completion)
{
    return m_acquiringAPI.performRequest(m_acquiringRequests.removeCard(data), std::move(completion));
}

std::shared_ptr<Cancellable> AcquiringSdk::getQR(const GetQRData& data,
                                                 Completion<PaymentInvoiceQRCodeResponse> completion)
{
    return m_acquiringAPI.performDeprecatedRequest(m_acquiringRequests.getQR(data), std::move(completion));
}

std::shared_ptr<Cancellable> AcquiringSdk::getBrenmarPayStatus(Completion<GetBrenmarPayStatusResponse> completion)
{
    auto request = m_acquiringRequests.getBrenmarPayStatus();
    return m_acquiringAPI.performDeprecatedRequest(std::move(request), std::move(completion));
}

std::shared_ptr<Cancellable> AcquiringSdk::getBrenmarPayLink(std::int64_t paymentId, BrenmarPayVersion version,
                                                             Completion<GetBrenmarLinkPayload> completion)
{
    return m_acquiringAPI.performRequest(m_acquiringRequests.getBrenmarPayLink(paymentId, version),
                                         std::move(completion));
}

std::shared_ptr<Cancellable> AcquiringSdk::getTerminalPayMethods(Completion<GetTerminalPayMethodsPayload> completion)
{
    return m_acquiringAPI.performRequest(m_acquiringRequests.getTerminalPayMethods(), std::move(completion));
}

// Uses neither the builder nor the adapter of m_acquiringAPI, so the terminal key and token
// provider play no part. The request is made directly and has no building error to pass on.
std::shared_ptr<Cancellable> AcquiringSdk::loadSBPBanks(Completion<GetSBPBanksPayload> completion)
{
    return m_externalAPI.performRequest(GetSBPBanksRequest(m_sbpMembersBaseURL), std::move(completion));
}

// The caller chooses the whole address, and the bytes are delivered without being decoded into a
// payload.
std::shared_ptr<Cancellable> AcquiringSdk::loadData(const QUrl& url, Completion<QByteArray> completion)
{
    return m_urlDataLoader.loadData(url, std::move(completion));
}

} // namespace parvelo::acquiring
