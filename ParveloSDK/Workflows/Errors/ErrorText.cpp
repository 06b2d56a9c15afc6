/*
 * Derives from one optional error both what the customer reads and what the developer reads, with
 * the code taken by shownCodeOf() in either case.
 */
#include "ParveloSDK/Workflows/Errors/ErrorText.h"

#include "ParveloSDK/Container/CommonDIContext.h"
#include "ParveloSDK/Services/Errors/ParveloChainableError.h"
#include "ParveloSDK/Telemetry/ShownErrorCode.h"
#include "ParveloSDK/Theme/L10n.h"

namespace parvelo {

std::optional<QString> shownCodeOf(const std::optional<Error>& error)
{
    // No error and an error of another type both end as null here, and so give no code.
    const auto* chain = error ? error->as<ParveloChainableError>() : nullptr;
    return chain ? std::optional(chain->chainCode()) : std::nullopt;
}

QString errorTextWithCode(const std::optional<Error>& error)
{
    const auto code = shownCodeOf(error);
    return code ? L10n::errorText() + '\n' + L10n::commonErrorCode(*code) : L10n::errorText();
}

void noteShownError(CommonDIContext& di, const std::optional<Error>& error, const QString& otherwise)
{
    // An error without a code is still described; `otherwise` serves only when there is no error
    // at all.
    di.shownErrorCode()->note(shownCodeOf(error), error ? describeForDeveloper(*error, di.settings()) : otherwise);
}

} // namespace parvelo
