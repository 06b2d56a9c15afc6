/*
 * Builds hint text views, falling back to the smart fields' hint colour for the background when
 * the caller names none.
 */
#include "kits/smart-fields/form/hint/HintViewsFactory.h"

#include "kits/design/colors/SmartFieldsColors.h"

namespace parvelo::fields {

std::unique_ptr<HintTextView> HintViewsFactory::makeHintTextView(const QString& text,
                                                                 const std::optional<ui::Color>& backgroundColor) const
{
    return std::make_unique<HintTextView>(text, backgroundColor.value_or(design::smartFieldsHintText()));
}

} // namespace parvelo::fields
