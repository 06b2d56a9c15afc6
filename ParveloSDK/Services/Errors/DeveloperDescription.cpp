/*
 * Puts an error into one line of text: what failed, the reason, and for a failed request the
 * server with the settings that name it. A product error is described by its chain and the root of
 * it, a foreign error by its domain, code and description. Both ways end in the same step, which
 * adds the server.
 */
#include "ParveloSDK/Services/Errors/DeveloperDescription.h"

#include "ParveloSDK/Model/Settings/SettingsAddresses.h"
#include "ParveloSDK/Services/Errors/ParveloChainableError.h"
#include "platform/core/TransportError.h"

#include <QStringList>
#include <QUrl>

#include <optional>

namespace parvelo {

namespace {

/// The address of the first request's failure at or below `error`, if any.
std::optional<QUrl> failedAddress(const Error& error)
{
    // Goes down from the error itself through its underlying errors. A transport error with an
    // empty address is passed over, and the search goes on below it.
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
    // Host and port come first, then the settings' members in quotes. If no member names the
    // address, the host and port stand alone, as in " (orders.example:443)".
    QStringList names{hostAndPort(*address)};
    for (const QString& member : membersNaming(settings, *address)) {
        names.append('"' + member + '"');
    }
    return description + " (" + names.join(", ") + ')';
}

} // namespace

QString describeForDeveloper(const ParveloChainableError& error, const ParveloSettings& settings)
{
    const Error root = error.rootError();
    std::optional<QString> reason = error.chainedFailureReason();
    // A kit's error that gives no reason has its words in its description, as the acquirer's outcomes do.
    if ((!reason || reason->isEmpty()) && !root.is<ParveloChainableError>()) {
        reason = root.info().localizedDescription;
    }
    // An empty reason counts as none, so the text does not end in a bare colon.
    const QString description =
        reason && !reason->isEmpty() ? error.chainDescription() + ": " + *reason : error.chainDescription();
    return withServer(description, root, settings);
}

QString describeForDeveloper(const Error& error, const ParveloSettings& settings)
{
    // A product error that arrives as a plain Error goes to the other overload, so it reads the
    // same whichever way it was passed.
    if (const auto* chain = error.as<ParveloChainableError>()) {
        return describeForDeveloper(*chain, settings);
    }
    // Domain "Net", code 7, description "Timed out" and reason "No route" give "Net(7): Timed out:
    // No route", with the server after it if one is found.
    const QString description =
        error.domain() + '(' + QString::number(error.code()) + "): " + error.localizedDescription();
    return withServer(error.reason() ? description + ": " + *error.reason() : description, error, settings);
}

} // namespace parvelo
