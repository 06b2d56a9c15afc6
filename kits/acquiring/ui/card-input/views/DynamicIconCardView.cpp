#include "kits/acquiring/ui/card-input/views/DynamicIconCardView.h"

namespace parvelo::acquiring {

namespace {

constexpr QSize cardSize(40, 26);
constexpr QSize badgeSize(12, 7);
constexpr QPoint badgeInset(4, 4);
constexpr QSize badgeImageSize(13, 13);
constexpr QPoint badgeImageInset(3, 0);

QRect inLowerRightCorner(const QRect& bounds, QSize size, QPoint inset)
{
    QRect frame({}, size);
    frame.moveBottomRight(bounds.bottomRight() - inset);
    return frame;
}

} // namespace

DynamicIconCardView::DynamicIconCardView(QWidget* parent)
    : View(parent)
{
    m_cardImageView->setContentMode(ui::ContentMode::scaleAspectFill);
    m_badgeImageView->setContentMode(ui::ContentMode::scaleAspectFill);
    resize(cardSize);
}

void DynamicIconCardView::layoutSubviews()
{
    m_cardImageView->setGeometry(rect());
    m_badgeView->setGeometry(inLowerRightCorner(rect(), badgeSize, badgeInset));
    m_badgeImageView->setGeometry(inLowerRightCorner(rect(), badgeImageSize, badgeImageInset));
}

} // namespace parvelo::acquiring
