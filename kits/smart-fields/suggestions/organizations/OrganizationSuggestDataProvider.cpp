#include "kits/smart-fields/suggestions/organizations/OrganizationSuggestDataProvider.h"

#include <utility>

namespace parvelo::fields {

OrganizationSuggestDataProvider::OrganizationSuggestDataProvider(std::shared_ptr<IOrganizationsService> organizationsService)
    : m_organizationsService(std::move(organizationsService))
{
}

void OrganizationSuggestDataProvider::loadSuggests(const std::optional<QString>& text, ElementsHandler completion)
{
    auto deliver = deliveringOnMain(makeTextSuggest, std::move(completion));
    setCancelableTask(m_organizationsService->suggestOrganizations(text.value_or(QString()), std::move(deliver)));
}

} // namespace parvelo::fields
