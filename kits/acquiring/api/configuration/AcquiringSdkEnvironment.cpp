/*
 * Builds the https root address of the acquiring host and of the configuration host by one shared
 * rule.
 */
#include "kits/acquiring/api/configuration/AcquiringSdkEnvironment.h"

#include "platform/core/Url.h"

namespace parvelo::acquiring {

namespace {

std::optional<QUrl> baseURLOfHost(const QString& host)
{
    const auto url = parseUrl("https://" + host + u'/');
    // A text may parse and still name no host, so an empty host counts as no address.
    return url && !url->host().isEmpty() ? url : std::nullopt;
}

} // namespace

std::optional<QUrl> ConfigSdkEnvironment::baseURL() const
{
    return baseURLOfHost(rawValue);
}

std::optional<QUrl> AcquiringSdkEnvironment::baseURL() const
{
    return baseURLOfHost(host);
}

} // namespace parvelo::acquiring
