/*
 * Prepares the requests that AcquiringSdk sends, and holds no session of its own. The server
 * address, key provider, terminal key and environment parameters are fixed at construction; the
 * methods are const, so calls share those values and need no set order. AcquiringSdk hands each
 * Result, failed or not, straight to its API client without looking inside.
 */
#pragma once

#include "kits/acquiring/api/cards/AddCardRequest.h"
#include "kits/acquiring/api/cards/AttachCardRequest.h"
#include "kits/acquiring/api/cards/GetCardListRequest.h"
#include "kits/acquiring/api/cards/RemoveCardRequest.h"
#include "kits/acquiring/api/encryption/PublicKeyProvider.h"
#include "kits/acquiring/api/environment/EnvironmentParametersProvider.h"
#include "kits/acquiring/api/payapp/GetBrenmarPayStatusResponse.h"
#include "kits/acquiring/api/payment/charge/ChargePaymentRequest.h"
#include "kits/acquiring/api/payment/finish/FinishAuthorizeData.h"
#include "kits/acquiring/api/payment/init/PaymentInitData.h"
#include "kits/acquiring/api/payment/state/GetPaymentStateRequest.h"
#include "kits/acquiring/api/request/AcquiringRequest.h"
#include "kits/acquiring/api/request/RequestBuildingError.h"
#include "kits/acquiring/api/sbp/GetQRRequest.h"
#include "kits/acquiring/api/threeds/Check3DSVersionRequest.h"
#include "kits/acquiring/api/threeds/Submit3DSAuthorizationV2Request.h"
#include "platform/core/Decimal.h"
#include "platform/core/Result.h"

#include <QString>
#include <QUrl>

#include <cstdint>

namespace parvelo::acquiring {

/// Makes the requests of one terminal from the data of each call. Immutable, and usable from any thread.
class AcquiringRequestBuilder {
public:
    /// Fails for a card that cannot be encrypted, and for a value that the wire cannot hold.
    using Request = Result<AcquiringRequest, RequestBuildingError>;

    // The key provider must exist already. AcquiringSdk::make creates it first, since
    // PublicKeyProvider::make can fail and a constructor here has no Result to report that with.
    AcquiringRequestBuilder(QUrl baseURL, PublicKeyProvider publicKeyProvider, QString terminalKey,
                            EnvironmentParametersProvider environmentParametersProvider);

    // Serves both AcquiringSdk::initPayment and initPaymentResponse, so a change here reaches
    // both; they differ in how the answer is read.
    [[nodiscard]] Request initPayment(const PaymentInitData& data) const;
    [[nodiscard]] Request finishAuthorize(const FinishAuthorizeData& data) const;
    [[nodiscard]] Request check3DSVersion(const Check3DSVersionData& data) const;
    [[nodiscard]] Request submit3DSAuthorizationV2(const CresData& data) const;
    [[nodiscard]] Request getPaymentState(const GetPaymentStateData& data) const;
    [[nodiscard]] Request charge(const ChargeData& data) const;
    [[nodiscard]] Request getCardList(const GetCardListData& data) const;
    [[nodiscard]] Request addCard(const AddCardData& data) const;
    [[nodiscard]] Request attachCard(const AttachCardData& data) const;
    // The amount is in roubles, not kopecks: 3.456 counts as 346 kopecks after rounding.
    [[nodiscard]] Request submitRandomAmount(const Decimal& roubles, const QString& requestKey) const;
    [[nodiscard]] Request removeCard(const RemoveCardData& data) const;
    [[nodiscard]] Request getQR(const GetQRData& data) const;
    // Takes no call data, so the request can depend on the terminal's fixed values alone.
    [[nodiscard]] Request getBrenmarPayStatus() const;
    [[nodiscard]] Request getBrenmarPayLink(std::int64_t paymentId, BrenmarPayVersion version) const;
    [[nodiscard]] Request getTerminalPayMethods() const;

private:
    // The payment server's address. AcquiringSdk keeps the configuration host's address apart, in
    // a field of its own.
    QUrl m_baseURL;
    PublicKeyProvider m_publicKeyProvider;
    QString m_terminalKey;
    EnvironmentParametersProvider m_environmentParametersProvider;
};

} // namespace parvelo::acquiring
