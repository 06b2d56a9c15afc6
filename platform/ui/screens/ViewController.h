#pragma once

#include "platform/core/ObserverList.h"
#include "platform/ui/controls/Control.h"
#include "platform/ui/controls/View.h"
#include "platform/ui/navigation/NavigationItem.h"

#include <QPointer>
#include <QSize>
#include <functional>
#include <memory>
#include <vector>

namespace parvelo::ui {

class NavigationController;
class TransitioningDelegate;
class Window;

enum class ModalPresentationStyle {
    /// A card over the dimmed presenter, which Esc or a drag downwards takes away.
    sheet,
    /// Covers the presenter, which is told that it disappears.
    fullScreen,
    /// Covers the presenter, which stays visible through whatever is transparent.
    overCurrentContext,
    /// As the transitioning delegate says; without one, like `overCurrentContext`.
    custom,
};

enum class ModalTransitionStyle { coverVertical, crossDissolve };

/// One screen, or one part of a screen. Always made with `std::make_shared`.
///
/// The controller owns its view and its children; the window owns a presented controller until it
/// has been dismissed. There are no safe-area insets: a view lies wholly below the navigation bar.
class ViewController : public std::enable_shared_from_this<ViewController> {
public:
    using Completion = std::function<void()>;

    ViewController();
    ViewController(const ViewController&) = delete;
    ViewController& operator=(const ViewController&) = delete;
    virtual ~ViewController();

    /// Loads the view on first use. Not for the constructor.
    [[nodiscard]] View* view();
    [[nodiscard]] bool isViewLoaded() const { return !m_view.isNull(); }
    void loadViewIfNeeded();

    [[nodiscard]] NavigationItem& navigationItem() { return m_navigationItem; }

    /// The nearest navigation controller that contains this one.
    [[nodiscard]] std::shared_ptr<NavigationController> navigationController() const;

    /// The window that shows this controller, or is about to.
    [[nodiscard]] Window* window() const;

    [[nodiscard]] std::shared_ptr<ViewController> parent() const;
    [[nodiscard]] const std::vector<std::shared_ptr<ViewController>>& children() const { return m_children; }

    /// The child appears and disappears with this controller. Placing its view is up to the caller.
    void addChild(std::shared_ptr<ViewController> child);

    /// Also takes the view out of its parent widget.
    void removeFromParent();

    /// Shows a controller above this one. No request is lost: it waits for a running transition, or
    /// for this controller to be in a window, and goes on top of whatever is presented already.
    void present(std::shared_ptr<ViewController> controller, bool animated, Completion completion = {});

    /// Takes away, in one animation, everything presented above this controller; when there is
    /// nothing above, the controller itself. The completion runs even if there was nothing to do.
    void dismiss(bool animated, Completion completion = {});

    /// Takes away this controller, or the presented one that contains it, with everything above.
    void dismissFromPresenter(bool animated, Completion completion = {});

    /// Takes away this controller, or the presented one that contains it, with everything above but the topmost, which
    /// covers them as they go and then stands on this one's presenter; so the customer sees neither them go nor the
    /// presenter in between. Where nothing stays above by then, they go as `dismissFromPresenter` takes them.
    void dismissBelowTop(bool animated, Completion completion = {});

    /// Runs the action once the transitions asked for so far have ended; at once when there are none.
    void afterTransition(Completion action);

    /// A contained controller answers these five for its outermost container.
    [[nodiscard]] std::shared_ptr<ViewController> presentedViewController() const;
    [[nodiscard]] std::shared_ptr<ViewController> presentingViewController() const;
    [[nodiscard]] std::shared_ptr<ViewController> topmostPresentedViewController();
    [[nodiscard]] bool isBeingPresented() const;
    [[nodiscard]] bool isBeingDismissed() const;

    [[nodiscard]] virtual ModalPresentationStyle modalPresentationStyle() const { return m_presentationStyle; }
    void setModalPresentationStyle(ModalPresentationStyle style) { m_presentationStyle = style; }

    [[nodiscard]] ModalTransitionStyle modalTransitionStyle() const { return m_transitionStyle; }
    void setModalTransitionStyle(ModalTransitionStyle style) { m_transitionStyle = style; }

    [[nodiscard]] virtual std::shared_ptr<TransitioningDelegate> transitioningDelegate();

    /// The delegate is held strongly, so it must not own this controller.
    void setTransitioningDelegate(std::shared_ptr<TransitioningDelegate> delegate);

    /// True when this controller, or a child on show, forbids the customer to swipe the sheet away.
    [[nodiscard]] bool isModalInPresentation() const;
    void setModalInPresentation(bool modal) { m_isModalInPresentation = modal; }

