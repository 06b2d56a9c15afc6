#pragma once

#include "platform/core/Decimal.h"
#include "platform/core/json/Json.h"

#include <QString>

#include <concepts>
#include <map>
#include <optional>
#include <type_traits>
#include <utility>

namespace parvelo::reliability {

/// What may stand as the value of an analytics parameter by itself.
template <class T>
concept AnalyticsScalar =
    std::is_arithmetic_v<T> || std::convertible_to<T, QString> || std::same_as<T, Decimal> || WireEnum<T>;

/// The value of an analytics parameter: a text, a number, a Boolean, or a list or map of such. Never null.
class AnalyticsParameter {
public:
    template <AnalyticsScalar T>
    AnalyticsParameter(T value)
        : m_value(std::move(value))
    {
    }

    /// Nulls are left out of a list and of a map, at any depth.
    AnalyticsParameter(const Json::Array& elements);
    AnalyticsParameter(const Json::Object& members);

    /// Nothing for null.
    [[nodiscard]] static std::optional<AnalyticsParameter> from(const Json& value);

    [[nodiscard]] const Json& analyticsValue() const { return m_value; }
    [[nodiscard]] Json toJson() const { return m_value; }

    bool operator==(const AnalyticsParameter&) const = default;

private:
    AnalyticsParameter() = default;

    Json m_value;
};

using AnalyticsParameters = std::map<QString, AnalyticsParameter>;

} // namespace parvelo::reliability
