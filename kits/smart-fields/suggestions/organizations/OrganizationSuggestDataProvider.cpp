/*
 * Passes each query on, the empty one included, and returns the service's handle, which may be
 * null even while an answer is still to come.
 */
#include "kits/smart-fields/suggestions/organizations/OrganizationSuggestDataProvider.h"

#include <utility>

namespace parvelo::fields {

OrganizationSuggestDataProvider::OrganizationSuggestDataProvider(
    std::shared_ptr<IOrganizationsService> organizationsService)
    : m_organizationsService(std::move(organizationsService))
{
}

CancellablePtr OrganizationSuggestDataProvider::requestTexts(const QString& query,
                                                             Completion<std::vector<QString>> completion)
{
    return m_organizationsService->suggestOrganizations(query, std::move(completion));
}

} // namespace parvelo::fields
