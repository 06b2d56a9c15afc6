#include "ParveloSDK/Services/Backend/BRKEndpoint.h"

#include "platform/core/Url.h"

namespace parvelo {

namespace {

constexpr char apiPath[] = "api/bnpl/sdk/v1";

QString pathComponent(BRKEndpoint endpoint)
{
    switch (endpoint) {
    case BRKEndpoint::registerLink: return "register_link";
    case BRKEndpoint::userInfo: return "userinfo";
    default: return wireName(endpoint);
    }
}

} // namespace

WireNames<BRKEndpoint> wireNames(BRKEndpoint)
{
    using enum BRKEndpoint;
    return {
        {registerLink, "registerLink"}, {create, "create"},     {resume, "resume"}, {fill, "fill"},
        {complete, "complete"},         {userInfo, "userInfo"},
    };
}

QUrl endpointUrl(const QUrl& baseUrl, BRKEndpoint endpoint)
{
    return appendingPathComponent(appendingPathComponent(baseUrl, apiPath), pathComponent(endpoint));
}

} // namespace parvelo
