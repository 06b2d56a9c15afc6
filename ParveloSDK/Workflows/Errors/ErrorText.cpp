#include "ParveloSDK/Workflows/Errors/ErrorText.h"

#include "ParveloSDK/Container/CommonDIContext.h"
#include "ParveloSDK/Model/Settings/SettingsAddresses.h"
#include "ParveloSDK/Services/Errors/ParveloChainableError.h"
#include "ParveloSDK/Telemetry/ShownErrorCode.h"
#include "ParveloSDK/Theme/L10n.h"

#include "platform/core/TransportError.h"

namespace parvelo {

namespace {

/// The address of the first request's failure at or below `error`, if any.
std::optional<QUrl> failedAddress(const Error& error)
{
    for (const Error* link = &error; link; link = link->underlying() ? &*link->underlying() : nullptr) {
        if (const auto* transport = link->as<TransportError>(); transport && !transport->url.isEmpty()) {
            return transport->url;
        }
    }
    return std::nullopt;
}

QString withServer(const QString& description, const Error& root, const ParveloSettings& settings)
{
    const auto address = failedAddress(root);
    if (!address) {
        return description;
    }
    QStringList names{hostAndPort(*address)};
    for (const QString& member : membersNaming(settings, *address)) {
        names.append('"' + member + '"');
    }
    return description + " (" + names.join(", ") + ')';
}

} // namespace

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

QString describeForDeveloper(const ParveloChainableError& error, const ParveloSettings& settings)
{
    const Error root = error.rootError();
    std::optional<QString> reason = error.chainedFailureReason();
    // A kit's error that gives no reason has its words in its description, as the acquirer's outcomes do.
    if ((!reason || reason->isEmpty()) && !root.is<ParveloChainableError>()) {
        reason = root.info().localizedDescription;
    }
    const QString description =
        reason && !reason->isEmpty() ? error.chainDescription() + ": " + *reason : error.chainDescription();
    return withServer(description, root, settings);
}

QString describeForDeveloper(const Error& error, const ParveloSettings& settings)
{
    if (const auto* chain = error.as<ParveloChainableError>()) {
        return describeForDeveloper(*chain, settings);
    }
    const QString description =
        error.domain() + '(' + QString::number(error.code()) + "): " + error.localizedDescription();
    return withServer(error.reason() ? description + ": " + *error.reason() : description, error, settings);
}

void noteShownError(CommonDIContext& di, const std::optional<Error>& error, const QString& otherwise)
{
    di.shownErrorCode()->note(shownCodeOf(error), error ? describeForDeveloper(*error, di.settings()) : otherwise);
}

} // namespace parvelo
