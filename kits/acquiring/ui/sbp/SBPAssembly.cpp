/*
 * Wires the services and screens of a bank-application payment around one shared SDK.
 * presentPayment shows the bank list in a polling sheet; when that closes, the result goes either
 * to the caller or to a no-banks screen, which takes over the completion. The closures keep their
 * own copies of what they need, since they run after presentPayment has returned.
 */
#include "kits/acquiring/ui/sbp/SBPAssembly.h"

#include "kits/acquiring/api/AcquiringSdk.h"
#include "kits/acquiring/ui/images/SizeImageProcessor.h"
#include "kits/acquiring/ui/polling/DefaultPaymentService.h"
#include "kits/acquiring/ui/polling/PaymentPollingSheet.h"
#include "kits/acquiring/ui/sbp/bank-list/SBPBankListViewController.h"
#include "kits/acquiring/ui/sbp/no-banks/SBPNoAvailableBanksViewController.h"
#include "kits/acquiring/ui/sbp/services/DefaultSBPApplicationOpener.h"
#include "kits/acquiring/ui/sbp/services/DefaultSBPBanksService.h"
#include "kits/acquiring/ui/sbp/services/DefaultSBPPaymentService.h"
#include "platform/core/Callback.h"
#include "platform/ui/navigation/NavigationController.h"
#include "platform/ui/screens/Window.h"

#include <utility>

namespace parvelo::acquiring {

SBPAssembly::SBPAssembly(std::shared_ptr<AcquiringSdk> coreSDK, KorvoUIStyle style, QUrl sbpOperatorURL)
    : m_coreSDK(std::move(coreSDK))
    , m_style(std::move(style))
    , m_sbpOperatorURL(std::move(sbpOperatorURL))
{
}

std::shared_ptr<SBPBankListViewController>
SBPAssembly::banksListViewController(const AcquiringPaymentStageConfiguration& stage) const
{
    // One opener serves both the check for installed bank applications and the opening of the
    // chosen one.
    const std::shared_ptr<ui::UrlOpener> application = ui::UrlOpener::current().get();
    SBPBankListViewController::Services services{
        .paymentService = std::make_shared<DefaultPaymentService>(m_coreSDK),
        .sbpBanksService = std::make_shared<DefaultSBPBanksService>(m_coreSDK, BundleImageProvider(ui::screenScale()),
                                                                    SBPBankAppAvailabilityChecker(application)),
        .sbpApplicationService = std::make_shared<DefaultSBPApplicationOpener>(application),
        .sbpPaymentService = std::make_shared<DefaultSBPPaymentService>(m_coreSDK),
    };
    // Logos are processed for the cell's logo size at the screen scale, so a change of
    // SBPBankCell::logoSize carries over to here.
    CellImageLoader logoLoader(std::make_shared<ImageLoader>(m_coreSDK),
                               {std::make_shared<SizeImageProcessor>(SBPBankCell::logoSize, ui::screenScale())});
    return std::make_shared<SBPBankListViewController>(
        stage, std::move(services), SBPBankListView::Style{m_style.bigButtonStyle},
        std::make_unique<SBPBankListTableManager>(std::move(logoLoader)));
}

void SBPAssembly::presentPayment(ui::ViewController& presenter, const AcquiringPaymentStageConfiguration& stage,
                                 const AcquiringViewConfiguration& configuration,
                                 Completion<PaymentStatusResponse> completion) const
{
    // Shared by the two closures below: the first notes why the list is closing, and the second
    // reads it once the sheet has closed.
    const auto hasNoBanks = std::make_shared<bool>(false);
    auto bankList = banksListViewController(stage);
    bankList->noBanksAppAvailable = [hasNoBanks](SBPBankListViewController& screen, const PaymentStatusResponse&) {
        *hasNoBanks = true;
        // The flag is set first because cancelling can lead to sheetDidClose, which reads it.
        // didCancelPayment is looked up at this moment, not when the closure is made.
        callIfSet(screen.didCancelPayment);
    };
    // Holds a copy of the assembly, so the original may be gone by then, and a weak reference to
    // the presenter, so the closure does not keep that screen alive.
    const auto sheetDidClose = [assembly = *this, weakPresenter = presenter.weak_from_this(), hasNoBanks,
                                completion = std::move(completion)](const Result<PaymentStatusResponse>& result) {
        const auto host = weakPresenter.lock();
        // The no-banks screen needs a successful result to pass on and a presenter that is still
        // in a window. Failing either, the caller gets the result directly, so the completion is
        // not lost.
        if (*hasNoBanks && result && host && host->window()) {
            assembly.presentNoBanksScreen(*host, *result, completion);
        } else {
            callIfSet(completion, result);
        }
    };
    presentPaymentPollingSheet(presenter, std::move(bankList), std::make_shared<DefaultPaymentService>(m_coreSDK),
                               configuration, sheetDidClose);
}

void SBPAssembly::presentNoBanksScreen(ui::ViewController& presenter, const PaymentStatusResponse& response,
                                       Completion<PaymentStatusResponse> completion) const
{
    // The completion moves into the screen, and nothing here calls it any more.
    auto screen = std::make_shared<SBPNoAvailableBanksViewController>(
        SBPNoAvailableBanksView::Style{m_style.bigButtonStyle}, m_sbpOperatorURL, response, std::move(completion));
    presenter.present(std::make_shared<ui::NavigationController>(std::move(screen)), true);
}

} // namespace parvelo::acquiring
