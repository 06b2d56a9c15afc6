#include "kits/acquiring/ui/presentation/DimmingView.h"

#include "platform/core/Lifetime.h"
#include "platform/ui/gestures/TapGestureRecognizer.h"

namespace parvelo::acquiring {

DimmingView::DimmingView(double maximumAlpha, std::function<void()> onTap, QWidget* parent)
    : View(parent)
    , m_maximumAlpha(maximumAlpha)
{
    setObjectName("dimmingView");
    new ui::TapGestureRecognizer(this, std::move(onTap));
}

ui::AnimationStep DimmingView::fadeIn()
{
    return ifAlive(this, [this](double progress) { setProgress(progress); });
}

ui::AnimationStep DimmingView::fadeOut()
{
    return ifAlive(this, [this](double progress) { setProgress(1 - progress); });
}

void DimmingView::setProgress(double progress)
{
    setBackgroundColor(ui::Color::gray(0, m_maximumAlpha * progress));
}

} // namespace parvelo::acquiring
