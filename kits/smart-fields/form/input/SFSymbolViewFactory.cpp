/*
 * Makes symbol labels that start both hidden and fully transparent, and that belong to the given
 * parent.
 */
#include "kits/smart-fields/form/input/SFSymbolViewFactory.h"

namespace parvelo::fields {

ui::Label* SFSymbolViewFactory::makeSymbolView(const QString& symbol, QWidget& parent) const
{
    auto* label = new ui::Label(symbol, &parent);
    label->setAlpha(0);
    label->hide();
    return label;
}

} // namespace parvelo::fields
