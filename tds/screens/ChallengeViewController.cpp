/*
 * Stacks a toolbar above a subclass's body and passes the cardholder's actions to the navigation
 * controller that holds the screen. `viewDidLoad` makes the toolbar and `setBody` supplies the
 * rest; from then on `arrange` places both, from the lift and the held or current size.
 */
#include "tds/screens/ChallengeViewController.h"

#include "platform/core/Lifetime.h"
#include "platform/ui/drawing/SystemColors.h"
#include "platform/ui/navigation/NavigationBar.h"
#include "tds/screens/Styling.h"

#include <utility>

namespace parvelo::tds {

Result<void> ChallengeViewController::applyUiCustomization(const UiCustomization& customization)
{
    // The toolbar styled below does not exist until `viewDidLoad` has run.
    loadViewIfNeeded();
    const auto toolbarLook = customization.getToolbarCusomization();
    if (const auto applied = applyToolbarCustomization(*m_toolBar, toolbarLook.get()); !applied) {
        return applied;
    }
    const auto cancelLook = customization.getButtonCustomization(ButtonType::CANCEL);
    return applyButtonCustomization(m_toolBar->cancelButton(), cancelLook.get(), "cancel");
}

void ChallengeViewController::holdLayout(bool isHeld)
{
    if (isHeld) {
        // A second hold keeps the first size, even if the view has been resized since.
        m_heldSize = m_heldSize.value_or(view()->size());
        return;
    }
    m_heldSize.reset();
    // Before `setBody` there is nothing to arrange.
    if (m_body) {
        arrange();
    }
}

void ChallengeViewController::viewDidLoad()
{
    view()->setBackgroundColor(ui::colors::systemBackground());
    m_toolBar = new ChallengeToolbar(view());
    m_toolBar->cancelButton().onTap = ifAlive(weak_from_this(), [this] { cancelChallenge(); });
}

void ChallengeViewController::setBody(QWidget* body)
{
    m_body = body;
    m_body->setParent(view());
    view()->onLayout = ifAlive(weak_from_this(), [this] { arrange(); });
}

void ChallengeViewController::setLift(int distance)
{
    // Needs a body in place, as `arrange` moves it together with the toolbar.
    m_lift = distance;
    arrange();
}

void ChallengeViewController::submit(ChallengeRootNavigationController::Submission submission)
{
    if (const auto navigation = root()) {
        navigation->submit(std::move(submission));
    }
}

std::shared_ptr<ChallengeRootNavigationController> ChallengeViewController::root() const
{
    return std::dynamic_pointer_cast<ChallengeRootNavigationController>(navigationController());
}

void ChallengeViewController::cancelChallenge()
{
    if (const auto navigation = root()) {
        navigation->cancelChallenge();
    }
}

void ChallengeViewController::arrange()
{
    constexpr int barHeight = ui::NavigationBar::standardHeight;
    const QSize size = m_heldSize.value_or(view()->size());
    // The lift shifts both and shrinks neither: in a view 800 high with a lift of 100, the
    // toolbar's top is at -100 and the body keeps its height of 800 less the bar.
    m_toolBar->setGeometry(0, -m_lift, size.width(), barHeight);
    m_body->setGeometry(0, barHeight - m_lift, size.width(), size.height() - barHeight);
}

} // namespace parvelo::tds
