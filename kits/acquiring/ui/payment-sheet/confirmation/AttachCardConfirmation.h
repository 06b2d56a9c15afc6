/*
 * Declares the road from an attached card to its confirmation. Its state is shared pointers and a
 * web confirmation, and its methods are const, so a copy can be kept in a callback and still work
 * on the same session.
 */
#pragma once

#include "kits/acquiring/api/cards/AttachCardPayload.h"
#include "kits/acquiring/ui/cards/data/AddCardOptions.h"
#include "kits/acquiring/ui/configuration/AcquiringAlertViewProtocol.h"
#include "kits/acquiring/ui/payment-sheet/confirmation/WebConfirmation.h"

#include <memory>

namespace parvelo::acquiring {

class AcquiringSdk;

/// Confirms an attached card in the way that AttachCard has asked for. Cheap to copy.
class AttachCardConfirmation {
public:
    AttachCardConfirmation(std::shared_ptr<AcquiringSdk> sdk, std::shared_ptr<PaymentSheetSession> session,
                           WebConfirmation webConfirmation);

    // `messageVersion` matters only to the ACS step and `alertViewHelper` only to the amount
    // check. The completion may run before this returns.
    void confirmAttachCard(const AttachCardPayload& payload, const QString& messageVersion,
                           const std::shared_ptr<AcquiringAlertViewProtocol>& alertViewHelper,
                           const Completion<AddCardConfirmation>& completion) const;

private:
    void confirmInBrowser(const Result<net::HttpRequest>& request,
                          const Completion<AddCardConfirmation>& completion) const;

    std::shared_ptr<AcquiringSdk> m_sdk;
    // Passed on to the amount check, which finds its presenter there.
    std::shared_ptr<PaymentSheetSession> m_session;
    WebConfirmation m_webConfirmation;
};

} // namespace parvelo::acquiring
