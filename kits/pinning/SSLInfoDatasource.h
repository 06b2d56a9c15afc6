#pragma once

#include <QString>
#include <QStringList>

#include <map>
#include <optional>

namespace parvelo::pinning {

/// The last problem seen with the list of hosts and pins.
enum class SSLHostsAndPinsListState { initial, requestFailed, wrongServiceCertificate, invalidResponse };

/// None for a number that names no state.
[[nodiscard]] std::optional<SSLHostsAndPinsListState> hostsAndPinsListStateFromRawValue(int rawValue);

/// What pinning made of a server's chain.
struct SSLCertificateChainCorruptedState {
    enum class Kind {
        corrupted,
        /// The chain was not checked.
        unknown,
        valid,
    };

    Kind kind = Kind::unknown;
    /// Of a corrupted chain, one text for each certificate.
    QStringList certificateChain{};

    bool operator==(const SSLCertificateChainCorruptedState&) const = default;
};

/// The pinning service's findings, readable from any thread.
class SSLInfoDatasource {
public:
    using CorruptedHosts = std::map<QString, SSLCertificateChainCorruptedState>;

    virtual ~SSLInfoDatasource() = default;

    [[nodiscard]] virtual SSLHostsAndPinsListState hostsAndPinsListState() const = 0;
    /// None until the first chain has been recorded.
    [[nodiscard]] virtual std::optional<CorruptedHosts> corruptedHosts() const = 0;
};

} // namespace parvelo::pinning
