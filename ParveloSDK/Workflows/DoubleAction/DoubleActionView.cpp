/*
 * Lays out a closing sheet from the bottom up: the secondary action, the primary above it, and the
 * content centred in what remains. Each placing step returns the edge that the next one needs, so
 * their order is fixed. `heightForWidth` adds up the same margins with the picture at its
 * smallest, and `placeScrolling` puts the body in a scroll view for screens lower than that.
 */
#include "ParveloSDK/Workflows/DoubleAction/DoubleActionView.h"

#include "ParveloSDK/Workflows/DoubleAction/DoubleActionMetrics.h"
#include "kits/design/layout/Column.h"
#include "kits/design/layout/Pinning.h"
#include "platform/ui/scrolling/ScrollView.h"

#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace parvelo {

using namespace DoubleActionMetrics;

DoubleActionView::DoubleActionView(QWidget* parent)
    : View(parent)
    , m_contentView(new DoubleActionContentView(this))
    , m_primaryButton(new ParveloPrimaryActionView(this))
    , m_secondaryButton(new ParveloSecondaryActionView(this))
{
    m_primaryButton->button()->setObjectName("primaryAction");
    m_secondaryButton->button()->setObjectName("secondaryAction");
}

int DoubleActionView::heightForWidth(int width) const
{
    // In a width of 384 the content gets 384 - 84 = 300. If it needs at least 174 there, and the
    // secondary action is 20 high, the sum is 32 + 174 + (34 + 20 + 26 + 56) = 342.
    return 2 * contentMargin + m_contentView->smallestHeightForWidth(width - 2 * sideMargin)
           + heightBelowContent(width);
}

void DoubleActionView::layoutSubviews()
{
    const int primaryBottom = placeSecondaryButton();
    placeContentAbove(placePrimaryButton(primaryBottom));
    reportHeightChange();
}

int DoubleActionView::heightBelowContent(int /*width*/) const
{
    // Visibility is not asked about, so a hidden action still counts and the content does not move
    // when one is hidden.
    return bottomMargin + m_secondaryButton->sizeHint().height() + primaryToSecondary + primaryHeight;
}

void DoubleActionView::reportHeightChange()
{
    const int least = heightForWidth(width());
    // The exchange stores the new height and compares it with the old one. Calling
    // `updateGeometry` on every pass could set off one layout after another; this way an unchanged
    // height ends the chain.
    if (std::exchange(m_reportedHeight, least) != least) {
        updateGeometry();
    }
}

int DoubleActionView::placeSecondaryButton()
{
    const int secondaryHeight = m_secondaryButton->sizeHint().height();
    const int top = height() - bottomMargin - secondaryHeight;
    m_secondaryButton->setGeometry(-secondaryOverhang, top, width() + 2 * secondaryOverhang, secondaryHeight);
    return top - primaryToSecondary;
}

int DoubleActionView::placePrimaryButton(int bottom)
{
    const int top = bottom - primaryHeight;
    m_primaryButton->setGeometry(sideMargin, top, width() - 2 * sideMargin, primaryHeight);
    return top;
}

void DoubleActionView::placeContentAbove(int limit)
{
    const int columnWidth = width() - 2 * sideMargin;
    const int room = limit - 2 * contentMargin;
    // The content gets its full height if there is room, else the room itself, but never less than
    // its smallest height. With the primary button's top at 564, the room is 532; content 230 high
    // then starts at 16 + (532 - 230) / 2 = 167.
    const int contentHeight = std::max(std::min(m_contentView->heightForWidth(columnWidth), room),
                                       m_contentView->smallestHeightForWidth(columnWidth));
    m_contentView->setGeometry(sideMargin, contentMargin + (room - contentHeight) / 2, columnWidth, contentHeight);
}

void placeScrolling(DoubleActionView* body, QWidget& screenView)
{
    auto* scrollView = new ui::ScrollView(&screenView);
    scrollView->setFillsViewport(true);
    design::followSuperviewSize(*scrollView);
    // Adding the body to the column makes it a child inside the scroll view, which belongs to
    // `screenView`, so the caller deletes neither.
    design::makeColumn(scrollView->contentView())->addWidget(body);
}

} // namespace parvelo
