#include "ParveloSDK/Workflows/Schedule/Views/ScheduleItemCell.h"

#include "ParveloSDK/Model/AmountFormatter.h"
#include "ParveloSDK/Theme/ProductPalette.h"
#include "ParveloSDK/Workflows/Schedule/Views/ScheduleStyle.h"

#include <QBoxLayout>

namespace parvelo {

namespace {

constexpr int inset = 12;
constexpr int amountSpacing = 12;

} // namespace

ScheduleItemCell::ScheduleItemCell(const ScheduleItemViewModel& model, QWidget* parent)
    : View(parent)
{
    using namespace ScheduleStyle;
    const AmountFormatter formatter;

    ui::Label* numberLabel = makeBody(QString::number(model.number) + ".");
    numberLabel->setTextAlignment(ui::TextAlignment::center);
    numberLabel->setFixedWidth(iconSize);

    const QString quantityAndPrice = QString::number(model.quantity) + " x " + formatter.string(model.amount);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(captionSpacing);
    texts->addWidget(makeBody(model.name));
    texts->addWidget(makeCaption(ProductPalette::secondaryText, quantityAndPrice));

    // A long name is elided, never the amount.
    ui::Label* amountLabel = makeBody(formatter.string(model.amount * model.quantity));
    amountLabel->setFixedWidth(amountLabel->sizeHint().width());

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(sideInset, inset, inset, inset);
    row->setSpacing(0);
    row->addWidget(numberLabel, 0, Qt::AlignTop);
    row->addSpacing(iconSpacing);
    row->addLayout(texts, 1);
    row->addSpacing(amountSpacing);
    row->addWidget(amountLabel, 0, Qt::AlignTop);
}

} // namespace parvelo
