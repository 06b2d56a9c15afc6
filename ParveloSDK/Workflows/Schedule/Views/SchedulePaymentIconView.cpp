/*
 * Builds a payment's badge by laying its number over a segmented ring, both filling the same fixed
 * square.
 */
#include "ParveloSDK/Workflows/Schedule/Views/SchedulePaymentIconView.h"

#include "ParveloSDK/Theme/ProductPalette.h"
#include "ParveloSDK/Workflows/Schedule/Views/SchedulePaymentCircleSegmentView.h"
#include "ParveloSDK/Workflows/Schedule/Views/ScheduleStyle.h"
#include "platform/ui/drawing/Font.h"

namespace parvelo {

namespace {

constexpr int numberFontSize = 15;

} // namespace

SchedulePaymentIconView::SchedulePaymentIconView(const SchedulePaymentViewModel& model, QWidget* parent)
    : View(parent)
{
    setObjectName(QString("paymentIcon%1").arg(model.number));
    setFixedSize(ScheduleStyle::iconSize, ScheduleStyle::iconSize);

    // A tint that is missing or cannot be read falls back to the palette's active colour.
    const QColor activeColor = ScheduleStyle::tint(model.tintColor).value_or(ProductPalette::paymentCircleActive);
    auto* circleView = new SchedulePaymentCircleSegmentView(this);
    // The payment's own number is the count of coloured arcs, so payment 2 of 4 colours two.
    circleView->configure(ProductPalette::paymentCircleInactive, activeColor, model.paymentsCount, model.number);
    // No layout places the children, so the fixed size must be set before rect() is read here.
    circleView->setGeometry(rect());

    ui::Label* centralLabel = ScheduleStyle::makeBody(QString::number(model.number));
    // Parented after the ring, the label is stacked above it.
    centralLabel->setParent(this);
    centralLabel->setFont(ui::systemFont(numberFontSize, ui::FontWeight::semibold));
    centralLabel->setTextAlignment(ui::TextAlignment::center);
    centralLabel->setGeometry(rect());
}

} // namespace parvelo
