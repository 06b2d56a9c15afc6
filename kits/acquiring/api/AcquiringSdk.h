#pragma once

#include "kits/acquiring/api/AcquiringRequestBuilder.h"
#include "kits/acquiring/api/cancellation/Cancellable.h"
#include "kits/acquiring/api/cards/AddCardPayload.h"
#include "kits/acquiring/api/cards/AddCardRequest.h"
#include "kits/acquiring/api/cards/AddCardStatusResponse.h"
#include "kits/acquiring/api/cards/AttachCardPayload.h"
#include "kits/acquiring/api/cards/AttachCardRequest.h"
#include "kits/acquiring/api/cards/GetCardListRequest.h"
#include "kits/acquiring/api/cards/PaymentCard.h"
#include "kits/acquiring/api/cards/RemoveCardPayload.h"
#include "kits/acquiring/api/cards/RemoveCardRequest.h"
#include "kits/acquiring/api/client/AcquiringAPIClient.h"
#include "kits/acquiring/api/client/ExternalAPIClient.h"
#include "kits/acquiring/api/client/IURLDataLoader.h"
#include "kits/acquiring/api/client/NetworkClient.h"
#include "kits/acquiring/api/client/URLDataLoader.h"
#include "kits/acquiring/api/configuration/AcquiringSdkConfiguration.h"
#include "kits/acquiring/api/errors/AcquiringSdkError.h"
#include "kits/acquiring/api/payapp/GetBrenmarLinkPayload.h"
#include "kits/acquiring/api/payapp/GetBrenmarPayStatusResponse.h"
#include "kits/acquiring/api/payment/IAcquiringPaymentsService.h"
#include "kits/acquiring/api/payment/charge/ChargePayload.h"
#include "kits/acquiring/api/payment/charge/ChargePaymentRequest.h"
#include "kits/acquiring/api/payment/finish/FinishAuthorizeData.h"
#include "kits/acquiring/api/payment/finish/FinishAuthorizePayload.h"
#include "kits/acquiring/api/payment/finish/PaymentFinishData.h"
#include "kits/acquiring/api/payment/finish/PaymentFinishResponse.h"
#include "kits/acquiring/api/payment/init/InitPayload.h"
#include "kits/acquiring/api/payment/init/PaymentInitData.h"
#include "kits/acquiring/api/payment/init/PaymentInitResponse.h"
#include "kits/acquiring/api/payment/state/GetPaymentStatePayload.h"
#include "kits/acquiring/api/payment/state/GetPaymentStateRequest.h"
#include "kits/acquiring/api/payment/state/PaymentStatusResponse.h"
#include "kits/acquiring/api/sbp/GetQRRequest.h"
#include "kits/acquiring/api/sbp/GetSBPBanksPayload.h"
#include "kits/acquiring/api/sbp/PaymentInvoiceQRCodeResponse.h"
#include "kits/acquiring/api/terminal/GetTerminalPayMethodsPayload.h"
#include "kits/acquiring/api/terminal/IAcquiringTerminalService.h"
#include "kits/acquiring/api/threeds/Check3DSVersionPayload.h"
#include "kits/acquiring/api/threeds/Check3DSVersionRequest.h"
#include "kits/acquiring/api/threeds/IAcquiringThreeDSService.h"
#include "kits/acquiring/api/threeds/Submit3DSAuthorizationV2Request.h"
#include "kits/acquiring/api/threeds/ThreeDSFacade.h"
#include "kits/acquiring/api/trust/CertificateValidator.h"
#include "platform/core/Decimal.h"
#include "platform/core/Result.h"
#include "platform/core/time/Seconds.h"
#include "platform/net/IHttpSession.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <cstdint>
#include <memory>
#include <vector>

