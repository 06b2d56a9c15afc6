#include "ParveloSDK/Workflows/Errors/ErrorText.h"

#include "ParveloSDK/Container/CommonDIContext.h"
#include "ParveloSDK/Services/Errors/ParveloChainableError.h"
#include "ParveloSDK/Telemetry/ShownErrorCode.h"
#include "ParveloSDK/Theme/L10n.h"

namespace parvelo {

std::optional<QString> shownCodeOf(const std::optional<Error>& error)
{
    const auto* chain = error ? error->as<ParveloChainableError>() : nullptr;
    return chain ? std::optional(chain->chainCode()) : std::nullopt;
}

QString errorTextWithCode(const std::optional<Error>& error)
{
    const auto code = shownCodeOf(error);
    return code ? L10n::errorText() + '\n' + L10n::commonErrorCode(*code) : L10n::errorText();
}

QString describeForDeveloper(const ParveloChainableError& error)
{
    const auto reason = error.chainedFailureReason();
    return reason && !reason->isEmpty() ? error.chainDescription() + ": " + *reason : error.chainDescription();
}

QString describeForDeveloper(const Error& error)
{
    if (const auto* chain = error.as<ParveloChainableError>()) {
        return describeForDeveloper(*chain);
    }
    const QString description =
        error.domain() + '(' + QString::number(error.code()) + "): " + error.localizedDescription();
    return error.reason() ? description + ": " + *error.reason() : description;
}

void noteShownError(CommonDIContext& di, const std::optional<Error>& error, const QString& otherwise)
{
    di.shownErrorCode()->note(shownCodeOf(error), error ? describeForDeveloper(*error) : otherwise);
}

} // namespace parvelo
