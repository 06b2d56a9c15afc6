#pragma once

#include "ParveloSDK/Services/Errors/ParveloChainableError.h"
#include "platform/core/json/Json.h"

#include <QString>

#include <optional>

namespace parvelo {

/// A product error that knows how it is logged. Logs are stored and uploaded, so tokens and rebill
/// ids are taken out of whatever a subclass supplies.
class IBrenmarLoggerFriendlyError : public virtual ParveloChainableError {
public:
    [[nodiscard]] virtual QString logTag() const = 0;
    [[nodiscard]] std::optional<QString> logMessage() const;
    /// A key without a value is present as null.
    [[nodiscard]] Json::Object logParameters() const;
    /// The parameters with the chain's description and code.
    [[nodiscard]] Json::Object logMetadata() const;

private:
    [[nodiscard]] virtual std::optional<QString> unredactedLogMessage() const = 0;
    [[nodiscard]] virtual Json::Object unredactedLogParameters() const = 0;
};

/// The link that describes the chain in the log, or null.
[[nodiscard]] const IBrenmarLoggerFriendlyError* firstLoggerFriendlyError(const ParveloChainableError& error);

} // namespace parvelo
