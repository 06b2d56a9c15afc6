/*
 * Labels the two citizenship choices and offers them under a fixed title, completing within the
 * call.
 */
#include "kits/smart-fields/suggestions/lists/CitizenshipSuggestDataProvider.h"

namespace parvelo::fields {

WireNames<CitizenshipType> wireNames(CitizenshipType)
{
    // The row order is the order of the list, and text converts back only by these exact labels.
    return {
        {CitizenshipType::resident, "Российская Федерация"},
        {CitizenshipType::nonResident, "Другое государство"},
    };
}

std::optional<QString> CitizenshipSuggestDataProvider::title() const
{
    return "Гражданство";
}

void CitizenshipSuggestDataProvider::loadItems(Completion<std::vector<CitizenshipType>> completion)
{
    completion(allCases<CitizenshipType>());
}

} // namespace parvelo::fields
