#include "tds/screens/ChallengePresentation.h"

#include "platform/core/dispatch/DispatchQueue.h"
#include "platform/ui/application/OrientationSource.h"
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
    const auto root =
        std::make_shared<ChallengeRootNavigationController>(pickScreen(), transaction, m_appearance.spinnerProducer);
    m_root = root;
    // The host may take the screens away, or close their window; it must still be told an end.
    m_dismissal =
        root->observeDismissal(ifAlive(transaction, [actions = transaction.get()] { actions->sendCancel(); }));
    observeRotation();
    presenter->present(root, true);
    return {};
}

Result<void> ChallengePresentation::showNextChallengeScreen(const CRes& cRes)
{
    const auto root = m_root.lock();
    if (!root) {
        return invalidInput("Can not get challenge VC from ViewControllerContainer.");
    }
    root->stopSpinner();
    if (const auto updated = updateViewControllerContainer(cRes); !updated) {
        return invalidInput("Can not create challenge VC: " + updated.error().localizedDescription());
    }
    if (m_flowType == UiType::HTML_OTHER) {
        return updateHtmlChallenge(cRes, root->topViewController().get());
    }
    m_allPossibleControllersInStack = false;
    root->pushViewController(pickScreen(), true);
    return {};
}

void ChallengePresentation::dismiss()
{
    m_rotations.reset();
    m_dismissal.reset();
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

std::shared_ptr<ChallengeViewController> ChallengePresentation::pickScreen()
{
    m_lastPresentedOrientation = currentOrientation().value_or(Orientation::PORTRAIT);
    return m_lastContainer.screenFor(m_lastPresentedOrientation);
}

void ChallengePresentation::observeRotation()
{
    // A turn is reported from within the window's resizing, which is no time to change screens.
    m_rotations = ui::OrientationSource::current()->observeChanges(
        [this] { DispatchQueue::main().async(ifAlive(m_lifetime, [this] { handleRotation(); })); });
}

void ChallengePresentation::handleRotation()
{
    const auto root = m_root.lock();
    const auto orientation = currentOrientation();
    if (!root || m_isAwaitingAnswer || root->isSubmissionPending() || m_lastContainer.isHtmlChallenge) {
        return;
    }
    if (!orientation || orientation == m_lastPresentedOrientation) {
        return;
    }
    const auto screen = pickScreen();
    carryInputOver(root->topViewController().get(), screen.get());
    if (std::exchange(m_allPossibleControllersInStack, !m_allPossibleControllersInStack)) {
        root->popViewController(false);
    } else {
        root->pushViewController(screen, false);
    }
}

} // namespace parvelo::tds
