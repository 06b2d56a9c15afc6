#include "ParveloSDK/Workflows/Schedule/Views/ScheduleRowList.h"

#include "kits/design/layout/Column.h"
#include "platform/ui/animation/Animation.h"

#include <QBoxLayout>

namespace parvelo {

namespace {

constexpr Seconds foldDuration{0.3};

double openShareOf(ScheduleRowList::State state)
{
    return state == ScheduleRowList::State::expanded ? 1 : 0;
}

} // namespace

ScheduleRowList::ScheduleRowList(State state, QWidget* parent)
    : View(parent)
    , m_state(state)
    , m_openShare(openShareOf(state))
{
    setRows({});
}

void ScheduleRowList::toggle()
{
    m_state = isCollapsed() ? State::expanded : State::collapsed;
    ui::animateValue(this, "openShare", m_openShare, openShareOf(m_state), {foldDuration},
                     [this](double share) { setOpenShare(share); });
}

void ScheduleRowList::layoutSubviews()
{
    m_column->resize(width(), m_column->sizeHint().height());
}

void ScheduleRowList::setRows(const std::vector<QWidget*>& rows)
{
    if (m_column) {
        m_column->hide();
        m_column->deleteLater();
    }
    m_column = new ui::View(this);
    auto* layout = design::makeColumn(m_column);
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    for (QWidget* row : rows)
        layout->addWidget(row);

    setOpenShare(m_openShare);
    layoutSubviews();
}

void ScheduleRowList::setOpenShare(double share)
{
    m_openShare = share;
    m_column->setVisible(share > 0);
    setFixedHeight(qRound(m_column->sizeHint().height() * share));
}

} // namespace parvelo
