#include "ParveloSDK/Services/SSO/SSOErrorType.h"

namespace parvelo {

WireNames<SSOErrorType::Kind> wireNames(SSOErrorType::Kind)
{
    using enum SSOErrorType::Kind;
    return {
        {accessDenied, "access_denied"},
        {invalidGrant, "invalid_grant"},
        {conversationNotFound, "conversation_not_found"},
        {invalidClient, "invalid_client"},
        {invalidRequest, "invalid_request"},
        {interactionRequired, "interaction_required"},
        {invalidScope, "invalid_scope"},
        {limitExceeded, "limit_exceeded"},
        {serverError, "server_error"},
        {temporarilyUnavailable, "temporarily_unavailable"},
        {unauthorizedClient, "unauthorized_client"},
        {unsupportedGrantType, "unsupported_grant_type"},
        {unsupportedResponseType, "unsupported_response_type"},
        {consentRequired, "consent_required"},
        {ssoDisabled, "sso_disabled"},
    };
}

std::optional<QString> SSOErrorType::codeString() const
{
    return kind == Kind::unknown ? std::nullopt : std::optional(wireName(kind));
}

SSOErrorType SSOErrorType::fromJson(JsonReader& reader)
{
    SSOErrorType type{.kind = fromWireName<Kind>(reader.required<QString>("error")).value_or(Kind::unknown)};
    if (type.kind == Kind::accessDenied) {
        const QString number = reader.optional<QString>("supportPhoneNumber").value_or(QString());
        type.supportPhoneNumber = number.isEmpty() ? std::nullopt : std::optional(number);
    } else if (type.kind == Kind::invalidGrant) {
        type.attemptsLeft = reader.optional<std::int64_t>("attempts_left");
    }
    return type;
}

} // namespace parvelo
