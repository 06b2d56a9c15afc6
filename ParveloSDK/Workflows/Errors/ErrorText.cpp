#include "ParveloSDK/Workflows/Errors/ErrorText.h"

#include "ParveloSDK/Services/Errors/ParveloChainableError.h"
#include "ParveloSDK/Theme/L10n.h"

namespace parvelo {

QString errorTextWithCode(const std::optional<Error>& error)
{
    const auto* chain = error ? error->as<ParveloChainableError>() : nullptr;
    return chain ? L10n::errorText() + '\n' + L10n::commonErrorCode(chain->chainCode()) : L10n::errorText();
}

} // namespace parvelo
