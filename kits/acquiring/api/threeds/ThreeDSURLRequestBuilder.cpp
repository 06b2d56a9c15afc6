/*
 * Builds the three posts that open an issuer's page: a version 2 challenge, a version 1
 * confirmation and the 3-D Secure method. The challenge and the method pack a JSON message into
 * one Base64 form field, while version 1 sends ordinary form fields. All three end in `formPost`,
 * which checks the address before it adds the headers and the timeout.
 */
#include "kits/acquiring/api/threeds/ThreeDSURLRequestBuilder.h"

#include "kits/acquiring/api/environment/DeviceInfoProvider.h"
#include "kits/acquiring/api/request/APIParameterKey.h"
#include "kits/acquiring/api/request/NetworkRequest.h"
#include "kits/acquiring/api/request/ParameterEncoding.h"
#include "platform/core/Url.h"
#include "platform/core/encoding/Base64.h"
#include "platform/core/json/Json.h"
#include "platform/net/HttpHeaders.h"

#include <QByteArray>
#include <QStringList>
#include <QUrl>

#include <utility>

namespace parvelo::acquiring {

namespace {

// The issuer's messages spell this key differently from the acquiring API, whose answers use
// "TdsServerTransID" or "TdsServerTransId".
constexpr char serverTransactionKey[] = "threeDSServerTransID";
constexpr char fullScreenWindowSize[] = "05";

QString userAgent()
{
    const QStringList parts{
        DeviceInfoProvider::localizedModel(),
        DeviceInfoProvider::systemName(),
        DeviceInfoProvider::systemVersion(),
        "BrenmarAcquiringSDK",
    };
    return parts.join(u'/');
}

/// The issuers expect standard Base64 without its padding, and not percent-encoded.
QByteArray messageField(const QString& name, const Json::Object& message)
{
    // The bytes `{}` encode to "e30=" and are sent as "e30". `remove` works on the encoded text
    // alone, so the equals sign after the name stays.
    return (name + u'=' + encodeBase64(jsonBody(message)).remove(u'=')).toUtf8();
}

Result<net::HttpRequest> formPost(const QString& address, QByteArray body, std::chrono::milliseconds timeout)
{
    // The address arrives as text from outside, so it is checked before a request exists. The
    // error keeps that text as it was given, even if it did not parse.
    const auto url = parseUrl(address);
    if (!url || !isSecureWebUrl(*url)) {
        return std::unexpected(ThreeDSURLRequestBuilder::Error::incorrectUrl(address));
    }
    const net::HttpHeaders headers{
        {"Content-Type", formContentType},
        {"Accept", "text/html,application/xhtml+xml;q=0.9,*/*;q=0.8"},
        {"User-Agent", userAgent()},
    };
    return net::HttpRequest{
        .url = *url,
        .method = HTTPMethod::post().rawValue,
        .headers = headers,
        .body = std::move(body),
        .timeout = timeout,
    };
}

} // namespace

ErrorInfo ThreeDSURLRequestBuilder::Error::errorInfo() const
{
    return {.domain = "ThreeDSURLRequestBuilder.Error"};
}

ThreeDSURLRequestBuilder::ThreeDSURLRequestBuilder(ThreeDSURLBuilder urlBuilder, std::chrono::milliseconds pageTimeout)
    : m_urlBuilder(std::move(urlBuilder))
    , m_pageTimeout(pageTimeout)
{
}

Result<net::HttpRequest> ThreeDSURLRequestBuilder::buildConfirmation3DSRequestACS(const Confirmation3DSDataACS& data,
                                                                                  const QString& messageVersion) const
{
    // The version is passed in separately because `Confirmation3DSDataACS` has no field for it.
    const Json::Object message{
        {serverTransactionKey, data.tdsServerTransId},
        {APIParameterKey::acsTransID, data.acsTransId},
        {APIParameterKey::messageVersion, messageVersion},
        {"challengeWindowSize", fullScreenWindowSize},
        {APIParameterKey::messageType, "CReq"},
    };
    return formPost(data.acsUrl, messageField(APIParameterKey::creq, message), m_pageTimeout);
}

Result<net::HttpRequest> ThreeDSURLRequestBuilder::buildConfirmation3DSRequest(const Confirmation3DSData& data) const
{
    // The issuer's page returns to `termUrl`. It must stay on a path that
    // `ThreeDSWebViewHandler::isCallbackPage` accepts, or the end of the confirmation would go
    // unnoticed.
    const Json::Object fields{
        {APIParameterKey::paReq, data.pareq},
        {APIParameterKey::md, data.md},
        {APIParameterKey::termUrl, absoluteString(m_urlBuilder.url(ThreeDSPath::confirmationV1))},
    };
    return formPost(data.acsUrl, formBody(fields), m_pageTimeout);
}

Result<net::HttpRequest> ThreeDSURLRequestBuilder::buildChecking3DSRequest(const Checking3DSURLData& data) const
{
    // The method reports to a path that `isCallbackPage` does not accept, so its notification page
    // is not taken for the end of a challenge.
    const Json::Object message{
        {serverTransactionKey, data.tdsServerTransID},
        {"threeDSMethodNotificationURL", absoluteString(m_urlBuilder.url(ThreeDSPath::methodNotification))},
    };
    return formPost(data.threeDSMethodURL, messageField("threeDSMethodData", message), m_pageTimeout);
}

} // namespace parvelo::acquiring
