#pragma once

#include "platform/ui/controls/View.h"

namespace parvelo::ui {

/// The thin thumb along a scroll view's edge, which shows while the customer scrolls.
class ScrollIndicator : public View {
public:
    ScrollIndicator(QWidget* scrollView, Qt::Orientation axis);

    /// Shows the thumb for a moment. Both shares run from 0 to 1.
    void flash(const QRect& viewport, double visibleShare, double position);

private:
    Qt::Orientation m_axis;
};

} // namespace parvelo::ui
