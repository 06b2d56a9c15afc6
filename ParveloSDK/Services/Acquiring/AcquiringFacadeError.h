#pragma once

#include "ParveloSDK/Services/Errors/IBrenmarLoggerFriendlyError.h"
#include "ParveloSDK/Services/Errors/ParveloBaseError.h"
#include "kits/acquiring/api/errors/APIError.h"

namespace parvelo {

enum class AcquiringFacadeErrorCode {
    /// Any failure but those below, a payment that could not be started included.
    paymentControllerFailed = 0,
    /// The payment ended neither authorised nor confirmed.
    unsuccessfulPaymentControllerStatus,
    noMoney,
    /// A page of the issuer's 3-D Secure challenge did not load, and so the challenge was never answered.
    bankPageNotLoaded,
    /// The issuer did not confirm the customer in its 3-D Secure check, as after too many wrong codes.
    notAuthenticated,
    /// The acquirer ended the 3-D Secure challenge at its time-out, before the issuer's result reached it.
    challengeTimedOut,
};

[[nodiscard]] WireNames<AcquiringFacadeErrorCode> wireNames(AcquiringFacadeErrorCode);

/// A failed payment at the acquirer; it is logged as the acquirer's refusal that caused it.
class AcquiringFacadeError final : public ParveloBaseError<AcquiringFacadeErrorCode>,
                                   public IBrenmarLoggerFriendlyError {
public:
    using ParveloBaseError::ParveloBaseError;

    [[nodiscard]] QString prefix() const override { return "AF"; }
    [[nodiscard]] QString logTag() const override;

    /// The acquirer's answer in the chain, if the failure came from one.
    [[nodiscard]] const acquiring::APIError* apiError() const { return firstError<acquiring::APIError>(); }

private:
    [[nodiscard]] std::optional<QString> unredactedLogMessage() const override;
    [[nodiscard]] Json::Object unredactedLogParameters() const override;
};

} // namespace parvelo
