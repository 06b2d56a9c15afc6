/*
 * Keeps the server's address, the language and the page timeout together and makes each helper
 * from copies of them, so a helper stays usable after the facade is gone.
 */
#include "kits/acquiring/api/threeds/ThreeDSFacade.h"

namespace parvelo::acquiring {

ThreeDSFacade::ThreeDSFacade(const QUrl& baseURL, std::optional<AcquiringSdkLanguage> language,
                             std::chrono::milliseconds pageTimeout)
    : m_urlBuilder(baseURL)
    , m_language(language)
    , m_pageTimeout(pageTimeout)
{
}

ThreeDSURLRequestBuilder ThreeDSFacade::requestBuilder() const
{
    return ThreeDSURLRequestBuilder(m_urlBuilder, m_pageTimeout);
}

ThreeDSWebViewHandler ThreeDSFacade::buildHandler() const
{
    return ThreeDSWebViewHandler(m_urlBuilder);
}

ThreeDSDeviceInfoProvider ThreeDSFacade::buildDeviceInfoProvider() const
{
    return {m_language, m_urlBuilder};
}

} // namespace parvelo::acquiring
