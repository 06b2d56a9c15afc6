#include "ParveloSDK/Services/SSO/SSOError.h"

namespace parvelo {

ErrorInfo SSOError::errorInfo() const
{
    return {.domain = "ParveloSDK.SSOError", .code = 1, .localizedDescription = message.value_or(QString())};
}

SSOError SSOError::fromJson(JsonReader& reader)
{
    SSOError error{.type = reader.value<SSOErrorType>()};
    if (reader.contains("error_message")) {
        error.message = reader.required<QString>("error_message");
    } else {
        error.message = reader.optional<QString>("error_description");
    }
    error.needNewAuth = reader.optional<bool>("need_new_auth");
    return error;
}

} // namespace parvelo
