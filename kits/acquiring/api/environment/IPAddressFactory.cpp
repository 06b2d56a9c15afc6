/*
 * Picks the address class by letting inet_pton judge the text, so that an IPv6Address made here
 * holds text that it can expand.
 */
#include "kits/acquiring/api/environment/IPAddressFactory.h"

#include "kits/acquiring/api/environment/IPv4Address.h"
#include "kits/acquiring/api/environment/IPv6Address.h"

#include <arpa/inet.h>

namespace parvelo::acquiring {

namespace {

bool isAddress(int family, const QString& text)
{
    // The IPv6 structure is large enough for the four bytes of an IPv4 address too.
    in6_addr bytes{};
    return inet_pton(family, text.toUtf8().constData(), &bytes) == 1;
}

} // namespace

std::unique_ptr<IPAddress> IPAddressFactory::makeAddress(const QString& text)
{
    // No text passes both checks, so their order does not affect the result.
    if (isAddress(AF_INET, text)) {
        return std::make_unique<IPv4Address>(text);
    }
    if (isAddress(AF_INET6, text)) {
        return std::make_unique<IPv6Address>(text);
    }
    return nullptr;
}

} // namespace parvelo::acquiring
