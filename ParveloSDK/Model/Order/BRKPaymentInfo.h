#pragma once

#include "platform/core/json/JsonReader.h"

#include <QString>

#include <cstdint>

namespace parvelo {

/// One part of the payment schedule, with its date and amount as the backend wrote them.
struct BRKPaymentInfo {
    std::int64_t no = 0;
    QString date;
    QString amountStr;

    [[nodiscard]] static BRKPaymentInfo fromJson(JsonReader& reader);
};

} // namespace parvelo
