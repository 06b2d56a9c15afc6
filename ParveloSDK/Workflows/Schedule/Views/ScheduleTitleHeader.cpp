/*
 * Sets a screen title label in an equal margin of 16 on all four sides; the owner fills in its
 * text through titleLabel().
 */
#include "ParveloSDK/Workflows/Schedule/Views/ScheduleTitleHeader.h"

#include "ParveloSDK/Theme/Controls/ScreenTitle.h"
#include "ParveloSDK/Workflows/Schedule/Views/ScheduleStyle.h"
#include "kits/design/layout/Column.h"

#include <QBoxLayout>

namespace parvelo {

ScheduleTitleHeader::ScheduleTitleHeader(QWidget* parent)
    : View(parent)
    , m_titleLabel(makeScreenTitle())
{
    using namespace ScheduleStyle;
    design::makeColumn(this, {sideInset, sideInset, sideInset, sideInset})->addWidget(m_titleLabel);
}

} // namespace parvelo
