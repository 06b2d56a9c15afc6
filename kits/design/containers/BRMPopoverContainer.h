#pragma once

#include "kits/design/views/ShadowStyle.h"
#include "platform/core/time/Seconds.h"
#include "platform/ui/animation/Animation.h"
#include "platform/ui/gestures/PanGestureRecognizer.h"
#include "platform/ui/screens/ViewController.h"

#include <QSize>
#include <functional>
#include <memory>
#include <optional>

namespace parvelo::design {

/// Shows a view as a sheet over the bottom of a parent controller, to be dragged between two heights. The rest of the
/// parent stays as it is, and a drag never takes the sheet away.
class BRMPopoverContainer : public ui::ViewController {
public:
    enum class State { dismissed, reduced, expanded };

    struct Configuration {
        /// How much of the sheet shows when it is reduced.
        int minHeight = 0;
        int topInsetWhenExpanded = 0;
        Seconds animationDuration{0};
        int headerHeight = 0;
        int shiftToTriggerStateChange = 0;
        /// For whoever makes the child view; the container does not read it.
        bool selectableWhenReduced = false;
    };

    struct Style {
        double cornerRadius = 0;
        ui::Color backgroundColor;
        ui::Color indicatorColor;
        QSize indicatorSize;
        std::optional<ShadowStyle> shadowStyle;
    };

    /// `childView` must give the same view every time.
    BRMPopoverContainer(std::function<ui::View*()> childView, Configuration configuration, Style style);

    [[nodiscard]] State state() const { return m_state; }
    [[nodiscard]] const Configuration& configuration() const { return m_configuration; }

    /// The completion runs once the slide ends, also when the parent screen is destroyed on the way.
    void presentIn(ui::ViewController& parent, bool reduced, bool animated, Completion completion = {});
    /// Without a parent nothing happens, and the completion is not called. Otherwise it runs once the
    /// sheet is out, also when the parent screen, and the container with it, is destroyed on the way.
    void dismiss(Completion completion = {});

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    [[nodiscard]] ui::View* makeHeader() const;
    void addGestures();
    [[nodiscard]] bool gestureRecognizerShouldBegin(const ui::PanGestureRecognizer& pan);
    void handleViewPan(const ui::PanGestureRecognizer& pan);
    [[nodiscard]] State stateAfterDrag(int upwardShift) const;
    void settle(State state, Seconds duration, ui::AnimationCompletion completion = {});
    [[nodiscard]] int restingTop();
    void fitToParent();

    std::function<ui::View*()> m_childView;
    Configuration m_configuration;
    Style m_style;
    State m_state = State::dismissed;
    int m_listOffsetAtTouchDown = 0;
    std::unique_ptr<QObject> m_parentWatcher;
};

} // namespace parvelo::design
