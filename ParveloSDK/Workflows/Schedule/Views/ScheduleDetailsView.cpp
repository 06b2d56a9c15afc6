#include "ParveloSDK/Workflows/Schedule/Views/ScheduleDetailsView.h"

#include "ParveloSDK/Theme/Controls/ScreenTitle.h"
#include "ParveloSDK/Theme/ProductPalette.h"
#include "ParveloSDK/Workflows/Schedule/Views/ScheduleItemCell.h"
#include "ParveloSDK/Workflows/Schedule/Views/ScheduleItemHeader.h"
#include "ParveloSDK/Workflows/Schedule/Views/SchedulePaymentCell.h"
#include "ParveloSDK/Workflows/Schedule/Views/ScheduleRowList.h"
#include "ParveloSDK/Workflows/Schedule/Views/ScheduleStyle.h"
#include "kits/design/layout/Column.h"
#include "platform/ui/controls/Separator.h"
#include "platform/ui/drawing/Font.h"

#include <QBoxLayout>

namespace parvelo {

namespace {

using ScheduleStyle::sideInset;

constexpr int separatorSpacing = 12;
constexpr int separatorThickness = 1;

ui::Label* makeTitle()
{
    ui::Label* label = makeScreenTitle();
    label->setContentsMargins(sideInset, sideInset, sideInset, sideInset);
    return label;
}

ui::Label* makeSubtitle()
{
    ui::Label* label = ScheduleStyle::makeBody();
    label->setNumberOfLines(0);
    label->setContentsMargins(sideInset, 0, sideInset, ScheduleStyle::rowInset);
    return label;
}

ui::Separator* makeSeparator()
{
    auto* separator = new ui::Separator;
    separator->setColor(ProductPalette::separator);
    separator->setThickness(separatorThickness);
    separator->setContentsMargins(sideInset, 0, sideInset, 0);
    return separator;
}

} // namespace

ScheduleDetailsView::ScheduleDetailsView(QWidget* parent)
    : ScrollView(parent)
    , m_titleLabel(makeTitle())
    , m_subtitleLabel(makeSubtitle())
    , m_itemHeader(new ScheduleItemHeader)
    , m_items(new ScheduleRowList(ScheduleRowList::State::collapsed))
    , m_payments(new ScheduleRowList(ScheduleRowList::State::expanded))
{
    setShowsScrollIndicator(false);
    m_itemHeader->onTap = [this] { toggleItems(); };

    auto* column = design::makeColumn(contentView());
    column->addWidget(m_titleLabel);
    column->addWidget(m_subtitleLabel);
    column->addWidget(m_itemHeader);
    column->addWidget(m_items);
    column->addSpacing(separatorSpacing);
    column->addWidget(makeSeparator());
    column->addSpacing(separatorSpacing);
    column->addWidget(m_payments);
}

void ScheduleDetailsView::setModel(const ScheduleDetailsViewModel& model)
{
    m_titleLabel->setText(model.title);
    m_subtitleLabel->setText(model.subtitle);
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
