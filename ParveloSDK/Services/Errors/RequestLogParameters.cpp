/*
 * Builds the two log fields of a failed request from its address and body, preferring the query to
 * the body.
 */
#include "ParveloSDK/Services/Errors/RequestLogParameters.h"

#include "platform/core/Url.h"

namespace parvelo {

namespace {

Json::Object queryParameters(const QUrl& url)
{
    Json::Object parameters;
    for (const auto& [name, value] : queryItems(url)) {
        if (value) {
            parameters.set(name, *value);
        } else {
            // A name without a value also erases an earlier value: "a=1&a" ends with no
            // parameters, and requestParameters() then turns to the body.
            parameters.remove(name);
        }
    }
    return parameters;
}

Json requestParameters(const std::optional<QUrl>& url, const std::optional<QByteArray>& body)
{
    if (const Json::Object query = queryParameters(url.value_or(QUrl())); !query.empty()) {
        return query;
    }
    const auto json = Json::parse(body.value_or(QByteArray()));
    // Text that does not parse, or parses to an array or a bare value, is logged as null.
    return json && json->asObject() ? *json : Json();
}

} // namespace

Json::Object requestLogParameters(const std::optional<QUrl>& url, const std::optional<QByteArray>& body)
{
    return {
        {"method", url ? Json(absoluteString(url->adjusted(QUrl::RemoveQuery))) : Json()},
        {"params", requestParameters(url, body)},
    };
}

} // namespace parvelo
