/*
 * Settles what the rejection screen shows at construction and turns later taps into callbacks.
 * Both buttons share one method, which reads the stored content to choose between opening an
 * address and closing.
 */
#include "ParveloSDK/Workflows/ScoringRejected/ScoringRejectedPresenter.h"

#include "ParveloSDK/Container/CommonDIContext.h"
#include "ParveloSDK/Storage/ConfigStorage.h"
#include "ParveloSDK/Workflows/DoubleAction/RemoteIcons.h"
#include "platform/core/Callback.h"

#include <utility>

namespace parvelo {

namespace {

std::vector<ConfigRejectionSolution> partnerSolutions(CommonDIContext& di)
{
    const auto config = di.configStorage()->config();
    // Without a config the list is empty, which leads to the default content.
    return config ? config->rejectionSolutions : std::vector<ConfigRejectionSolution>();
}

} // namespace

// The content is made from `m_di`, because `di` has been moved from by then.
ScoringRejectedPresenter::ScoringRejectedPresenter(const ScoringRejectedParams& params,
                                                   std::shared_ptr<CommonDIContext> di)
    : m_di(std::move(di))
    , m_content(makeRejectionContent(partnerSolutions(*m_di), params.rejectionInfo, *m_di->loggingService()))
{
}

std::shared_ptr<design::IImageResolver> ScoringRejectedPresenter::imageResolver() const
{
    return mainIconResolver(*m_di, SheetIcon::error);
}

void ScoringRejectedPresenter::primaryButtonTapped()
{
    perform(m_content.primaryButton);
}

void ScoringRejectedPresenter::secondaryButtonTapped()
{
    perform(m_content.secondaryButton);
}

void ScoringRejectedPresenter::perform(const std::optional<ScoringRejectedContent::Button>& button)
{
    // A button may be absent: the default content, for one, has no secondary button.
    if (!button) {
        return;
    }
    if (button->url) {
        callIfSet(onOpenURL, *button->url);
    } else {
        callIfSet(onCloseSDK);
    }
}

} // namespace parvelo
