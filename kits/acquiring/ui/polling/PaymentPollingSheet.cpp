#include "kits/acquiring/ui/polling/PaymentPollingSheet.h"

#include "kits/acquiring/ui/polling/PaymentPollingViewController.h"
#include "kits/acquiring/ui/presentation/pullable/PullableContainerViewController.h"
#include "platform/core/Callback.h"

#include <utility>

namespace parvelo::acquiring {

void presentPaymentPollingSheet(ui::ViewController& presenter, std::shared_ptr<PaymentPollingContent> content,
                                std::shared_ptr<KorvoUIPaymentService> paymentService,
                                const AcquiringViewConfiguration& configuration,
                                Completion<PaymentStatusResponse> completion)
{
    // The polling screen owns its content and is the only caller, so the content is there.
    const auto closeAndReport = [&screen = *content, completion](const Result<PaymentStatusResponse>& result) {
        screen.dismissFromPresenter(true, [completion, result] { callIfSet(completion, result); });
    };
    auto polling = std::make_shared<PaymentPollingViewController>(std::move(content), std::move(paymentService),
                                                                  configuration, closeAndReport);
    presenter.present(std::make_shared<PullableContainerViewController>(std::move(polling)), true);
}

} // namespace parvelo::acquiring
