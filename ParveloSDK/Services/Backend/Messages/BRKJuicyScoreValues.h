#pragma once

#include "platform/core/json/Json.h"

#include <QString>

#include <optional>

namespace parvelo {

/// The anti-fraud values that go with an order and with the scoring form.
struct BRKJuicyScoreValues {
    std::optional<QString> sessionId;
    /// "05.03.2024 14:07:09", in the device's time zone.
    QString timeLocal;
    /// The offset from GMT cut to whole hours, with its sign: "+3".
    QString timeZone;
    std::optional<QString> deviceid;

    /// The values of this device at this moment.
    [[nodiscard]] static BRKJuicyScoreValues current(std::optional<QString> sessionId);

    [[nodiscard]] Json toJson() const;
};

} // namespace parvelo
