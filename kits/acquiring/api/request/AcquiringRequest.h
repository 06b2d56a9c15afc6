#pragma once

#include "kits/acquiring/api/request/NetworkRequest.h"
#include "platform/core/json/Json.h"

#include <QString>
#include <QUrl>

#include <set>

namespace parvelo::acquiring {

enum class AcquiringDecodingStrategy {
    /// The payload's keys stand beside "Success" and "ErrorCode".
    standard,
    /// The answer may also be the bare payload or a bare failure.
    clipped,
};

enum class TerminalKeyProvidingStrategy { always, never };

/// Whether the merchant is asked for a "Token", and over which parameters.
struct TokenFormationStrategy {
    bool formsToken = false;
    std::set<QString> exceptParameters{};

    [[nodiscard]] static TokenFormationStrategy includeAll(std::set<QString> exceptParameters = {});
    [[nodiscard]] static TokenFormationStrategy none();

    bool operator==(const TokenFormationStrategy&) const = default;
};

/// A call of the acquiring API: what is sent, what the adapter adds to it and how the answer is read.
struct AcquiringRequest : NetworkRequest {
    AcquiringDecodingStrategy decodingStrategy = AcquiringDecodingStrategy::standard;
    TerminalKeyProvidingStrategy terminalKeyProvidingStrategy;
    TokenFormationStrategy tokenFormationStrategy;

    /// A POST that gets the terminal key and a token over all its parameters.
    AcquiringRequest(QUrl baseURL, QString path, Json::Object parameters);
    /// A GET, which gets neither.
    AcquiringRequest(QUrl baseURL, QString path);
};

} // namespace parvelo::acquiring
