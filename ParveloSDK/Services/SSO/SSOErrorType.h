#pragma once

#include "platform/core/WireName.h"
#include "platform/core/json/JsonReader.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace parvelo {

/// The code of a refusal by single sign-on, with the details that belong to it.
struct SSOErrorType {
    enum class Kind {
        accessDenied,
        invalidGrant,
        conversationNotFound,
        invalidClient,
        invalidRequest,
        interactionRequired,
        invalidScope,
        limitExceeded,
        serverError,
        temporarilyUnavailable,
        unauthorizedClient,
        unknown,
        unsupportedGrantType,
        unsupportedResponseType,
        consentRequired,
        ssoDisabled,
    };

    Kind kind = Kind::unknown;
    /// For `accessDenied` only.
    std::optional<QString> supportPhoneNumber;
    /// For `invalidGrant` only.
    std::optional<std::int64_t> attemptsLeft;

    /// The code as the server spells it; none for `unknown`.
    [[nodiscard]] std::optional<QString> codeString() const;

    /// Reads the error body itself: the details stand beside the code.
    [[nodiscard]] static SSOErrorType fromJson(JsonReader& reader);
    bool operator==(const SSOErrorType&) const = default;
};

[[nodiscard]] WireNames<SSOErrorType::Kind> wireNames(SSOErrorType::Kind);

} // namespace parvelo
