#include "platform/net/transport/CurlFailure.h"

#include "platform/core/Url.h"
#include "platform/core/device/Device.h"

#include <curl/curl.h>

namespace parvelo::net {

namespace {

TransportErrorCode transportCode(CURLcode code)
{
    switch (code) {
    case CURLE_URL_MALFORMAT: return TransportErrorCode::badURL;
    case CURLE_OPERATION_TIMEDOUT: return TransportErrorCode::timedOut;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY: return TransportErrorCode::cannotFindHost;
    case CURLE_COULDNT_CONNECT:
    case CURLE_PROXY: return TransportErrorCode::cannotConnectToHost;
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_SEND_FAIL_REWIND: return TransportErrorCode::networkConnectionLost;
    // The URL's scheme has been checked, so an unsupported protocol is an answer that is not HTTP/1.
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_WEIRD_SERVER_REPLY: return TransportErrorCode::cannotParseResponse;
    case CURLE_BAD_CONTENT_ENCODING: return TransportErrorCode::cannotDecodeContentData;
    case CURLE_SSL_CONNECT_ERROR: return TransportErrorCode::secureConnectionFailed;
    case CURLE_PEER_FAILED_VERIFICATION: return TransportErrorCode::serverCertificateUntrusted;
    case CURLE_SSL_CLIENTCERT: return TransportErrorCode::clientCertificateRequired;
    default: return TransportErrorCode::unknown;
    }
}

bool isForWantOfNetwork(TransportErrorCode code, const QUrl& url)
{
    const bool unreached =
        code == TransportErrorCode::cannotFindHost || code == TransportErrorCode::cannotConnectToHost;
    return unreached && !isLoopbackHost(url.host()) && Device::current()->connectionKind() == ConnectionKind::none;
}

} // namespace

TransportError curlFailure(int curlCode, const QUrl& url)
{
    const auto failure = static_cast<CURLcode>(curlCode);
    const TransportErrorCode code = transportCode(failure);
    return {isForWantOfNetwork(code, url) ? TransportErrorCode::notConnectedToInternet : code,
            curl_easy_strerror(failure)};
}

} // namespace parvelo::net
