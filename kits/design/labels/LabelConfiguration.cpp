#include "kits/design/labels/LabelConfiguration.h"

namespace parvelo::design {

void LabelConfiguration::applyTo(ui::Label& label) const
{
    label.setText(data.text.value_or(QString()));
    label.setTextColor(style.textColor.value_or(label.textColor()));
    label.setFont(style.font.value_or(label.font()));
    label.setTextAlignment(style.alignment);
    label.setNumberOfLines(style.numberOfLines);
}

} // namespace parvelo::design
