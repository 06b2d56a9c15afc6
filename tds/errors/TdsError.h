#pragma once

#include <QString>
#include <cstdint>

namespace parvelo::tds {

/// A protocol error that the SDK has found itself; it goes to the ACS as an `Erro`.
struct TdsError {
    enum Code : std::int64_t {
        messageNotRecognised = 101,
        requiredElementMissing = 201,
        criticalExtensionNotRecognised = 202,
        invalidFormat = 203,
        duplicateElement = 204,
        transactionIdNotRecognised = 301,
        decryptionFailure = 302,
        transactionTimedOut = 402,
        permanentSystemFailure = 404,
    };

    std::int64_t code = permanentSystemFailure;
    QString description;
    QString details;

    /// With the protocol's standard texts. A code that has none becomes a permanent system failure.
    [[nodiscard]] static TdsError fromCode(std::int64_t code);
    [[nodiscard]] static TdsError fromCode(std::int64_t code, QString details);

    bool operator==(const TdsError&) const = default;
};

} // namespace parvelo::tds
