/*
 * Loads the contract in a pinned web view beneath a cover, and lifts the cover when the page is
 * ready. The first appearance asks the presenter for the contract, the presenter answers with
 * `load`, and the web view's callbacks then lead to `revealPage` or back to the presenter as a
 * failure. `m_initialLoadPending` ties these together: whichever outcome comes first clears it,
 * and the delayed spinner and later navigations look at it before they touch the cover.
 */
#include "ParveloSDK/Workflows/Contract/ParveloContractViewController.h"

#include "ParveloSDK/Theme/Controls/ParveloSpinner.h"
#include "ParveloSDK/Theme/Controls/ScreenChrome.h"
#include "ParveloSDK/Theme/L10n.h"
#include "ParveloSDK/Theme/ProductPalette.h"
#include "ParveloSDK/Workflows/Web/PinnedWebView.h"
#include "kits/design/layout/Pinning.h"
#include "platform/core/Callback.h"
#include "platform/core/Error.h"
#include "platform/core/Lifetime.h"
#include "platform/core/TransportError.h"
#include "platform/core/dispatch/DispatchQueue.h"
#include "platform/ui/animation/Animation.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/drawing/Font.h"

#include <QVBoxLayout>
#include <chrono>
#include <utility>

namespace parvelo {

namespace {

constexpr std::chrono::seconds loadTimeout{60};
constexpr Seconds spinnerDelay{1};
constexpr Seconds fadeDuration{0.25};
constexpr int messageFontSize = 17;
constexpr int messageMargin = 32;

} // namespace

ParveloContractViewController::ParveloContractViewController(
    std::shared_ptr<IParveloContractPresenter> presenter,
    std::shared_ptr<pinning::IHTTPPublicKeyPinningService> hpkpService)
    : m_presenter(std::move(presenter))
    , m_hpkpService(std::move(hpkpService))
{
}

void ParveloContractViewController::load(const QUrl& url)
{
    m_webView->load({.url = url, .timeout = loadTimeout});
    // The check runs once, a second after the load starts. A page that finishes in 0.4 s has
    // cleared the pending flag by then and never shows a spinner; one that takes 3 s shows it from
    // the first second.
    DispatchQueue::main().asyncAfter(spinnerDelay, ifAlive(weak_from_this(), [this] { showSpinnerIfPending(); }));
}

void ParveloContractViewController::viewDidLoad()
{
    applyScreenChrome(*this, [this] { callIfSet(onClose); });
    // The web view goes in before the cover, since a later child is stacked above its earlier
    // siblings.
    addWebView();
    addCover();
}

void ParveloContractViewController::viewDidAppear(bool /*animated*/)
{
    // The exchange lets only the first appearance load, so coming back to this screen does not
    // start the contract again.
    if (std::exchange(m_initialLoadDidntHappen, false)) {
        m_presenter->loadContract();
    }
}

void ParveloContractViewController::addWebView()
{
    m_webView = addPinnedWebView(*view(), m_hpkpService);
    m_webView->onFinished = ifAlive(weak_from_this(), [this] { revealPage(); });
    m_webView->onStopped = ifAlive(weak_from_this(), [this] { navigationDidStop(); });
    m_webView->onFailed = ifAlive(weak_from_this(), [this](const Error& error) { navigationDidFail(error); });
}

void ParveloContractViewController::addCover()
{
    m_spinnerContainer = new ui::View(view());
    m_spinnerContainer->setObjectName("contractCover");
    m_spinnerContainer->setBackgroundColor(ProductPalette::background);
    design::followSuperviewSize(*m_spinnerContainer);

    m_spinner = new ParveloSpinner;
    // Starts transparent, because `showSpinnerIfPending` fades it in.
    m_spinner->setAlpha(0);
    m_cannotBeShown = new ui::Label;
    m_cannotBeShown->setObjectName("contractCannotBeShown");
    m_cannotBeShown->setNumberOfLines(0);
    m_cannotBeShown->setTextAlignment(ui::TextAlignment::center);
    m_cannotBeShown->setFont(ui::systemFont(messageFontSize));
    m_cannotBeShown->setTextColor(ProductPalette::primaryText);
    m_cannotBeShown->setText(L10n::contractCannotBeShown());
    m_cannotBeShown->hide();
    auto* layout = new QVBoxLayout(m_spinnerContainer);
    layout->setContentsMargins(messageMargin, 0, messageMargin, 0);
    // The spinner and the label were made without a parent; adding them to the layout makes them
    // children of the cover, which then owns them.
    layout->addWidget(m_spinner, 0, Qt::AlignCenter);
    layout->addWidget(m_cannotBeShown);
}

/// The cover stays, with the message in place of the spinner; the screen's close leads back as before.
void ParveloContractViewController::showCannotBeShown()
{
    // Cleared so that neither the delayed spinner check nor the `revealPage` that follows a
    // failure can undo the message.
    m_initialLoadPending = false;
    m_spinner->stopAnimating();
    m_spinner->hide();
    // An earlier page may already have faded the cover out, so it is made opaque again.
    m_spinnerContainer->setAlpha(1);
    m_cannotBeShown->show();
}

void ParveloContractViewController::showSpinnerIfPending()
{
    if (m_initialLoadPending) {
        ui::animateAlpha(m_spinner, 1, {fadeDuration});
        m_spinner->startAnimating();
    }
}

void ParveloContractViewController::revealPage()
{
    // Only the first finished page lifts the cover; pages reached from links finish with the flag
    // already cleared and change nothing.
    if (std::exchange(m_initialLoadPending, false)) {
        m_spinner->stopAnimating();
        ui::animateAlpha(m_spinnerContainer, 0, {fadeDuration});
    }
}

/// A link in the contract may lead nowhere; the contract's own address may not.
void ParveloContractViewController::navigationDidStop()
{
    if (m_initialLoadPending) {
        // The `unknown` code is not the one the presenter answers with a message, so a stopped
        // first load closes the contract with an error.
        navigationDidFail(TransportError{TransportErrorCode::unknown, "The contract's load stopped"});
    }
}

void ParveloContractViewController::navigationDidFail(const Error& error)
{
    // The presenter has to come first. For a document that cannot be shown it calls
    // `showCannotBeShown`, which clears the pending flag, and `revealPage` then leaves the cover
    // and its message in place. In the opposite order the cover would start to fade just as the
    // message appeared.
    m_presenter->contractLoadingFailed(error);
    revealPage();
}

} // namespace parvelo
