#pragma once

#include "kits/acquiring/api/threeds/ThreeDSFacade.h"
#include "kits/acquiring/api/trust/IAcquiringAuthChallengeService.h"
#include "kits/acquiring/ui/payment-sheet/PaymentSheetSession.h"

#include <QByteArray>
#include <functional>
#include <memory>

namespace parvelo::acquiring {

/// Shows an issuer's challenge in the web screen and watches for its end. Cheap to copy; each confirmation keeps its
/// own closures, so none can be answered with another's outcome.
class WebConfirmation {
public:
    WebConfirmation(std::shared_ptr<PaymentSheetSession> session, ThreeDSWebViewHandler handler,
                    std::shared_ptr<IWebViewAuthChallengeService> challengeService);

    /// Ends in one call of one closure, after the web screen has gone. `completion` takes the text of the termination
    /// page, or why the challenge could not be shown. Before `onCancel` the payment sheet closes too.
    void presentWebView(const Result<net::HttpRequest>& request, Completion<QByteArray> completion,
                        std::function<void()> onCancel) const;

private:
    std::shared_ptr<PaymentSheetSession> m_session;
    ThreeDSWebViewHandler m_handler;
    std::shared_ptr<IWebViewAuthChallengeService> m_challengeService;
};

} // namespace parvelo::acquiring
