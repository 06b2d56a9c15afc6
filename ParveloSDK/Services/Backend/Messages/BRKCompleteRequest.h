#pragma once

#include "platform/core/WireName.h"
#include "platform/core/json/Json.h"

#include <QString>

namespace parvelo {

/// Declares a stage of an order finished.
struct BRKCompleteRequest {
    /// Not `BRKOrderStage`: a failed payment is spelt "payment-fail" here.
    enum class Stage { filling, payment, new_, rejected, canceled, paymentFail, paid };

    QString id;
    Stage stage = Stage::filling;

    [[nodiscard]] Json toJson() const;
};

[[nodiscard]] WireNames<BRKCompleteRequest::Stage> wireNames(BRKCompleteRequest::Stage);

} // namespace parvelo
