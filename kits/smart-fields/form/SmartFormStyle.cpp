/*
 * Supplies the default colours and button style of a form; the button takes primary colours first,
 * then the standard shadow.
 */
#include "kits/smart-fields/form/SmartFormStyle.h"

namespace parvelo::fields {

ui::Color SmartFormStyle::defaultCoverViewBackgroundColor()
{
    return {QColor(Qt::white), QColor(Qt::black)};
}

design::BRMButtonStyle SmartFormStyle::defaultNextButtonStyle()
{
    design::BRMButtonStyle style;
    style.applyPrimaryColors();
    style.shadowStyle = design::ShadowStyle::standard();
    return style;
}

} // namespace parvelo::fields
