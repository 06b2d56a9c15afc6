/*
 * Lays out one label in small secondary type between the common side insets.
 */
#include "kits/acquiring/ui/payment-sheet/cells/LabelTableViewCell.h"

#include "kits/acquiring/ui/payment-sheet/cells/CellMetrics.h"
#include "platform/ui/drawing/Font.h"
#include "platform/ui/drawing/SystemColors.h"

#include <QVBoxLayout>

namespace parvelo::acquiring {

namespace {

constexpr int verticalInset = 6;
constexpr int fontSize = 15;

} // namespace

LabelTableViewCell::LabelTableViewCell(QWidget* parent)
    : View(parent)
    , m_labelTitle(new ui::Label(this))
{
    // The owner sets the text later through `labelTitle()`; font and colour are settled here, so
    // it need only supply words.
    m_labelTitle->setNumberOfLines(0);
    m_labelTitle->setFont(ui::systemFont(fontSize));
    m_labelTitle->setTextColor(ui::colors::secondaryLabel());

    auto* column = new QVBoxLayout(this);
    // The row is 12 higher than its text, 6 above and 6 below.
    column->setContentsMargins(cellSideInset, verticalInset, cellSideInset, verticalInset);
    column->addWidget(m_labelTitle);
}

} // namespace parvelo::acquiring
