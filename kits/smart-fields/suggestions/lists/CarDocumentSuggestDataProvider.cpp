/*
 * Labels the vehicle documents and offers them in the order of the label table.
 */
#include "kits/smart-fields/suggestions/lists/CarDocumentSuggestDataProvider.h"

#include <utility>

namespace parvelo::fields {

WireNames<CarDocumentType> wireNames(CarDocumentType)
{
    // Text is converted back by these exact labels, so text holding an old label stops converting
    // once the label changes.
    return {
        {CarDocumentType::sts, "СТС (Свидетельство о регистрации ТС)"},
        {CarDocumentType::pts, "ПТС (Паспорт ТС)"},
        {CarDocumentType::epts, "Э-ПТС (Электронный паспорт ТС)"},
    };
}

CarDocumentSuggestDataProvider::CarDocumentSuggestDataProvider(QString title)
    : m_title(std::move(title))
{
}

void CarDocumentSuggestDataProvider::loadItems(Completion<std::vector<CarDocumentType>> completion)
{
    // Completes before loadItems returns.
    completion(allCases<CarDocumentType>());
}

} // namespace parvelo::fields
