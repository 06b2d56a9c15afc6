/*
 * Builds one order line as a row: its position in a column of fixed width, the name above the
 * quantity and unit price, and the line's total at the right. The owner calls numberWidth once
 * with the number of lines and hands the result to each cell.
 */
#include "ParveloSDK/Workflows/Schedule/Views/ScheduleItemCell.h"

#include "ParveloSDK/Model/AmountFormatter.h"
#include "ParveloSDK/Theme/ProductPalette.h"
#include "ParveloSDK/Workflows/Schedule/Views/ScheduleStyle.h"

#include <QBoxLayout>
#include <algorithm>
#include <memory>

namespace parvelo {

namespace {

constexpr int inset = 12;
constexpr int amountSpacing = 12;

QString positionText(const QString& digits)
{
    return digits + ".";
}

} // namespace

ScheduleItemCell::ScheduleItemCell(const ScheduleItemViewModel& model, int numberWidth, QWidget* parent)
    : View(parent)
{
    using namespace ScheduleStyle;
    const AmountFormatter formatter;

    ui::Label* numberLabel = makeBody(positionText(QString::number(model.number)));
    numberLabel->setTextAlignment(ui::TextAlignment::center);
    numberLabel->setFixedWidth(numberWidth);

    // The model's amount is the price of one unit: with quantity 3 and amount 500, this text
    // formats 500 and the label at the right formats 1500.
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

/// Figures differ in width in most fonts, so each is tried as often as the longest position has digits.
int ScheduleItemCell::numberWidth(std::size_t count)
{
    const auto digitCount = QString::number(count).size();
    // The sample comes from makeBody, as the cell's own number does, so both are measured in the
    // same font. It has no parent, so the unique_ptr must free it.
    const std::unique_ptr<ui::Label> sample(ScheduleStyle::makeBody());
    int widest = ScheduleStyle::iconSize;
    for (char digit = '0'; digit <= '9'; ++digit) {
        // For 120 lines the samples run from "000." to "999."; the dot is measured too because the
        // cell draws it.
        sample->setText(positionText(QString(digitCount, QChar(digit))));
        widest = std::max(widest, sample->sizeHint().width());
    }
    return widest;
}

} // namespace parvelo
