/*
 * Folds a column of rows by changing this view's height between zero and the column's full height.
 * A toggle switches the state at once and animates the open share towards it, and setOpenShare
 * applies each step.
 */
#include "ParveloSDK/Workflows/Schedule/Views/ScheduleRowList.h"

#include "platform/ui/animation/Animation.h"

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
    , m_column(new ui::LazyColumn(this))
{
    setOpenShare(m_openShare);
}

void ScheduleRowList::toggle()
{
    m_state = isCollapsed() ? State::expanded : State::collapsed;
    // Starting from the current share lets a toggle in mid-fold turn back without a jump.
    ui::animateValue(this, "openShare", m_openShare, openShareOf(m_state), {foldDuration},
                     [this](double share) { setOpenShare(share); });
}

void ScheduleRowList::layoutSubviews()
{
    m_column->resize(width(), m_column->sizeHint().height());
}

void ScheduleRowList::setOpenShare(double share)
{
    m_openShare = share;
    m_column->setVisible(share > 0);
    // A column 400 high at a share of 0.25 gives this view a height of 100, while the column
    // itself keeps its 400.
    setFixedHeight(share > 0 ? qRound(m_column->sizeHint().height() * share) : 0);
    layoutSubviews();
}

} // namespace parvelo
