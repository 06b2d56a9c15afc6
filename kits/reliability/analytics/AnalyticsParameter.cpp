/*
 * Removes nulls from JSON before it becomes a parameter's value. withoutNulls and the two
 * container functions call each other down through the nesting until they reach plain values.
 */
#include "kits/reliability/analytics/AnalyticsParameter.h"

namespace parvelo::reliability {

namespace {

Json withoutNulls(const Json& value);

// [1, null, [null, 2]] becomes [1, [2]], so elements after a null move up.
Json::Array elementsWithoutNulls(const Json::Array& elements)
{
    Json::Array kept;
    for (const Json& element : elements) {
        if (!element.isNull()) {
            kept.push_back(withoutNulls(element));
        }
    }
    return kept;
}

// A map that loses all its members stays as an empty map: {"a": null, "b": {"c": null}} becomes
// {"b": {}}.
Json::Object membersWithoutNulls(const Json::Object& members)
{
    Json::Object kept;
    for (const auto& [key, value] : members) {
        if (!value.isNull()) {
            kept.set(key, withoutNulls(value));
        }
    }
    return kept;
}

Json withoutNulls(const Json& value)
{
    if (const Json::Array* elements = value.asArray()) {
        return elementsWithoutNulls(*elements);
    }
    if (const Json::Object* members = value.asObject()) {
        return membersWithoutNulls(*members);
    }
    // A null would come back unchanged, so callers have to test for it first.
    return value;
}

} // namespace

AnalyticsParameter::AnalyticsParameter(const Json::Array& elements)
    : m_value(elementsWithoutNulls(elements))
{
}

AnalyticsParameter::AnalyticsParameter(const Json::Object& members)
    : m_value(membersWithoutNulls(members))
{
}

std::optional<AnalyticsParameter> AnalyticsParameter::from(const Json& value)
{
    // Keeps the rule that a parameter is never null, which withoutNulls does not do for the
    // outermost value.
    if (value.isNull()) {
        return std::nullopt;
    }
    AnalyticsParameter parameter;
    parameter.m_value = withoutNulls(value);
    return parameter;
}

} // namespace parvelo::reliability
