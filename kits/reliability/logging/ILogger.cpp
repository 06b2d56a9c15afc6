/*
 * Both helpers end in the virtual log(LogCall): logError() builds a message and metadata and goes
 * through the argument overload, which packs its parameters. That overload reads the thread before
 * the call is passed on, so it names the caller even if an implementation continues elsewhere.
 */
#include "kits/reliability/logging/ILogger.h"

#include "kits/reliability/errors/ErrorDescription.h"
#include "kits/reliability/errors/ErrorKeys.h"

#include <utility>

namespace parvelo::reliability {

void ILogger::log(QVariantList items, Log::Level level, std::optional<QString> tag, std::optional<LogMetadata> metadata,
                  LogSite site)
{
    log(LogCall{
        .items = std::move(items),
        .level = level,
        .tag = std::move(tag),
        .metadata = std::move(metadata),
        .site = std::move(site),
        .thread = Log::Thread::current(),
    });
}

void ILogger::logError(const Error& error, std::optional<QString> tag, LogSite site)
{
    LogMetadata metadata = fullUserInfo(error);
    // Inserted after the user information, so the error's own domain and code replace values under
    // the same keys.
    metadata.insert(errorDomainKey, error.domain());
    metadata.insert(errorCodeKey, error.code());
    const QString message = "received error " + error.domain() + ' ' + QString::number(error.code());
    log({message}, Log::Level::error, std::move(tag), std::move(metadata), std::move(site));
}

} // namespace parvelo::reliability
