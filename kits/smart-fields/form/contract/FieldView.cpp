/*
 * Derives a field's size hints from its width-dependent height, and slides the field in and out by
 * moving opacity and maximum height together. Both directions run through slide(), and
 * m_isSlidingOut tells its last step whether to hide the view.
 */
#include "kits/smart-fields/form/contract/FieldView.h"

#include "platform/ui/animation/Animation.h"

#include <utility>

namespace parvelo::fields {

namespace {

/// Wide enough for any text to stay on one line.
constexpr int unlimitedWidth = 100'000;
constexpr Seconds slideDuration{0.3};

} // namespace

FieldView::FieldView()
{
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QSize FieldView::sizeHint() const
{
    return {0, heightForWidth(unlimitedWidth)};
}

QSize FieldView::minimumSizeHint() const
{
    return sizeHint();
}

void FieldView::slideIn()
{
    if (isWithdrawn()) {
        // A view caught at 0.4 on its way out resumes from there. A hidden one must start at 0,
        // because its alpha was reset to 1 after hiding.
        const double shownShare = std::exchange(m_isSlidingOut, false) ? alpha() : 0;
        slide(shownShare, 1);
        show();
    }
}

void FieldView::slideOut()
{
    if (!isWithdrawn()) {
        m_isSlidingOut = true;
        slide(alpha(), 0);
    }
}

bool FieldView::isWithdrawn() const
{
    return m_isSlidingOut || isExplicitlyHidden(*this);
}

void FieldView::slide(double from, double to)
{
    const auto showShare = [this](double share) {
        setAlpha(share);
        setMaximumHeight(qRound(share * heightForWidth(width())));
    };
    const auto settle = [this](bool finished) {
        if (!finished) {
            return;
        }
        if (std::exchange(m_isSlidingOut, false)) {
            hide();
        }
        // Without lifting the limit, the field could not grow past its height at the end of the
        // slide.
        setAlpha(1);
        setMaximumHeight(QWIDGETSIZE_MAX);
    };
    showShare(from);
    ui::animateValue(this, QStringLiteral("slide"), from, to, {slideDuration}, showShare, settle);
}

bool isExplicitlyHidden(const QWidget& view)
{
    return view.isHidden() && view.testAttribute(Qt::WA_WState_ExplicitShowHide);
}

} // namespace parvelo::fields
