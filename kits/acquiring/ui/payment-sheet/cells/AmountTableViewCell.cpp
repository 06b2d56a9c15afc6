/*
 * Stacks a title over a large bold sum and keeps the sum hidden until one is set.
 */
#include "kits/acquiring/ui/payment-sheet/cells/AmountTableViewCell.h"

#include "kits/acquiring/ui/payment-sheet/cells/CellMetrics.h"
#include "platform/ui/drawing/Font.h"

#include <QVBoxLayout>

namespace parvelo::acquiring {

namespace {

constexpr int verticalInset = 8;
constexpr int lineGap = 2;
constexpr int amountFontSize = 22;

} // namespace

AmountTableViewCell::AmountTableViewCell(QWidget* parent)
    : View(parent)
    , m_labelTitle(new ui::Label(this))
    , m_labelAmount(new ui::Label(this))
{
    m_labelTitle->setNumberOfLines(0);
    m_labelAmount->setFont(ui::systemFont(amountFontSize, ui::FontWeight::bold));
    // A Qt layout gives a hidden widget neither room nor spacing, so until then the row is as high
    // as its title and the insets.
    m_labelAmount->hide();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(cellSideInset, verticalInset, cellSideInset, verticalInset);
    column->setSpacing(lineGap);
    column->addWidget(m_labelTitle);
    column->addWidget(m_labelAmount);
}

void AmountTableViewCell::setAmount(const ui::AttributedText& amount)
{
    // A later call replaces the sum. The line is not hidden again, even for an empty text.
    m_labelAmount->setAttributedText(amount);
    m_labelAmount->show();
}

} // namespace parvelo::acquiring
