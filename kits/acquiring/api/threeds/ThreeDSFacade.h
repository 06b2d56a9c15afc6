#pragma once

#include "kits/acquiring/api/configuration/AcquiringSdkLanguage.h"
#include "kits/acquiring/api/threeds/ThreeDSDeviceInfoProvider.h"
#include "kits/acquiring/api/threeds/ThreeDSURLBuilder.h"
#include "kits/acquiring/api/threeds/ThreeDSURLRequestBuilder.h"
#include "kits/acquiring/api/threeds/ThreeDSWebViewHandler.h"

#include <QUrl>

#include <chrono>

#include <optional>

namespace parvelo::acquiring {

/// Everything that the browser steps of 3-D Secure need to know about one acquiring server. Cheap to copy.
class ThreeDSFacade {
public:
    /// Each issuer's page, with its redirects, must have loaded within `pageTimeout`.
    ThreeDSFacade(const QUrl& baseURL, std::optional<AcquiringSdkLanguage> language,
                  std::chrono::milliseconds pageTimeout);

    [[nodiscard]] const ThreeDSURLBuilder& urlBuilder() const { return m_urlBuilder; }
    [[nodiscard]] ThreeDSURLRequestBuilder requestBuilder() const;
    [[nodiscard]] ThreeDSWebViewHandler buildHandler() const;
    [[nodiscard]] ThreeDSDeviceInfoProvider buildDeviceInfoProvider() const;

private:
    ThreeDSURLBuilder m_urlBuilder;
    std::optional<AcquiringSdkLanguage> m_language;
    std::chrono::milliseconds m_pageTimeout;
};

} // namespace parvelo::acquiring
