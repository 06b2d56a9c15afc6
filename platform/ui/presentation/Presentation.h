#pragma once

#include "platform/ui/presentation/PresentationController.h"
#include "platform/ui/presentation/TransitionAnimator.h"
#include "platform/ui/screens/ContainerView.h"

#include <QPointer>
#include <functional>
#include <memory>

namespace parvelo::ui {

class Control;
class Stage;
class ViewController;

/// One controller's time above its presenter, from the request to the end of the dismissal.
class Presentation : public std::enable_shared_from_this<Presentation> {
public:
    using Done = std::function<void()>;

    Presentation(std::shared_ptr<ViewController> controller, const std::shared_ptr<ViewController>& presenter);

    [[nodiscard]] const std::shared_ptr<ViewController>& controller() const { return m_controller; }
    [[nodiscard]] std::shared_ptr<ViewController> presenter() const { return m_presenter.lock(); }
    [[nodiscard]] bool hasEntered() const { return m_hasEntered; }

    /// True from the request to dismiss, which may have to wait its turn.
    [[nodiscard]] bool isLeaving() const { return m_isLeaving; }
    void markLeaving() { m_isLeaving = true; }

    void enter(Stage& stage, bool animated, Done done);

    /// Presentations that leave together all take one of these steps before any takes the next.
    void markScreenLeaving();
    void willLeave(bool animated);
    void presenterWillReappear(bool animated);
    void animateOut(bool animated, Done done);
    void removeViews();
    /// Takes the views off the screen at once, leaving their removal to `removeViews()`.
    void hideViews();
    void presenterDidReappear();
    void didLeave();

    /// The presentation below this one leaves from under it: this one stands on its presenter instead, and gives the
    /// focus back where that one would have.
    void replacePresenter(const Presentation& leaving);

    void restoreFocus();
    void layout();

private:
    /// The control of the screen below that takes the focus as this one leaves, if that screen stays on the stage.
    [[nodiscard]] Control* defaultControlBelow() const;
    void makePresentationController();
    void installViews();
    void didEnter();
    [[nodiscard]] std::shared_ptr<TransitionAnimator> animator(bool presenting) const;
    void runTransition(bool presenting, bool animated, Done done);
    void animateAlongside(Seconds duration);
    void escapePressed();
    void returnPressed();

    std::shared_ptr<ViewController> m_controller;
    std::weak_ptr<ViewController> m_presenter;
    std::shared_ptr<PresentationController> m_presentationController;
    std::shared_ptr<TransitionAnimator> m_animator;
    QPointer<ContainerView> m_container;
    QPointer<QWidget> m_previousFocus;
    Done m_transitionDone;
    bool m_coversPresenter = false;
    bool m_hasEntered = false;
    bool m_isLeaving = false;
    bool m_hasBegunToLeave = false;
    bool m_areViewsRemoved = false;
};

} // namespace parvelo::ui
