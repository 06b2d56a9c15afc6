/*
 * Builds the requests of the acquiring API, each from its call's data and the settings given once
 * to the constructor. Every request gets the base URL; the public key, the terminal key and the
 * environment parameters go only to those that take them. Some requests come from a static `make`,
 * the others from a constructor, and both end up as a `Request`, which can hold an error instead.
 * The methods are const and only build: none of them sends anything.
 */
#include "kits/acquiring/api/AcquiringRequestBuilder.h"

#include "kits/acquiring/api/cards/SubmitRandomAmountRequest.h"
#include "kits/acquiring/api/payapp/GetBrenmarLinkRequest.h"
#include "kits/acquiring/api/payapp/GetBrenmarPayStatusRequest.h"
#include "kits/acquiring/api/payment/finish/FinishAuthorizeRequest.h"
#include "kits/acquiring/api/payment/init/InitRequest.h"
#include "kits/acquiring/api/terminal/GetTerminalPayMethodsRequest.h"

#include <utility>

namespace parvelo::acquiring {

// These values stay for the builder's life, so another terminal or base URL needs another builder.
AcquiringRequestBuilder::AcquiringRequestBuilder(QUrl baseURL, PublicKeyProvider publicKeyProvider, QString terminalKey,
                                                 EnvironmentParametersProvider environmentParametersProvider)
    : m_baseURL(std::move(baseURL))
    , m_publicKeyProvider(std::move(publicKeyProvider))
    , m_terminalKey(std::move(terminalKey))
    , m_environmentParametersProvider(environmentParametersProvider)
{
}

AcquiringRequestBuilder::Request AcquiringRequestBuilder::initPayment(const PaymentInitData& data) const
{
    // The environment parameters go in here and in `finishAuthorize`, and into no other request.
    return InitRequest::make(data, m_environmentParametersProvider, m_baseURL);
}

AcquiringRequestBuilder::Request AcquiringRequestBuilder::finishAuthorize(const FinishAuthorizeData& data) const
{
    // The one request that takes both the public key and the environment parameters.
    return FinishAuthorizeRequest::make(data, m_publicKeyProvider.publicKey, m_environmentParametersProvider,
                                        m_baseURL);
}

AcquiringRequestBuilder::Request AcquiringRequestBuilder::check3DSVersion(const Check3DSVersionData& data) const
{
    // Takes the public key, as `finishAuthorize` and `attachCard` do, but no environment
    // parameters.
    return Check3DSVersionRequest::make(data, m_publicKeyProvider.publicKey, m_baseURL);
}

AcquiringRequestBuilder::Request AcquiringRequestBuilder::submit3DSAuthorizationV2(const CresData& data) const
{
    return Submit3DSAuthorizationV2Request(data, m_baseURL);
}

AcquiringRequestBuilder::Request AcquiringRequestBuilder::getPaymentState(const GetPaymentStateData& data) const
{
    return GetPaymentStateRequest(data, m_baseURL);
}

AcquiringRequestBuilder::Request AcquiringRequestBuilder::charge(const ChargeData& data) const
{
    return ChargePaymentRequest(data, m_baseURL);
}

AcquiringRequestBuilder::Request AcquiringRequestBuilder::getCardList(const GetCardListData& data) const
{
    return GetCardListRequest(data, m_baseURL);
}

AcquiringRequestBuilder::Request AcquiringRequestBuilder::addCard(const AddCardData& data) const
{
    return AddCardRequest(data, m_baseURL);
}

AcquiringRequestBuilder::Request AcquiringRequestBuilder::attachCard(const AttachCardData& data) const
{
    // Unlike `addCard`, which needs only its data and the base URL, this step is given the public
    // key.
    return AttachCardRequest::make(data, m_publicKeyProvider.publicKey, m_baseURL);
}

AcquiringRequestBuilder::Request AcquiringRequestBuilder::submitRandomAmount(const Decimal& roubles,
                                                                             const QString& requestKey) const
{
    // The request carries whole kopecks while the caller gives roubles: 1.23 becomes 123. A
    // fraction of a kopeck is rounded half up, so 1.235 becomes 124.
    const auto kopecks = roubles.toKopecks(Rounding::halfUp);
    if (!kopecks) {
        // An amount that cannot be turned into kopecks ends here as an error, and no request is
        // built. The test asks whether there is a value, not whether it is zero.
        return std::unexpected(RequestBuildingError::parametersEncodingFailed);
    }
    return SubmitRandomAmountRequest({.amount = *kopecks, .requestKey = requestKey}, m_baseURL);
}

AcquiringRequestBuilder::Request AcquiringRequestBuilder::removeCard(const RemoveCardData& data) const
{
    return RemoveCardRequest(data, m_baseURL);
}

AcquiringRequestBuilder::Request AcquiringRequestBuilder::getQR(const GetQRData& data) const
{
    return GetQRRequest(data, m_baseURL);
}

AcquiringRequestBuilder::Request AcquiringRequestBuilder::getBrenmarPayStatus() const
{
    // The only request that is handed the builder's terminal key; callers therefore pass nothing.
    return GetBrenmarPayStatusRequest(m_terminalKey, m_baseURL);
}

AcquiringRequestBuilder::Request AcquiringRequestBuilder::getBrenmarPayLink(std::int64_t paymentId,
                                                                            BrenmarPayVersion version) const
{
    // The link belongs to one payment, so the caller must already have its id, and it chooses the
    // version for each call.
    return GetBrenmarLinkRequest(paymentId, version, m_baseURL);
}

AcquiringRequestBuilder::Request AcquiringRequestBuilder::getTerminalPayMethods() const
{
    // Neither the caller nor the builder names a terminal here: the base URL is all that is passed
    // on.
    return GetTerminalPayMethodsRequest(m_baseURL);
}

} // namespace parvelo::acquiring
