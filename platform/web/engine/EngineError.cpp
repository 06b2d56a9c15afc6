/*
 * Turns an engine error number into a transport error in two steps: certificate errors are
 * recognised by their range, other known numbers one by one in a switch. A number that neither
 * step knows becomes the unknown code, and the message keeps the number in every case.
 */
#include "platform/web/engine/EngineError.h"

#include "platform/core/TransportError.h"

namespace parvelo::web {
namespace {

enum class EngineCode {
    timedOut = -7,
    networkChanged = -21,
    connectionClosed = -100,
    connectionReset = -101,
    connectionRefused = -102,
    connectionAborted = -103,
    connectionFailed = -104,
    nameNotResolved = -105,
    internetDisconnected = -106,
    sslProtocolError = -107,
    addressUnreachable = -109,
    sslVersionOrCipherMismatch = -113,
    connectionTimedOut = -118,
    nameResolutionFailed = -137,
    tooManyRedirects = -310,
    unsafeRedirect = -311,
    emptyResponse = -324,
    contentLengthMismatch = -354,
    incompleteChunkedEncoding = -355,
};

constexpr int firstCertificateCode = -200;
constexpr int lastCertificateCode = -299;

TransportErrorCode transportCode(int code)
{
    // The numbers are negative, so the first bound is the higher one: -202 passes both tests,
    // while -310 fails the second and goes on to the switch.
    if (code <= firstCertificateCode && code >= lastCertificateCode)
        return TransportErrorCode::serverCertificateUntrusted;

    using enum EngineCode;
    // The enum's underlying type is int, so a number without an enumerator converts too, matches
    // no case and reaches the return below.
    switch (EngineCode{code}) {
    case timedOut:
    case connectionTimedOut: return TransportErrorCode::timedOut;
    case nameNotResolved:
    case nameResolutionFailed: return TransportErrorCode::cannotFindHost;
    case connectionRefused:
    case connectionFailed:
    case addressUnreachable: return TransportErrorCode::cannotConnectToHost;
    case networkChanged:
    case connectionClosed:
    case connectionReset:
    case connectionAborted:
    case emptyResponse:
    case contentLengthMismatch:
    case incompleteChunkedEncoding: return TransportErrorCode::networkConnectionLost;
    case internetDisconnected: return TransportErrorCode::notConnectedToInternet;
    case sslProtocolError:
    case sslVersionOrCipherMismatch: return TransportErrorCode::secureConnectionFailed;
    case tooManyRedirects: return TransportErrorCode::httpTooManyRedirects;
    case unsafeRedirect: return TransportErrorCode::unsupportedURL;
    }
    return TransportErrorCode::unknown;
}

} // namespace

Error transportError(int engineCode)
{
    // For example, -105 gives cannotFindHost with the text "Web engine error -105".
    return TransportError{transportCode(engineCode), QString("Web engine error %1").arg(engineCode)};
}

} // namespace parvelo::web
