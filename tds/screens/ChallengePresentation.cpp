#include "tds/screens/ChallengePresentation.h"

#include "platform/core/dispatch/DispatchQueue.h"
#include "platform/ui/application/OrientationSource.h"
#include "platform/ui/drawing/Appearance.h"
#include "platform/ui/screens/Window.h"
#include "tds/errors/SdkError.h"
#include "tds/progress/ProgressView.h"
#include "tds/screens/TopViewController.h"
#include "tds/screens/html/ChallengeWebViewController.h"
#include "tds/screens/native/ChallengeSelectNativeViewController.h"
#include "tds/screens/native/ChallengeTextNativeViewController.h"

#include <utility>

namespace parvelo::tds {

namespace {

constexpr double hostVeilAlpha = 0.8;

Result<void> updateHtmlChallenge(const CRes& cRes, ui::ViewController* top)
{
    const auto pages = ChallengePages::decode(cRes);
    if (!pages || pages->pageString.isEmpty()) {
        return invalidAcsResponse("Can not get HTML from CRes.");
    }
    auto* screen = dynamic_cast<ChallengeWebViewController*>(top);
    if (!screen) {
        return invalidInput("Can not get top challenge HTML view controller.");
    }
    screen->setPages(*pages);
    return {};
}

/// What the cardholder has typed or ticked goes with them to the other form of the same screen.
void carryInputOver(const ui::ViewController* from, ui::ViewController* to)
{
    const auto* codeSource = dynamic_cast<const ChallengeTextNativeViewController*>(from);
    auto* codeTarget = dynamic_cast<ChallengeTextNativeViewController*>(to);
    if (codeSource && codeTarget) {
        codeTarget->setCode(codeSource->code());
    }
    const auto* choiceSource = dynamic_cast<const ChallengeSelectNativeViewController*>(from);
    auto* choiceTarget = dynamic_cast<ChallengeSelectNativeViewController*>(to);
    if (choiceSource && choiceTarget) {
        choiceTarget->setCheckedKeys(choiceSource->checkedKeys());
    }
}

} // namespace

ChallengePresentation::ChallengePresentation(ChallengeAppearance appearance)
    : m_appearance(std::move(appearance))
{
}

Result<void> ChallengePresentation::presentChallengeRoot(const CRes& cRes, const ChallengeLogos& logos,
                                                         std::shared_ptr<ICardholderActions> transaction)
{
    m_vcFactory.emplace(logos, m_appearance.uiCustomization, m_appearance.uiCustomizationConstraints);
    if (const auto updated = updateViewControllerContainer(cRes); !updated) {
        return updated;
    }
    const auto presenter = topViewController();
    if (!presenter) {
        return invalidInput("Can not get top view controller.");
    }
    m_presenter = presenter;
    observeRotation();
    prepare(currentOrientation().value_or(Orientation::PORTRAIT), [this, transaction](const auto& screen,
                                                                                      Orientation shownIn) {
        const auto presenter = std::exchange(m_presenter, {}).lock();
        if (!presenter || !presenter->window()) {
            // The host's window went while the screen was laid out: the host must still be told an end.
            transaction->sendCancel();
            return;
        }
        const auto root =
            std::make_shared<ChallengeRootNavigationController>(screen, transaction, m_appearance.spinnerProducer);
        m_root = root;
        m_lastPresentedOrientation = shownIn;
        // The host may take the screens away, or close their window; it must still be told an end.
        m_dismissal =
            root->observeDismissal(ifAlive(transaction, [actions = transaction.get()] { actions->sendCancel(); }));
        presenter->present(root, true);
    });
    return {};
}

Result<void> ChallengePresentation::showNextChallengeScreen(const CRes& cRes)
{
    const auto root = m_root.lock();
    if (!root) {
        return invalidInput("Can not get challenge VC from ViewControllerContainer.");
    }
    if (const auto updated = updateViewControllerContainer(cRes); !updated) {
        root->stopSpinner();
        return invalidInput("Can not create challenge VC: " + updated.error().localizedDescription());
    }
    if (m_flowType == UiType::HTML_OTHER) {
        root->stopSpinner();
        return updateHtmlChallenge(cRes, root->topViewController().get());
    }
    // The spinner stays over the last screen until the next one can be shown whole.
    prepare(currentOrientation().value_or(Orientation::PORTRAIT), [this](const auto& screen, Orientation shownIn) {
        if (const auto root = m_root.lock()) {
            m_lastPresentedOrientation = shownIn;
            root->stopSpinner();
            m_allPossibleControllersInStack = false;
            root->pushViewController(screen, true);
            // The last screen slides away as it was, and is not shown again.
            m_heldScreen.reset();
        }
    });
    return {};
}

void ChallengePresentation::dismiss()
{
    m_rotations.reset();
    m_dismissal.reset();
    m_preparation.reset();
    m_showPrepared = nullptr;
    m_presenter.reset();
    // The screens go as they are, without a layout for a size that they are no longer shown in.
    m_heldScreen.reset();
    m_lastContainer = {};
    if (const auto root = std::exchange(m_root, {}).lock()) {
        root->stopSpinner();
        root->dismissFromPresenter(true);
    }
}

std::shared_ptr<ProgressDialog> ChallengePresentation::makeProgressView()
{
    const auto top = topViewController();
    if (m_appearance.spinnerProducer && top) {
        return m_appearance.spinnerProducer->getSpinner(top);
    }
    return std::make_shared<ProgressView>(top, hostVeilAlpha);
}

Result<void> ChallengePresentation::updateViewControllerContainer(const CRes& cRes)
{
    const auto type = cRes.uiType();
    if (!m_flowType && !type) {
        return invalidAcsResponse("Unknown CRes.acsUiType");
    }
    if (!m_flowType) {
        m_flowType = type;
    }
    if (m_flowType == UiType::HTML_OTHER && type && type != UiType::HTML_OTHER) {
        return invalidAcsResponse("Challenge attempts to switch between native and html challenge views.");
    }
    auto container = m_vcFactory->createViewControllerContainer(cRes);
    if (!container) {
        return std::unexpected(container.error());
    }
    m_lastContainer = *std::move(container);
    return {};
}

void ChallengePresentation::prepare(Orientation orientation, Show show, bool isTurn)
{
    if (m_lastContainer.isHtmlChallenge) {
        // A page is laid out by the web engine, in its own process.
        show(m_lastContainer.screenFor(orientation), orientation);
        return;
    }
    m_isPreparingTurn = isTurn;
    m_preparedOrientation = orientation;
    m_showPrepared = std::move(show);
    m_preparation = std::make_unique<ui::ScreenPreparation>(m_lastContainer.screenFor(orientation), screenSize(),
                                                            screenAppearance());
    m_preparation->start([this] { showPrepared(); });
}

void ChallengePresentation::showPrepared()
{
    const auto preparation = std::exchange(m_preparation, nullptr);
    const auto show = std::exchange(m_showPrepared, nullptr);
    show(std::static_pointer_cast<ChallengeViewController>(preparation->screen()), m_preparedOrientation);
}

QSize ChallengePresentation::screenSize() const
{
    if (const auto root = m_root.lock()) {
        return root->view()->size();
    }
    // A challenge's screens cover the whole of the area where the host's window shows a flow.
    const auto presenter = m_presenter.lock();
    const ui::Window* window = presenter ? presenter->window() : nullptr;
    return window ? window->area()->size() : ui::screenSize();
}

ui::Appearance ChallengePresentation::screenAppearance() const
{
    if (const auto root = m_root.lock()) {
        return ui::appearanceOf(root->view());
    }
    const auto presenter = m_presenter.lock();
    const ui::Window* window = presenter ? presenter->window() : nullptr;
    return ui::appearanceOf(window ? window->area() : nullptr);
}

void ChallengePresentation::observeRotation()
{
    // A turn is reported from within the window's resizing, before the screens are given their new size, which is no
    // time to change screens.
    m_rotations = ui::OrientationSource::current()->observeChanges([this] {
        holdShownLayout();
        DispatchQueue::main().async(ifAlive(m_lifetime, [this] { handleRotation(); }));
    });
}

void ChallengePresentation::holdShownLayout()
{
    const auto root = m_root.lock();
    if (!root || m_lastContainer.isHtmlChallenge) {
        return;
    }
    if (const auto shown = std::dynamic_pointer_cast<ChallengeViewController>(root->topViewController())) {
        shown->holdLayout(true);
        m_heldScreen = shown;
    }
}

void ChallengePresentation::releaseHeldLayout()
{
    if (const auto held = std::exchange(m_heldScreen, {}).lock()) {
        held->holdLayout(false);
    }
}

void ChallengePresentation::handleRotation()
{
    followRotation();
    if (!m_preparation) {
        // No screen is on its way to take the place of the one on show, which follows the size after all.
        releaseHeldLayout();
    }
}

void ChallengePresentation::followRotation()
{
    const auto orientation = currentOrientation();
    if (!orientation || m_lastContainer.isHtmlChallenge) {
        return;
    }
    if (m_preparation && m_isPreparingTurn && orientation == m_lastPresentedOrientation) {
        // Turned back before the other screen was ready: the one on show fits again.
        m_preparation.reset();
        m_showPrepared = nullptr;
        return;
    }
    if (m_preparation) {
        if (orientation != m_preparedOrientation) {
            // The screen on its way is laid out again for the orientation that it will be shown in.
            prepare(*orientation, std::exchange(m_showPrepared, nullptr), m_isPreparingTurn);
        }
        return;
    }
    const auto root = m_root.lock();
    if (!root || m_isAwaitingAnswer || root->isSubmissionPending() || orientation == m_lastPresentedOrientation) {
        return;
    }
    turnTo(*orientation);
}

void ChallengePresentation::turnTo(Orientation orientation)
{
    const auto turn = [this](const std::shared_ptr<ChallengeViewController>& screen, Orientation shownIn) {
        const auto root = m_root.lock();
        if (!root || m_isAwaitingAnswer || root->isSubmissionPending()) {
            // An answer is on its way meanwhile, and will bring screens of its own; until then the one on show follows
            // the size.
            releaseHeldLayout();
            return;
        }
        m_lastPresentedOrientation = shownIn;
        // What the cardholder typed or ticked on the other screen until now goes with them.
        carryInputOver(root->topViewController().get(), screen.get());
        if (std::exchange(m_allPossibleControllersInStack, !m_allPossibleControllersInStack)) {
            root->popViewController(false);
        } else {
            root->pushViewController(screen, false);
        }
        // The screen that gave way is out of sight at once, and is laid out again only as it is prepared again.
        releaseHeldLayout();
    };
    prepare(orientation, turn, true);
}

} // namespace parvelo::tds
