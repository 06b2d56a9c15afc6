#include "kits/acquiring/api/configuration/AcquiringSdkEnvironment.h"

#include "platform/core/Url.h"

namespace parvelo::acquiring {

std::optional<QUrl> AcquiringSdkEnvironment::baseURL() const
{
    const auto url = parseUrl("https://" + host + u'/');
    return url && !url->host().isEmpty() ? url : std::nullopt;
}

} // namespace parvelo::acquiring
