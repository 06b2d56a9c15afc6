/*
 * Draws a line one unit thick in a column with margins of 16 at the sides, the same inset as the
 * rows around it, and 12 above and below.
 */
#include "ParveloSDK/Workflows/Schedule/Views/ScheduleSeparatorView.h"

#include "ParveloSDK/Theme/ProductPalette.h"
#include "ParveloSDK/Workflows/Schedule/Views/ScheduleStyle.h"
#include "kits/design/layout/Column.h"
#include "platform/ui/controls/Separator.h"

#include <QBoxLayout>

namespace parvelo {

namespace {

constexpr int spacing = 12;
constexpr int thickness = 1;

} // namespace

ScheduleSeparatorView::ScheduleSeparatorView(QWidget* parent)
    : View(parent)
{
    using namespace ScheduleStyle;
    auto* line = new ui::Separator;
    line->setColor(ProductPalette::separator);
    line->setThickness(thickness);
    design::makeColumn(this, {sideInset, spacing, sideInset, spacing})->addWidget(line);
}

} // namespace parvelo
