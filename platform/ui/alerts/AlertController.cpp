/*
 * Turns the collected title, message and actions into an alert view, and routes a tapped button
 * and Esc into the same dismissal. The chosen action's handler travels with that dismissal, so a
 * second choice while the alert is already leaving has no effect.
 */
#include "platform/ui/alerts/AlertController.h"

#include "platform/core/Lifetime.h"
#include "platform/ui/alerts/AlertView.h"

#include <algorithm>
#include <utility>

namespace parvelo::ui {

AlertController::AlertController(QString title, QString message)
    : m_title(std::move(title))
    , m_message(std::move(message))
{
    setModalPresentationStyle(ModalPresentationStyle::overCurrentContext);
    setModalTransitionStyle(ModalTransitionStyle::crossDissolve);
}

void AlertController::addAction(AlertAction action)
{
    m_actions.push_back(std::move(action));
}

void AlertController::loadView()
{
    auto* view = new AlertView(m_title, m_message, m_actions);
    view->onAction = ifAlive(weak_from_this(), [this](const AlertAction& action) { choose(action); });
    // Gives null once the controller or its presenter is gone, or while the presenter has no
    // loaded view; the card then stays centred.
    view->beneath = [weak = weak_from_this()]() -> QWidget* {
        const auto self = weak.lock();
        const auto presenter = self ? self->presentingViewController() : nullptr;
        return presenter && presenter->isViewLoaded() ? presenter->view() : nullptr;
    };
    setView(view);
}

bool AlertController::handleEscape()
{
    const auto cancel = std::ranges::find(m_actions, AlertAction::Style::cancel, &AlertAction::style);
    if (cancel != m_actions.end())
        choose(*cancel);
    // True even without a cancel action, when Esc leaves the alert open.
    return true;
}

void AlertController::choose(const AlertAction& action)
{
    if (presentingViewController() && !isBeingDismissed())
        dismissFromPresenter(true, action.handler);
}

} // namespace parvelo::ui
