#pragma once

#include "kits/acquiring/payments/process/BasePaymentProcess.h"

#include <optional>

namespace parvelo::acquiring {

/// A process that pays by FinishAuthorize and has its owner run the confirmation that the answer asks for.
class AuthorizingPaymentProcess : public BasePaymentProcess {
protected:
    using BasePaymentProcess::BasePaymentProcess;

    /// `checkedVersion` is the answer of the 3-D Secure version check, if there was one.
    void authorize(const QString& paymentId, std::optional<ThreeDSDeviceInfo> deviceInfo,
                   const std::optional<QString>& checkedVersion);

private:
    void follow(const FinishAuthorizePayload& payload, const QString& messageVersion);
    /// Asks the acquirer once for the state of a payment whose challenge page the customer has closed.
    [[nodiscard]] std::function<void()> closedPageReport(GetPaymentStatePayload before);
    [[nodiscard]] Completion<GetPaymentStatePayload> confirmationReport(GetPaymentStatePayload state);
    /// Asks the acquirer once for the state of a payment whose challenge page went before its result was sent (`how`
    /// tells how), and reports it as with the bank while the acquirer still has it in the challenge.
    void askAfterLostPage(const GetPaymentStatePayload& before, const QString& how);
    /// Reports how the challenge ended: as ended at its time-out where the acquirer tells of a rejection once the
    /// challenge's time has passed, and as it is otherwise.
    void reportChallengeEnd(const Result<GetPaymentStatePayload>& outcome);

    /// When, on the clock's uptime, the acquirer's answer that opened the challenge was read: the acquirer opened it
    /// earlier still, so its time-out has passed by this moment and the challenge's time.
    std::optional<Seconds> m_challengeBegan;
};

} // namespace parvelo::acquiring
