#pragma once

#include "platform/ui/animation/Animation.h"
#include "platform/ui/controls/View.h"
#include <functional>

namespace parvelo::acquiring {

/// The black layer behind a sheet. It starts clear.
class DimmingView : public ui::View {
public:
    DimmingView(double maximumAlpha, std::function<void()> onTap, QWidget* parent);

    /// The steps to run alongside the sheet's transitions.
    [[nodiscard]] ui::AnimationStep fadeIn();
    [[nodiscard]] ui::AnimationStep fadeOut();

private:
    void setProgress(double progress);

    double m_maximumAlpha;
};

} // namespace parvelo::acquiring
