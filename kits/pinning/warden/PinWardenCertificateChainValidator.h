#pragma once

#include "kits/pinning/warden/ICertificateChainValidator.h"
#include "kits/pinning/warden/IPinWardenConfigurationFactory.h"
#include "kits/pinning/warden/PinWarden.h"
#include "platform/core/Guarded.h"

#include <memory>

namespace parvelo::pinning {

/// Holds the `PinWarden` of the latest list. Until it is given a list it checks nothing.
class PinWardenCertificateChainValidator final : public ICertificateChainValidator {
public:
    explicit PinWardenCertificateChainValidator(std::shared_ptr<IPinWardenConfigurationFactory> configurationFactory);

    void setHostsAndPins(const HostsAndPins& hostsAndPins) override;
    [[nodiscard]] ChainVerdict validate(const net::AuthChallenge& challenge) const override;

private:
    Guarded<std::shared_ptr<const PinWarden>> m_pinWarden;
    const std::shared_ptr<IPinWardenConfigurationFactory> m_pinWardenConfigurationFactory;
};

} // namespace parvelo::pinning