    /// A change makes the presentation controller lay out again.
    [[nodiscard]] QSize preferredContentSize() const { return m_preferredContentSize; }
    void setPreferredContentSize(const QSize& size);

    /// Reports that this controller has stopped being presented, whoever took it away.
    [[nodiscard]] Subscription observeDismissal(std::function<void()> observer);

    /// Reports from the destructor.
    [[nodiscard]] Subscription observeDestruction(std::function<void()> observer);

    /// The control that Return or Enter works when nothing on the screen takes the key: the screen's main button.
    /// The screen's view owns it.
    [[nodiscard]] Control* defaultControl() const;
    void setDefaultControl(Control* control);

    /// The default control on show that the customer could work now: this controller's, else that of the first child on
    /// show that has one. None when there is no such control.
    [[nodiscard]] Control* defaultControlOnShow() const;

    /// Works the default control as a tap would, when the customer could tap it now, and not in the pause that it takes
    /// on show. False when it cannot be tapped.
    bool activateDefaultControl();

    /// A screen back at rest starts at its main button, where a reader begins: the default control on show takes the
    /// keyboard focus, unless this screen is covered or the focus lies outside its sheet where the customer can work
    /// it, as the host may have put it. False when there is no such control.
    bool focusDefaultControl();

    /// As `focusDefaultControl`, but only while the focus rests on nothing that acts (`Stage::isFocusAdrift`): no
    /// widget, a widget that has hidden or cannot be worked, or one that is going or covered; or where a screen that
    /// came to rest or left put it (`Stage::isFocusPlaced`). A control the customer has moved to keeps it.
    void settleFocus();

    /// Called after the customer has swiped this sheet away.
    std::function<void()> onDismissedByUser;

protected:
    /// Makes a plain, transparent view. An override calls either this or `setView`.
    virtual void loadView();
    void setView(View* view);

    virtual void viewDidLoad() {}
    virtual void viewWillAppear(bool /*animated*/) {}
    virtual void viewDidAppear(bool /*animated*/) {}
    virtual void viewWillDisappear(bool /*animated*/) {}
    virtual void viewDidDisappear(bool /*animated*/) {}

    /// The view has got its first size or a new one, and its layout has been applied.
    virtual void viewDidLayoutSubviews() {}

    /// Esc was pressed while this is the screen on top. False leaves the key to the presentation.
    virtual bool handleEscape() { return false; }

    /// Return or Enter reached this screen on top, untaken. Works the default control, else that of the first child on
    /// show that has one, unless overridden.
    virtual bool handleReturn();

    /// The children that appear and disappear with this controller: all, unless overridden.
    [[nodiscard]] virtual std::vector<std::shared_ptr<ViewController>> childrenOnShow() const;

private:
    friend class NavigationController;
    friend class Presentation;
    friend class PresentationStack;
    friend class Window;

    enum class Appearance { disappeared, appearing, appeared, disappearing };

    void beginAppearanceTransition(bool appearing, bool animated);
    void endAppearanceTransition();
    [[nodiscard]] bool isHeadingFor(Appearance appearance) const;
    void adoptAppearance(Appearance appearance);
    void detachView();
    void presentDeferred();
    [[nodiscard]] const ViewController& outermost() const;

    QPointer<View> m_view;
    QPointer<Control> m_defaultControl;
    std::unique_ptr<QObject> m_layoutWatcher;
    NavigationItem m_navigationItem;
    ViewController* m_parent = nullptr;
    std::vector<std::shared_ptr<ViewController>> m_children;
    Window* m_window = nullptr;
    std::vector<std::function<void()>> m_deferredPresentations;
    std::shared_ptr<TransitioningDelegate> m_transitioningDelegate;
    ModalPresentationStyle m_presentationStyle = ModalPresentationStyle::sheet;
    ModalTransitionStyle m_transitionStyle = ModalTransitionStyle::coverVertical;
    Appearance m_appearance = Appearance::disappeared;
    bool m_isAppearanceAnimated = false;
    bool m_isModalInPresentation = false;
    QSize m_preferredContentSize{0, 0};
    ObserverList<> m_dismissalObservers;
    ObserverList<> m_destructionObservers;
};

/// A weak reference to a controller, typed as its own class: `[weak = weakRef(this)]`.
template <class Controller>
[[nodiscard]] std::weak_ptr<Controller> weakRef(Controller* controller)
{
    return std::static_pointer_cast<Controller>(controller->shared_from_this());
}

/// The controller that the customer sees, looking through navigation and presented controllers.
[[nodiscard]] std::shared_ptr<ViewController> topViewController(std::shared_ptr<ViewController> from);

} // namespace parvelo::ui
