#include "kits/acquiring/ui/presentation/pullable/PullableContainerView.h"

#include "kits/acquiring/ui/controls/KorvoColors.h"
#include "kits/design/layout/Pinning.h"
#include "platform/ui/animation/Animation.h"
#include <algorithm>
#include <chrono>

namespace parvelo::acquiring {

namespace {

constexpr std::chrono::milliseconds springDuration(500);
constexpr double springDamping = 0.8;
constexpr double springVelocity = 2;

const QString dragHeightKey = QStringLiteral("dragHeight");

} // namespace

PullableContainerView::PullableContainerView(QWidget* parent)
    : PassthroughView(parent)
    , m_dragView(new View(this))
    , m_headerView(new PullableContainerHeader(m_dragView))
    , m_containerView(new View(m_dragView))
{
    m_dragView->setObjectName("pullableSheet");
    m_dragView->setBackgroundColor(korvo_colors::background());
    m_dragView->setCornerRadius(cornerRadius, ui::Corners::top());
}

void PullableContainerView::setContent(PullableContainerContent& content)
{
    ui::View* contentView = content.view();
    if (auto* scrollable = dynamic_cast<PullableContainerScrollableContent*>(&content)) {
        m_scrollView = scrollable->scrollView();
        contentView->setParent(m_containerView);
        design::followSuperviewSize(*contentView);
    } else {
        m_scrollView = new ui::ScrollView(m_containerView);
        design::followSuperviewSize(*m_scrollView);
        m_wrappedView = m_scrollView->contentView();
        contentView->setParent(m_wrappedView);
        design::followSuperviewSize(*contentView);
    }
    contentView->show();
}

void PullableContainerView::setContentHeight(int wholeHeight, int visibleHeight)
{
    m_visibleHeight = visibleHeight;
    if (m_wrappedView) {
        m_wrappedView->setMinimumHeight(wholeHeight);
        m_scrollView->setNeedsLayout();
    }
    layoutSubviews();
}

void PullableContainerView::setDragHeight(int height)
{
    ui::stopAnimation(this, dragHeightKey);
    applyDragHeight(height);
}

void PullableContainerView::springToDragHeight(int height)
{
    const ui::Timing spring{springDuration, ui::Curve::spring(springDamping, springVelocity)};
    ui::animateValue(this, dragHeightKey, m_dragHeight, height, spring,
                     [this](double value) { applyDragHeight(qRound(value)); });
}

void PullableContainerView::layoutSubviews()
{
    m_dragView->setGeometry(0, height() - m_dragHeight, width(), m_dragHeight);
    m_headerView->setGeometry(0, 0, width(), headerHeight);
    m_containerView->setGeometry(0, headerHeight, width(), m_visibleHeight);
}

void PullableContainerView::applyDragHeight(int height)
{
    m_dragHeight = std::max(0, height);
    layoutSubviews();
}

} // namespace parvelo::acquiring
