/*
 * Fills itself with one bold label, inset by 16 at the sides and 12 above and below.
 */
#include "kits/smart-fields/form/suggest/picker/DataListHeaderView.h"

#include "kits/design/colors/SmartFieldsColors.h"
#include "kits/design/labels/BRMLabel.h"
#include "kits/design/layout/Pinning.h"
#include "platform/ui/drawing/Font.h"

#include <QMargins>

namespace parvelo::fields {

namespace {

constexpr int fontSize = 22;
constexpr QMargins titleInsets{16, 12, 16, 12};

} // namespace

DataListHeaderView::DataListHeaderView(const QString& title, QWidget* parent)
    : View(parent)
{
    auto* label = new design::BRMLabel(title, this);
    label->setFont(ui::systemFont(fontSize, ui::FontWeight::bold));
    label->setTextColor(design::smartFieldsPrimaryText());
    // Zero lifts the limit on lines, so a long title wraps instead of being cut.
    label->setNumberOfLines(0);
    design::pinToSuperview(*label, titleInsets);
}

} // namespace parvelo::fields
