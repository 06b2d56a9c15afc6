#pragma once

#include "platform/ui/controls/View.h"

#include <QLinearGradient>
#include <QPointer>

namespace parvelo::design {

/// Holds the pieces of a loading skeleton. The views belong to the screen that shows them, and may go first.
struct SingleSlideSkeleton {
    QPointer<ui::View> gradientView;
    QLinearGradient gradientLayer;
    QPointer<ui::View> skeletonsContainerView;
};

} // namespace parvelo::design
