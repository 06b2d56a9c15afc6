/*
 * Passes the query on unchanged and returns the service's handle, which is null when the service
 * has answered at once.
 */
#include "kits/smart-fields/suggestions/email/EmailSuggestDataProvider.h"

#include <utility>

namespace parvelo::fields {

EmailSuggestDataProvider::EmailSuggestDataProvider(std::shared_ptr<IEmailDomainsService> emailDomainsService)
    : m_emailDomainsService(std::move(emailDomainsService))
{
}

CancellablePtr EmailSuggestDataProvider::requestTexts(const QString& query, Completion<std::vector<QString>> completion)
{
    return m_emailDomainsService->suggestDomains(query, std::move(completion));
}

} // namespace parvelo::fields
