#pragma once

#include "platform/core/WireName.h"
#include "platform/core/json/Json.h"
#include "platform/core/json/JsonReader.h"

#include <QString>

namespace parvelo {

/// What the result screen shows while a payment awaits its confirmation.
struct PendingScreenConfig {
    enum class PartnersFlow { pay, attach };

    PartnersFlow partnersFlow = PartnersFlow::pay;
    /// A file among the main icons.
    QString iconName;
    QString title;
    QString text;

    [[nodiscard]] static PendingScreenConfig fromJson(JsonReader& reader);
    [[nodiscard]] Json::Object toJson() const;
    bool operator==(const PendingScreenConfig&) const = default;
};

[[nodiscard]] WireNames<PendingScreenConfig::PartnersFlow> wireNames(PendingScreenConfig::PartnersFlow);

} // namespace parvelo
