/*
 * Sorts a loaded address into cancel page, callback page or neither, and tells unreadable answers
 * from refusals. The `handle` template asks in that order, so a cancel address wins and an answer
 * is decoded only on a callback page.
 */
#include "kits/acquiring/api/threeds/ThreeDSWebViewHandler.h"

#include "kits/acquiring/api/errors/APIError.h"
#include "platform/core/Url.h"

#include <QString>

#include <utility>

namespace parvelo::acquiring {

namespace {

constexpr int httpsPort = 443;

/// A browser leaves the default port out of its address, though the settings may name it.
QUrl withoutDefaultPort(QUrl url)
{
    // In `QUrl` a port of -1 means none, so an address with ":443" equals the same one without it.
    if (url.port() == httpsPort) {
        url.setPort(-1);
    }
    return url;
}

} // namespace

ThreeDSWebViewHandler::ThreeDSWebViewHandler(ThreeDSURLBuilder urlBuilder)
    : m_urlBuilder(std::move(urlBuilder))
{
}

bool ThreeDSWebViewHandler::isCancelPage(const QUrl& pageUrl)
{
    return absoluteString(pageUrl).endsWith(u"cancel.do");
}

bool ThreeDSWebViewHandler::isCallbackPage(const QUrl& pageUrl) const
{
    const auto isAt = [&](const QString& path) {
        return withoutDefaultPort(pageUrl) == withoutDefaultPort(m_urlBuilder.url(path));
    };
    return isAt(ThreeDSPath::confirmationV1) || isAt(ThreeDSPath::confirmationV2);
}

bool ThreeDSWebViewHandler::isUnreadable(const Error& error)
{
    const auto* apiError = error.as<APIError>();
    return !apiError || !apiError->failureError;
}

} // namespace parvelo::acquiring
