#pragma once

#include "platform/ui/screens/ViewController.h"
#include "platform/ui/scrolling/ScrollView.h"
#include <functional>

namespace parvelo::acquiring {

/// A screen that `PullableContainerViewController` can show. Unless it says otherwise, the customer may close it.
class PullableContainerContent : public ui::ViewController {
public:
    /// The height wanted at the view's present width.
    [[nodiscard]] virtual int contentHeight() = 0;

    virtual void pullableContainerWillCloseByUserInteraction() {}
    virtual void pullableContainerDidCloseByUserInteraction() {}

    [[nodiscard]] virtual bool pullableContainerShouldCloseOnDownDragging() { return true; }
    [[nodiscard]] virtual bool pullableContainerShouldCloseOnDimmingViewTap() { return true; }

    /// Set by the container; the content calls it whenever `contentHeight()` has changed.
    std::function<void(PullableContainerContent&)> pullableContainerContentHeightDidChange;
};

/// A content that scrolls by itself, so that the container need not wrap it in a scroll view.
class PullableContainerScrollableContent : public PullableContainerContent {
public:
    /// Asked once, after the view has loaded.
    [[nodiscard]] virtual ui::ScrollView* scrollView() = 0;
};

} // namespace parvelo::acquiring
