#pragma once

#include "ParveloSDK/Services/SSO/SSOErrorType.h"
#include "platform/core/Error.h"
#include "platform/core/json/JsonReader.h"

#include <QString>
#include <optional>

namespace parvelo {

/// The body with which single sign-on refuses a token request.
struct SSOError {
    SSOErrorType type;
    /// The server's statement that the customer must sign in again.
    std::optional<bool> needNewAuth;
    std::optional<QString> message;

    [[nodiscard]] ErrorInfo errorInfo() const;

    [[nodiscard]] static SSOError fromJson(JsonReader& reader);
    bool operator==(const SSOError&) const = default;
};

} // namespace parvelo
