#pragma once

#include "kits/pinning/list/Configuration.h"
#include "kits/pinning/list/HostsAndPinsCheck.h"
#include "platform/core/Result.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"

#include <QString>
#include <QUrl>

#include <optional>

namespace parvelo::pinning {

/// Tells the pins service who is asking.
struct AppParameters {
    QString version;
    QString origin;
    std::optional<QString> name{};
};

enum class HTTPPublicKeyPinningServiceError {
    emptyPinsConfig,
    emptyPinsResponse,
    unsuccessfulStatus,
    unfitPinsConfig,
    /// A redirect led the request away from the pins service's host.
    answerFromAnotherHost,
};

[[nodiscard]] ErrorInfo errorInfo(HTTPPublicKeyPinningServiceError error);

[[nodiscard]] net::HttpRequest makePinsRequest(const QUrl& hostAndPinsUrl, const AppParameters& parameters);

/// Succeeds only for an answer that may replace the stored list: one that `problemOf` allows. A failure's description
/// says what is wrong with it.
[[nodiscard]] Result<Configuration> readPinsResponse(const net::HttpResponse& response, const HostsAndPinsRules& rules);

} // namespace parvelo::pinning
