/*
 * Stands between an error's raw log data and the logger: the public methods fetch the text and
 * parameters from the private overrides and hand out the redacted form.
 */
#include "ParveloSDK/Services/Errors/IBrenmarLoggerFriendlyError.h"

#include "platform/core/json/Redaction.h"

namespace parvelo {

std::optional<QString> IBrenmarLoggerFriendlyError::logMessage() const
{
    const auto message = unredactedLogMessage();
    return message ? std::optional(redactedText(*message)) : std::nullopt;
}

Json::Object IBrenmarLoggerFriendlyError::logParameters() const
{
    return redactedObject(unredactedLogParameters());
}

Json::Object IBrenmarLoggerFriendlyError::logMetadata() const
{
    // The two chain entries are added after the redaction and do not pass through it.
    return logParameters().set("chainDescription", chainDescription()).set("chainDescriptionShort", chainCode());
}

const IBrenmarLoggerFriendlyError* firstLoggerFriendlyError(const ParveloChainableError& error)
{
    return error.firstError<IBrenmarLoggerFriendlyError>();
}

} // namespace parvelo
