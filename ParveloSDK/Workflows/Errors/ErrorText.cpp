#include "ParveloSDK/Workflows/Errors/ErrorText.h"

#include "ParveloSDK/Container/CommonDIContext.h"
#include "ParveloSDK/Services/Errors/ParveloChainableError.h"
#include "ParveloSDK/Telemetry/ShownErrorCode.h"
#include "ParveloSDK/Theme/L10n.h"

namespace parvelo {

QString errorTextWithCode(const std::optional<Error>& error)
{
    const auto* chain = error ? error->as<ParveloChainableError>() : nullptr;
    return chain ? L10n::errorText() + '\n' + L10n::commonErrorCode(chain->chainCode()) : L10n::errorText();
}

void noteShownError(CommonDIContext& di, const std::optional<Error>& error)
{
    if (const auto* chain = error ? error->as<ParveloChainableError>() : nullptr) {
        di.shownErrorCode()->note(chain->chainCode());
    }
}

} // namespace parvelo
