#pragma once

#include "kits/acquiring/api/sbp/SBPBank.h"
#include "platform/core/Error.h"

namespace parvelo::acquiring {

enum class SBPLinkError { invalidSBPUrl };

[[nodiscard]] ErrorInfo errorInfo(SBPLinkError error);

/// The payment's link could not be handed to this bank's application.
struct SBPPaymentError {
    SBPBank bank;

    [[nodiscard]] static SBPPaymentError failedToOpenBankApp(const SBPBank& bank) { return {bank}; }
    [[nodiscard]] ErrorInfo errorInfo() const;
    bool operator==(const SBPPaymentError&) const = default;
};

} // namespace parvelo::acquiring
