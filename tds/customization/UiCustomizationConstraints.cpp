#include "tds/customization/UiCustomizationConstraints.h"

namespace parvelo::tds {

void UiCustomizationConstraints::setConstraints(UiObject to, const UiConstraints& constraints)
{
    m_entries[to] = constraints;
}

UiConstraints UiCustomizationConstraints::getConstraints(UiObject to) const
{
    const auto found = m_entries.find(to);
    return found == m_entries.end() ? UiConstraints() : found->second;
}

} // namespace parvelo::tds
