/*
 * Builds the configuration in two passes: first it gathers the pins by host, then it makes an
 * entry for each host that has any.
 */
#include "kits/pinning/warden/PinWardenConfigurationFactory.h"

#include <algorithm>
#include <iterator>
#include <map>

namespace parvelo::pinning {

PinWardenConfiguration PinWardenConfigurationFactory::makeConfiguration(const HostsAndPins& payloads) const
{
    // Keys are in lower case because pinsOf looks them up so. Example.org with one pin and
    // example.org with another become one host with two.
    std::map<QString, std::vector<Pin>> pinsByHost;
    for (const BRMSSLPinningPayload& payload : payloads) {
        std::ranges::copy(payload.pins, std::back_inserter(pinsByHost[payload.host.toLower()]));
    }

    PinWardenConfiguration configuration;
    for (const auto& [host, pins] : pinsByHost) {
        if (auto domain = makeDomainConfiguration(host, pins)) {
            configuration.pinnedDomains.insert(*std::move(domain));
        }
    }
    return configuration;
}

std::optional<PinWardenConfigurationFactory::DomainConfiguration>
PinWardenConfigurationFactory::makeDomainConfiguration(const QString& host, const std::vector<Pin>& pins)
{
    QStringList texts;
    std::ranges::transform(pins, std::back_inserter(texts), &Pin::pin);
    texts.removeDuplicates();
    // An empty entry would make the warden refuse the host's verified chains, since no key could
    // match.
    if (texts.isEmpty()) {
        return std::nullopt;
    }
    // Counted after duplicates are gone: the same pin listed twice is one text, and the
    // placeholder makes it two.
    if (texts.size() == 1) {
        texts.append(placeholderBackupPin);
    }
    return DomainConfiguration{host, texts};
}

} // namespace parvelo::pinning
