#pragma once

#include "kits/acquiring/ui/configuration/AcquiringViewConfiguration.h"
#include "kits/acquiring/ui/presentation/CustomViewLoadable.h"
#include "kits/acquiring/ui/presentation/pop-up/PopUpView.h"
#include "platform/core/time/Seconds.h"
#include "platform/ui/gestures/PanGestureRecognizer.h"
#include "platform/ui/text/Responder.h"
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

namespace parvelo::acquiring {

/// The base of the screens that are shown by `PullUpPresentationController`. It follows a drag, makes room for the
/// keyboard and, in the dynamic style, moves into a navigation controller when a sheet is not high enough.
///
/// A subclass that overrides one of the view hooks calls this class's first.
class PopUpViewContoller : public CustomViewLoadable<PopUpView> {
public:
    using PopupStyle = AcquiringViewConfiguration::PopupStyle;

    static constexpr int defaultMinHeight = 400;
    static constexpr int defaultHeight = 430;

    PopUpViewContoller();

    [[nodiscard]] TableView* tableView() { return customView()->tableView(); }
    /// Hidden at first.
    [[nodiscard]] WaitingView* viewWaiting() { return customView()->viewWaiting(); }

    [[nodiscard]] static int maximumHeight(QSize screen);
    [[nodiscard]] int currentPopUpViewMaxHeight() const { return m_maxHeight; }

    /// Pops or dismisses the screen, which lives until the completion has run.
    virtual void closeViewController(Completion completion = {});

    /// False when the move has begun: the screen disappears and appears again, the responder gets the focus, and the
    /// completion runs later. True when the caller may go on; the completion has then run only if the screen had moved
    /// before.
    virtual bool expandToFullScreen(ui::Responder* restoring, Completion completion = {});

    PopupStyle popupStyle = PopupStyle::dynamic;
    /// The smallest height that a drag may set.
    int modalMinHeight = defaultMinHeight;
    int currentHeight = defaultHeight;
    /// The height to go back to when the screen has room for it again.
    std::optional<int> lastCurrentHeight;

    /// Called after the customer has closed the screen by a drag, a swipe or the close button.
    std::function<void()> cancelCompletion;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

    /// Called after the screen's size has changed.
    virtual void updateFirstResponderAccessoryLayout();

private:
    [[nodiscard]] QSize screenSize() const;
    void setSheetHeight(int height);
    void updateHeights();
    void closeView();

    void handlePanGesture();
    void dragTo(int height);

    void pushOnto(const std::shared_ptr<ui::NavigationController>& navigation, Completion completion);
    void presentInNavigation(const std::shared_ptr<ui::ViewController>& presenter, Completion completion);

    /// Returns how long the sheet takes to grow.
    [[nodiscard]] Seconds makeRoomForKeyboard(int keyboardHeight);
    void growTo(int neededHeight);

    int m_maxHeight;
    int m_heightAtPanStart = 0;
    bool m_hasPanClosed = false;
    bool m_isExpanded = false;
    QPointer<ui::PanGestureRecognizer> m_panGesture;
    QPointer<ui::Responder> m_responderToRestore;
    Completion m_disappearCompletion;
    std::unique_ptr<QObject> m_screenWatcher;
};

} // namespace parvelo::acquiring
