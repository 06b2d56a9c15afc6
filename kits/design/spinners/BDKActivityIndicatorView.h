#pragma once

#include "kits/design/spinners/CircleSpinner.h"

namespace parvelo::design {

/// The spinner of the product's screens, which they can also start, stop and fade themselves.
class BDKActivityIndicatorView : public CircleSpinner {
public:
    explicit BDKActivityIndicatorView(const Style& style, QWidget* parent = nullptr);

    using CircleSpinner::addRotationAnimation;
    using CircleSpinner::addStrokeAnimation;
    using CircleSpinner::circleOpacity;
    using CircleSpinner::finishAnimations;
    using CircleSpinner::hideCircle;
    using CircleSpinner::isAnimating;
    using CircleSpinner::setAnimating;
    using CircleSpinner::showCircle;
    using CircleSpinner::startAnimation;
    using CircleSpinner::stopAnimation;
};

} // namespace parvelo::design
