#include "ParveloSDK/Workflows/Schedule/Views/ScheduleDetailsView.h"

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
    m_items->reload<ScheduleItemCell>(model.items);
    m_payments->reload<SchedulePaymentCell>(model.payments);
}

void ScheduleDetailsView::toggleItems()
{
    m_items->toggle();
    m_itemHeader->setItemsHidden(m_items->isCollapsed());
}

} // namespace parvelo
