/*
 * Gives the name parts their wire names and maps the parts of the full name field onto them.
 */
#include "kits/smart-fields/suggestions/names/PopularNameComponent.h"

namespace parvelo::fields {

WireNames<PopularNameComponent> wireNames(PopularNameComponent)
{
    return {
        {PopularNameComponent::surname, "surname"},
        {PopularNameComponent::name, "name"},
        {PopularNameComponent::patronymic, "patronymic"},
    };
}

PopularNameComponent popularNameComponent(FullNameComponentType type)
{
    switch (type) {
    case FullNameComponentType::lastName: return PopularNameComponent::surname;
    case FullNameComponentType::firstName: return PopularNameComponent::name;
    // Leaves the switch for the return below, which also gives a result for a value outside the
    // listed cases.
    case FullNameComponentType::patronomyc: break;
    }
    return PopularNameComponent::patronymic;
}

} // namespace parvelo::fields
