/*
 * Answers Qt's size questions from the image's proportions, within the view's width limits.
 */
#include "kits/design/images/ScalyImageView.h"

namespace parvelo::design {

std::optional<double> ScalyImageView::aspectRatio() const
{
    // Floating point, as whole-number division would lose the ratio's fraction.
    const QSizeF size = image().size();
    return size.isEmpty() ? std::nullopt : std::optional(size.width() / size.height());
}

QSize ScalyImageView::sizeHint() const
{
    // With a maximum width of 200, a 400 by 100 image gets a hint of 200 by 50.
    const int width = qBound(minimumWidth(), image().size().width(), maximumWidth());
    return {width, heightForWidth(width)};
}

bool ScalyImageView::hasHeightForWidth() const
{
    return aspectRatio().has_value();
}

int ScalyImageView::heightForWidth(int width) const
{
    const auto ratio = aspectRatio();
    return ratio ? qRound(qBound(minimumWidth(), width, maximumWidth()) / *ratio) : 0;
}

} // namespace parvelo::design
