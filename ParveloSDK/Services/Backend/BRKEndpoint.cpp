#include "ParveloSDK/Services/Backend/BRKEndpoint.h"

#include "platform/core/Url.h"

namespace parvelo {

namespace {

constexpr char apiPath[] = "api/bnpl/sdk/v1";

} // namespace

WireNames<BRKEndpoint> wireNames(BRKEndpoint)
{
    using enum BRKEndpoint;
    return {
        {registerLink, "register_link"}, {create, "create"},     {resume, "resume"}, {fill, "fill"},
        {complete, "complete"},          {userInfo, "userinfo"},
    };
}

QUrl endpointUrl(const QUrl& baseUrl, BRKEndpoint endpoint)
{
    return appendingPathComponent(appendingPathComponent(baseUrl, apiPath), wireName(endpoint));
}

} // namespace parvelo
