/*
 * Makes a new MaskFormatter on each call, so no two callers share one.
 */
#include "kits/smart-fields/formatting/FormattersFactory.h"

#include "kits/smart-fields/formatting/MaskFormatter.h"

namespace parvelo::fields {

std::shared_ptr<ITextFormatter> FormattersFactory::makeMaskFormatter(const QString& mask) const
{
    return std::make_shared<MaskFormatter>(mask);
}

} // namespace parvelo::fields
