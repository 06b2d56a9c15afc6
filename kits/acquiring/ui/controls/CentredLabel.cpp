/*
 * Sets up a plain label for centred text; a line count of 0 means no limit, not no text.
 */
#include "kits/acquiring/ui/controls/CentredLabel.h"

namespace parvelo::acquiring {

ui::Label* makeCentredLabel(const QFont& font, const ui::Color& color, QWidget* parent)
{
    auto* label = new ui::Label(parent);
    label->setFont(font);
    label->setTextColor(color);
    label->setTextAlignment(ui::TextAlignment::center);
    label->setNumberOfLines(0);
    return label;
}

} // namespace parvelo::acquiring
