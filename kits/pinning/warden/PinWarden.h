#pragma once

#include "platform/net/trust/AuthChallenge.h"

#include <QString>
#include <QStringList>

#include <map>
#include <optional>

namespace parvelo::pinning {

struct PinWardenConfiguration {
    /// The pins of each host, by its name in lower case.
    std::map<QString, QStringList> pinnedDomains;

    /// Null for a host that is not pinned. Letter case does not matter.
    [[nodiscard]] const QStringList* pinsOf(const QString& host) const;
};

struct ChallengeAnswer {
    net::ChallengeDisposition disposition = net::ChallengeDisposition::performDefaultHandling;
    std::optional<net::Credential> credential{};
};

/// Compares a server's public keys with the pins of its host. Immutable.
class PinWarden {
public:
    explicit PinWarden(PinWardenConfiguration configuration);

    /// None for a host that is not pinned, and for a chain that verifies up to no system root, which the platform's
    /// check then refuses with its reason. A pinned host passes only if a key of the verified path is pinned; what a
    /// server merely appends to its chain counts for nothing.
    [[nodiscard]] std::optional<ChallengeAnswer> answer(const net::AuthChallenge& challenge) const;

private:
    const PinWardenConfiguration m_configuration;
};

} // namespace parvelo::pinning
