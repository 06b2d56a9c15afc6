/*
 * Turns the configured contract address into a load on the screen, or into a failure. A bad
 * address and a load that failed in the web view both end in `contractLoadingFailed`, which alone
 * decides between a message on the screen and closing it.
 */
#include "ParveloSDK/Workflows/Contract/ParveloContractPresenter.h"

#include "ParveloSDK/Container/CommonDIContext.h"
#include "ParveloSDK/Services/Configuration/IConfigService.h"
#include "ParveloSDK/Storage/ConfigStorage.h"
#include "platform/core/Callback.h"
#include "platform/core/Error.h"
#include "platform/core/TransportError.h"
#include "platform/core/Url.h"

#include <utility>

namespace parvelo {

ParveloContractPresenter::ParveloContractPresenter(Navigation navigation, std::shared_ptr<CommonDIContext> di)
    : m_navigation(std::move(navigation))
    , m_di(std::move(di))
{
}

void ParveloContractPresenter::loadContract()
{
    const auto config = m_di->configStorage()->config();
    // The default serves only when there is no configuration at all; a configuration with an
    // unusable address fails instead of falling back.
    const auto url =
        parseUrl(config ? config->parveloContract : m_di->configService()->defaultConfig().parveloContract);
    if (!url || !isSecureWebUrl(*url)) {
        contractLoadingFailed(TransportError{TransportErrorCode::unsupportedURL});
    } else if (const auto view = m_view.lock()) {
        view->load(*url);
    }
}

void ParveloContractPresenter::contractLoadingFailed(const Error& error)
{
    if (error.is(TransportError{TransportErrorCode::cannotDecodeContentData})) {
        if (const auto view = m_view.lock())
            view->showCannotBeShown();
        // Without this return the contract would close over its own message.
        return;
    }
    callOnce(m_navigation.onErrorThatClosesContract);
}

} // namespace parvelo
