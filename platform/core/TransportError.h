#pragma once

#include "platform/core/Error.h"

#include <QUrl>

namespace parvelo {

inline constexpr char transportErrorDomain[] = "NSURLErrorDomain";

/// Why a request got no answer. The numbers are reported to the servers, which rely on them.
enum class TransportErrorCode {
    unknown = -1,
    cancelled = -999,
    badURL = -1000,
    timedOut = -1001,
    unsupportedURL = -1002,
    cannotFindHost = -1003,
    cannotConnectToHost = -1004,
    networkConnectionLost = -1005,
    dnsLookupFailed = -1006,
    httpTooManyRedirects = -1007,
    resourceUnavailable = -1008,
    notConnectedToInternet = -1009,
    badServerResponse = -1011,
    userCancelledAuthentication = -1012,
    zeroByteResource = -1014,
    cannotDecodeRawData = -1015,
    cannotDecodeContentData = -1016,
    cannotParseResponse = -1017,
    internationalRoamingOff = -1018,
    callIsActive = -1019,
    dataNotAllowed = -1020,
    appTransportSecurityRequiresSecureConnection = -1022,
    dataLengthExceedsMaximum = -1103,
    secureConnectionFailed = -1200,
    serverCertificateHasBadDate = -1201,
    serverCertificateUntrusted = -1202,
    serverCertificateHasUnknownRoot = -1203,
    serverCertificateNotYetValid = -1204,
    clientCertificateRejected = -1205,
    clientCertificateRequired = -1206,
};

/// A failure below HTTP. Test for one with `error.is(TransportError{TransportErrorCode::timedOut})`.
struct TransportError {
    TransportErrorCode code = TransportErrorCode::unknown;
    /// The transport's own words, for logs; becomes the error's reason.
    QString detail{};
    /// Where the request went when it failed, without user, query or fragment; empty if it never went anywhere.
    QUrl url{};

    [[nodiscard]] ErrorInfo errorInfo() const;

    [[nodiscard]] bool operator==(const TransportError& other) const { return code == other.code; }
};

} // namespace parvelo
