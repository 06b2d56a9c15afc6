/*
 * Shows that no bank application was found and hands the stored payment response to the completion
 * handler. Two paths lead to report: close, once its dismissal is over, and the watcher set in
 * viewWillAppear, which covers the screen being dismissed in another way. Both may run for one
 * closing, and callOnce keeps the handler from being called twice.
 */
#include "kits/acquiring/ui/sbp/no-banks/SBPNoAvailableBanksViewController.h"

#include "kits/acquiring/ui/bundle/KorvoUILocalizable.h"
#include "kits/acquiring/ui/images/ImageAsset.h"
#include "kits/acquiring/ui/presentation/AfterDismissal.h"
#include "platform/core/Callback.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Url.h"
#include "platform/ui/application/UrlOpener.h"
#include "platform/ui/navigation/BarButtonItem.h"

#include <utility>

namespace parvelo::acquiring {

namespace {

constexpr char participantsPath[] = "participants/";

} // namespace

SBPNoAvailableBanksViewController::SBPNoAvailableBanksViewController(
    SBPNoAvailableBanksView::Style style, QUrl sbpOperatorURL, PaymentStatusResponse paymentStatusResponse,
    parvelo::Completion<PaymentStatusResponse> completionHandler)
    : m_style(std::move(style))
    , m_sbpOperatorURL(std::move(sbpOperatorURL))
    , m_paymentStatusResponse(std::move(paymentStatusResponse))
    , m_completionHandler(std::move(completionHandler))
{
}

void SBPNoAvailableBanksViewController::close()
{
    // Holding self keeps the controller alive until the dismissal ends, when the presenter may
    // already have let go of it. This requires the controller to be owned by a shared_ptr.
    dismissFromPresenter(true, [this, self = shared_from_this()] { report(); });
}

void SBPNoAvailableBanksViewController::openInformation()
{
    // The screen stays open, so nothing is reported here.
    ui::UrlOpener::current()->open(appendingPathComponent(m_sbpOperatorURL, participantsPath));
}

void SBPNoAvailableBanksViewController::loadView()
{
    setView(new SBPNoAvailableBanksView(m_style));
}

void SBPNoAvailableBanksViewController::viewDidLoad()
{
    SBPNoAvailableBanksView* content = customView();
    content->imageView()->setImage(asset::emptyBanks.image());
    content->titleLabel()->setText(KorvoUILocalizable::sbpEmptyBanksTitle());
    content->descriptionLabel()->setText(KorvoUILocalizable::sbpEmptyBanksDescription());
    content->confirmButton()->setTitle(KorvoUILocalizable::sbpEmptyBanksConfirmationButtonTitle());
    content->informationButton()->setTitle(KorvoUILocalizable::sbpEmptyBanksInformationButtonTitle());

    // The view keeps this closure and the controller keeps the view, so a shared pointer in it
    // would form a cycle that is never freed. The weak one avoids that.
    const auto closeScreen = ifAlive(weak_from_this(), [this] { close(); });
    content->confirmButton()->onTap = closeScreen;
    content->informationButton()->onTap = ifAlive(weak_from_this(), [this] { openInformation(); });
    navigationItem().setRightBarButtonItem(ui::BarButtonItem::close(closeScreen));
}

void SBPNoAvailableBanksViewController::viewWillAppear(bool /*animated*/)
{
    // Set again on each appearance, replacing the subscription from the one before.
    m_dismissal = afterDismissal(*this, [this] { report(); });
}

void SBPNoAvailableBanksViewController::report()
{
    callOnce(m_completionHandler, m_paymentStatusResponse);
}

} // namespace parvelo::acquiring
