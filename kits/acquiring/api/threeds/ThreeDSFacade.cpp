#include "kits/acquiring/api/threeds/ThreeDSFacade.h"

namespace parvelo::acquiring {

ThreeDSFacade::ThreeDSFacade(const QUrl& baseURL, std::optional<AcquiringSdkLanguage> language)
    : m_urlBuilder(baseURL)
    , m_language(language)
{
}

ThreeDSURLRequestBuilder ThreeDSFacade::requestBuilder() const
{
    return ThreeDSURLRequestBuilder(m_urlBuilder);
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
