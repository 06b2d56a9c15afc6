/*
 * Reads a saved card from JSON. Only the id is required, so users must handle a card without a pan
 * or rebillId.
 */
#include "ParveloSDK/Model/Order/BRKCard.h"

namespace parvelo {

BRKCard BRKCard::fromJson(JsonReader& reader)
{
    return {
        .id = reader.required<QString>("id"),
        .rebillId = reader.optional<QString>("rebillId"),
        .pan = reader.optional<QString>("pan"),
        .paymentSystem = reader.optional<BRKPaymentSystem>("paymentSystem"),
        .logoFile = reader.optional<QString>("logoFile"),
    };
}

} // namespace parvelo
