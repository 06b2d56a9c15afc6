/*
 * Lays out the schedule as one scrolling column and fills it from a view model. The constructor
 * builds the lasting parts once; setModel then changes their texts and replaces the rows of both
 * lists. The item list starts collapsed and the payment list expanded, and a tap on the item
 * header folds or unfolds the items.
 */
#include "ParveloSDK/Workflows/Schedule/Views/ScheduleDetailsView.h"

#include "ParveloSDK/Theme/ProductPalette.h"
#include "ParveloSDK/Workflows/Schedule/Views/ScheduleItemCell.h"
#include "ParveloSDK/Workflows/Schedule/Views/ScheduleItemHeader.h"
#include "ParveloSDK/Workflows/Schedule/Views/SchedulePaymentCell.h"
#include "ParveloSDK/Workflows/Schedule/Views/ScheduleRowList.h"
#include "ParveloSDK/Workflows/Schedule/Views/ScheduleSeparatorView.h"
#include "ParveloSDK/Workflows/Schedule/Views/ScheduleTitleCell.h"
#include "ParveloSDK/Workflows/Schedule/Views/ScheduleTitleHeader.h"
#include "kits/design/layout/Column.h"

#include <QBoxLayout>

namespace parvelo {

ScheduleDetailsView::ScheduleDetailsView(QWidget* parent)
    : ScrollView(parent)
    , m_titleHeader(new ScheduleTitleHeader)
    , m_titleCell(new ScheduleTitleCell)
    , m_itemHeader(new ScheduleItemHeader)
    , m_items(new ScheduleRowList(ScheduleRowList::State::collapsed))
    , m_payments(new ScheduleRowList(ScheduleRowList::State::expanded))
{
    setShowsScrollIndicator(false);
    // In a short window the later parts lie below the pay button; the fade shows that they are there.
    setFadesOverflow(ProductPalette::background);
    m_itemHeader->onTap = [this] { toggleItems(); };

    auto* column = design::makeColumn(contentView());
    column->addWidget(m_titleHeader);
    column->addWidget(m_titleCell);
    column->addWidget(m_itemHeader);
    column->addWidget(m_items);
    column->addWidget(new ScheduleSeparatorView);
    column->addWidget(m_payments);
}

void ScheduleDetailsView::setModel(const ScheduleDetailsViewModel& model)
{
    m_titleHeader->titleLabel()->setText(model.title);
    m_titleCell->titleLabel()->setText(model.subtitle);
    m_itemHeader->configure(model);
    // One width is measured for the whole order up front, because the list builds its rows as they
    // come into sight and they must still agree. The lambda holds it by value, since it can run
    // after setModel has returned.
    const int numberWidth = ScheduleItemCell::numberWidth(model.items.size());
    m_items->reload(model.items, [numberWidth](const ScheduleItemViewModel& item) {
        return new ScheduleItemCell(item, numberWidth);
    });
    m_payments->reload(model.payments,
                       [](const SchedulePaymentViewModel& part) { return new SchedulePaymentCell(part); });
}

void ScheduleDetailsView::toggleItems()
{
    // The list flips its state at once and slides afterwards, so isCollapsed already gives the new
    // state here and the arrow turns along with the rows.
    m_items->toggle();
    m_itemHeader->setItemsHidden(m_items->isCollapsed());
}

} // namespace parvelo
