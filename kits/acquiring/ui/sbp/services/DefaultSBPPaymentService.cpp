/*
 * Requests a payment's QR data in URL form and passes on either a checked link or an error.
 */
#include "kits/acquiring/ui/sbp/services/DefaultSBPPaymentService.h"

#include "kits/acquiring/api/AcquiringSdk.h"
#include "kits/acquiring/ui/sbp/services/SBPErrors.h"
#include "platform/core/Callback.h"
#include "platform/core/Url.h"

#include <utility>

namespace parvelo::acquiring {

namespace {

Result<QUrl> linkOf(const Result<PaymentInvoiceQRCodeResponse>& answer)
{
    if (!answer) {
        // The SDK's own error goes on unchanged.
        return std::unexpected(answer.error());
    }
    const std::optional<QUrl> link = parseUrl(answer->qrCodeData);
    // Text that parses but has no scheme, such as "pay/1", is refused here as well, before
    // anything tries to open it.
    if (!link || link->isRelative()) {
        return std::unexpected(SBPLinkError::invalidSBPUrl);
    }
    return *link;
}

} // namespace

DefaultSBPPaymentService::DefaultSBPPaymentService(std::shared_ptr<AcquiringSdk> coreSDK)
    : m_coreSDK(std::move(coreSDK))
{
}

void DefaultSBPPaymentService::loadPaymentQr(const QString& paymentId, Completion<QUrl> completion)
{
    m_coreSDK->getQR({.paymentId = paymentId, .dataType = GetQRDataType::url},
                     [completion = std::move(completion)](const Result<PaymentInvoiceQRCodeResponse>& answer) {
                         // Runs on whichever thread the SDK answers on; the caller has to switch
                         // threads if it needs to.
                         callIfSet(completion, linkOf(answer));
                     });
}

} // namespace parvelo::acquiring
