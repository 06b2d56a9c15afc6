#pragma once

#include "ParveloSDK/Model/Order/BRKOrderStatusResponse.h"
#include "ParveloSDK/Model/Order/ParveloPaymentCard.h"

#include <QString>

#include <vector>

namespace parvelo {

/// The order as the flow sees it. A newer answer replaces the whole value.
struct OrderStatus {
    OrderStatus(QString phoneNumber, BRKOrderStatusResponse orderStatusResponse);

    /// Of the session whose credentials signed the request.
    QString phoneNumber;
    BRKOrderStatusResponse orderStatusResponse;
    /// Those of the answer's cards that can be charged again.
    std::vector<ParveloPaymentCard> cards;
};

} // namespace parvelo
