#pragma once

#include "kits/acquiring/api/threeds/Confirmation3DSData.h"
#include "kits/acquiring/api/threeds/Confirmation3DSDataACS.h"
#include "kits/acquiring/api/threeds/ThreeDSURLBuilder.h"
#include "platform/core/Error.h"
#include "platform/core/Result.h"
#include "platform/net/HttpRequest.h"

#include <QString>
#include <chrono>

namespace parvelo::acquiring {

/// Starts the 3-D Secure method, the issuer's hidden look at the browser.
struct Checking3DSURLData {
    QString tdsServerTransID;
    QString threeDSMethodURL;
    /// Has no effect: the method always reports to `ThreeDSPath::methodNotification`.
    QString notificationURL{};
};

/// Makes the form posts that open the issuer's pages in a web view.
class ThreeDSURLRequestBuilder {
public:
    /// The issuer's address is not an absolute http(s) URL with a host.
    struct Error {
        QString url;

        [[nodiscard]] static Error incorrectUrl(const QString& url) { return {url}; }

        [[nodiscard]] ErrorInfo errorInfo() const;

        bool operator==(const Error&) const = default;
    };

    /// Each page that a request opens, with whatever it redirects to, must have loaded within `pageTimeout`.
    ThreeDSURLRequestBuilder(ThreeDSURLBuilder urlBuilder, std::chrono::milliseconds pageTimeout);

    [[nodiscard]] Result<net::HttpRequest> buildConfirmation3DSRequestACS(const Confirmation3DSDataACS& data,
                                                                          const QString& messageVersion) const;
    [[nodiscard]] Result<net::HttpRequest> buildConfirmation3DSRequest(const Confirmation3DSData& data) const;
    [[nodiscard]] Result<net::HttpRequest> buildChecking3DSRequest(const Checking3DSURLData& data) const;

private:
    ThreeDSURLBuilder m_urlBuilder;
    std::chrono::milliseconds m_pageTimeout;
};

} // namespace parvelo::acquiring