namespace parvelo::acquiring {

/// The facade of the acquiring API for one terminal. Immutable, and usable from any thread.
///
/// Every operation sends one request, never repeats it, and completes once, on the session's queue. One that cannot
/// be sent may complete within the call. A cancelled one stays silent. A running one does not keep the facade alive,
/// and is not cancelled when the facade or its handle is dropped.
///
/// Operations that complete with a `...Payload` or with cards report a refusal as an `APIError`; those that complete
/// with a `...Response` report it as `DeprecatedDecoder` does.
class AcquiringSdk final : public IAcquiringPaymentsService,
                           public IAcquiringThreeDSService,
                           public IAcquiringTerminalService,
                           public IURLDataLoader {
public:
    /// With a session of its own, unless one is given.
    [[nodiscard]] static Result<std::shared_ptr<AcquiringSdk>, AcquiringSdkError>
    make(const AcquiringSdkConfiguration& configuration, std::shared_ptr<net::IHttpSession> session = nullptr);

    std::shared_ptr<Cancellable> initPayment(const PaymentInitData& data, Completion<InitPayload> completion) override;
    std::shared_ptr<Cancellable> finishAuthorize(const FinishAuthorizeData& data,
                                                 Completion<FinishAuthorizePayload> completion) override;
    std::shared_ptr<Cancellable> charge(const ChargeData& data, Completion<ChargePayload> completion) override;
    std::shared_ptr<Cancellable> getPaymentState(const GetPaymentStateData& data,
                                                 Completion<GetPaymentStatePayload> completion) override;

    // The same calls for the payment sheet and the pay-app and SBP screens, which read the older answer records.
    std::shared_ptr<Cancellable> initPaymentResponse(const PaymentInitData& data,
                                                     Completion<PaymentInitResponse> completion);
    std::shared_ptr<Cancellable> finishAuthorizeResponse(const PaymentFinishData& data,
                                                         Completion<PaymentFinishResponse> completion);
    std::shared_ptr<Cancellable> getPaymentStateResponse(const GetPaymentStateData& data,
                                                         Completion<PaymentStatusResponse> completion);

    std::shared_ptr<Cancellable> check3DSVersion(const Check3DSVersionData& data,
                                                 Completion<Check3DSVersionPayload> completion) override;
    std::shared_ptr<Cancellable> submit3DSAuthorizationV2(const CresData& data,
                                                          Completion<PaymentStatusResponse> completion) override;

    std::shared_ptr<Cancellable> getCardList(const GetCardListData& data,
                                             Completion<std::vector<PaymentCard>> completion);
    std::shared_ptr<Cancellable> addCard(const AddCardData& data, Completion<AddCardPayload> completion);
    /// An answer whose status is rejected, cancelled or expired fails with a `KorvoError`.
    std::shared_ptr<Cancellable> attachCard(const AttachCardData& data, Completion<AttachCardPayload> completion);
    /// The roubles are rounded to the nearest kopeck.
    std::shared_ptr<Cancellable> submitRandomAmount(const Decimal& amount, const QString& requestKey,
                                                    Completion<AddCardStatusResponse> completion);
    std::shared_ptr<Cancellable> removeCard(const RemoveCardData& data, Completion<RemoveCardPayload> completion);

    std::shared_ptr<Cancellable> getQR(const GetQRData& data, Completion<PaymentInvoiceQRCodeResponse> completion);
    std::shared_ptr<Cancellable> getBrenmarPayStatus(Completion<GetBrenmarPayStatusResponse> completion);
    std::shared_ptr<Cancellable> getBrenmarPayLink(std::int64_t paymentId, BrenmarPayVersion version,
                                                   Completion<GetBrenmarLinkPayload> completion);
    std::shared_ptr<Cancellable> getTerminalPayMethods(Completion<GetTerminalPayMethodsPayload> completion) override;

    /// Unlike the calls of the acquiring API, these two report a cancellation, as a `NetworkError`.
    std::shared_ptr<Cancellable> loadSBPBanks(Completion<GetSBPBanksPayload> completion);
    std::shared_ptr<Cancellable> loadData(const QUrl& url, Completion<QByteArray> completion) override;

    [[nodiscard]] const ThreeDSFacade& threeDSFacade() const override { return m_threeDSFacade; }
    /// The configuration host's address. Nothing is sent there.
    [[nodiscard]] const QUrl& appBasedConfigURL() const { return m_appBasedConfigURL; }
    /// How long each request may take in all, as configured.
    [[nodiscard]] Seconds requestTimeLimit() const { return m_requestTimeLimit; }
    /// Over the configuration's `trustedRootCertificates`.
    [[nodiscard]] const CertificateValidator& certificateValidator() const { return m_certificateValidator; }

private:
    AcquiringSdk(const AcquiringSdkConfiguration& configuration, const QUrl& baseURL, QUrl appBasedConfigURL,
                 PublicKeyProvider publicKeyProvider, const NetworkClient& networkClient);

    AcquiringRequestBuilder m_acquiringRequests;
    QUrl m_sbpMembersBaseURL;
    QUrl m_appBasedConfigURL;
    AcquiringAPIClient m_acquiringAPI;
    ExternalAPIClient m_externalAPI;
    URLDataLoader m_urlDataLoader;
    ThreeDSFacade m_threeDSFacade;
    CertificateValidator m_certificateValidator;
    Seconds m_requestTimeLimit;
};

} // namespace parvelo::acquiring
