#pragma once

#include "platform/core/Error.h"
#include "tds-wrapper/TDSWrapperError.h"

namespace parvelo::acquiring {

struct TDSFlowError {
    enum class Kind {
        updatingCertsError,
        invalidPaymentSystem,
        timeout,
        /// A challenge was asked for although no transaction had been made for the payment.
        missingTransaction,
    };

    Kind kind;
    /// For `updatingCertsError`.
    tds_wrapper::UpdateFailures failedUpdates{};

    [[nodiscard]] ErrorInfo errorInfo() const;
};

} // namespace parvelo::acquiring
