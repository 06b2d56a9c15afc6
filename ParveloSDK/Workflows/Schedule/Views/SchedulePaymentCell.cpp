/*
 * Lays out one payment as a row: the numbered ring at the left, and beside it the title above the
 * subtitle. A model with needFade set has the whole row drawn at half opacity.
 */
#include "ParveloSDK/Workflows/Schedule/Views/SchedulePaymentCell.h"

#include "ParveloSDK/Theme/ProductPalette.h"
#include "ParveloSDK/Workflows/Schedule/Views/SchedulePaymentIconView.h"
#include "ParveloSDK/Workflows/Schedule/Views/ScheduleStyle.h"

#include <QBoxLayout>

namespace parvelo {

namespace {

constexpr double fadedAlpha = 0.5;

} // namespace

SchedulePaymentCell::SchedulePaymentCell(const SchedulePaymentViewModel& model, QWidget* parent)
    : View(parent)
{
    using namespace ScheduleStyle;

    auto* texts = new QVBoxLayout;
    texts->setSpacing(0);
    texts->addWidget(makeHeadline(model.title));
    texts->addStretch();
    texts->addWidget(makeCaption(ProductPalette::primaryText, model.subtitle));

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(sideInset, rowInset, sideInset, rowInset);
    row->setSpacing(iconSpacing);
    row->addWidget(new SchedulePaymentIconView(model));
    row->addLayout(texts, 1);

    // The badge's 40 plus 10 above and below make 60. The stretch between the texts takes the
    // spare height, so they sit at the top and bottom of the badge.
    setFixedHeight(iconSize + 2 * rowInset);
    if (model.needFade)
        setAlpha(fadedAlpha);
}

} // namespace parvelo
