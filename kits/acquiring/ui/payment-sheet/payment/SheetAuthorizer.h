#pragma once

#include "kits/acquiring/api/payment/finish/PaymentFinishData.h"
#include "kits/acquiring/api/payment/finish/PaymentFinishResponse.h"
#include "kits/acquiring/payments/threeds/ITDSController.h"
#include "kits/acquiring/ui/payment-sheet/PaymentSheetSession.h"
#include "kits/acquiring/ui/payment-sheet/confirmation/WebConfirmation.h"

#include <functional>
#include <memory>

namespace parvelo::acquiring {

class AcquiringSdk;

/// Sends FinishAuthorize and takes the customer through the confirmation that the answer asks for. Cheap to copy; an
/// authorisation runs to its end even if the facade goes.
class SheetAuthorizer {
public:
    /// Exactly one of them is called, on the main queue.
    struct Handlers {
        Completion<PaymentStatusResponse> completion;
        /// The customer gave up the confirmation, and the payment sheet has closed.
        std::function<void()> onCancel;
        /// If set, takes a failure of the FinishAuthorize call itself in place of `completion`.
        std::function<void(const Error&)> onRefusal{};
    };

    SheetAuthorizer(std::shared_ptr<AcquiringSdk> sdk, std::shared_ptr<PaymentSheetSession> session,
                    WebConfirmation webConfirmation, std::shared_ptr<ITDSController> tdsController);

    /// `messageVersion` goes into a browser challenge of version 2.
    void finishAuthorize(const PaymentFinishData& data, const QString& messageVersion, Handlers handlers) const;

private:
    /// Marks the session's sheet as paying until one of the handlers is called.
    [[nodiscard]] Handlers whilePaying(Handlers handlers) const;
    void handleFinishAuthorizeResult(const PaymentFinishResponse& response, const QString& messageVersion,
                                     const Handlers& handlers) const;
    void confirmInBrowser(const Result<net::HttpRequest>& request, const Handlers& handlers) const;
    void confirmInApp(const Confirmation3DS2AppBasedData& data, const Handlers& handlers) const;

    std::shared_ptr<AcquiringSdk> m_sdk;
    std::shared_ptr<PaymentSheetSession> m_session;
    WebConfirmation m_webConfirmation;
    std::shared_ptr<ITDSController> m_tdsController;
};

} // namespace parvelo::acquiring
