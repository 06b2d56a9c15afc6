#include "platform/core/TransportError.h"

namespace parvelo {

namespace {

QString describe(TransportErrorCode code)
{
    using enum TransportErrorCode;
    switch (code) {
    case cancelled:
    case userCancelledAuthentication: return QStringLiteral("Запрос отменён.");
    case badURL:
    case unsupportedURL: return QStringLiteral("Адрес не поддерживается.");
    case timedOut: return QStringLiteral("Время ожидания ответа истекло.");
    case cannotFindHost:
    case dnsLookupFailed: return QStringLiteral("Сервер не найден.");
    case cannotConnectToHost: return QStringLiteral("Не удалось подключиться к серверу.");
    case networkConnectionLost: return QStringLiteral("Соединение прервано.");
    case notConnectedToInternet: return QStringLiteral("Нет подключения к интернету.");
    case httpTooManyRedirects: return QStringLiteral("Слишком много перенаправлений.");
    case badServerResponse:
    case cannotDecodeRawData:
    case cannotDecodeContentData:
    case cannotParseResponse: return QStringLiteral("Не удалось прочитать ответ сервера.");
    case appTransportSecurityRequiresSecureConnection:
    case secureConnectionFailed: return QStringLiteral("Не удалось установить защищённое соединение.");
    case serverCertificateHasBadDate:
    case serverCertificateUntrusted:
    case serverCertificateHasUnknownRoot:
    case serverCertificateNotYetValid: return QStringLiteral("Сертификат сервера недействителен.");
    default: return QStringLiteral("Не удалось выполнить запрос.");
    }
}

} // namespace

ErrorInfo TransportError::errorInfo() const
{
    return {
        .domain = transportErrorDomain,
        .code = std::to_underlying(code),
        .localizedDescription = describe(code),
        .reason = detail.isEmpty() ? std::nullopt : std::optional(detail),
    };
}

} // namespace parvelo
