/*
 * Holds one body label inset at the sides, with no top margin because the heading placed above it
 * already leaves 16 below itself.
 */
#include "ParveloSDK/Workflows/Schedule/Views/ScheduleTitleCell.h"

#include "ParveloSDK/Workflows/Schedule/Views/ScheduleStyle.h"
#include "kits/design/layout/Column.h"

#include <QBoxLayout>

namespace parvelo {

ScheduleTitleCell::ScheduleTitleCell(QWidget* parent)
    : View(parent)
    , m_titleLabel(ScheduleStyle::makeBody())
{
    using namespace ScheduleStyle;
    m_titleLabel->setNumberOfLines(0);
    design::makeColumn(this, {sideInset, 0, sideInset, rowInset})->addWidget(m_titleLabel);
}

} // namespace parvelo
