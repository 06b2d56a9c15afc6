#include "kits/smart-fields/suggestions/email/EmailSuggestDataProvider.h"

#include <utility>

namespace parvelo::fields {

EmailSuggestDataProvider::EmailSuggestDataProvider(std::shared_ptr<IEmailDomainsService> emailDomainsService)
    : m_emailDomainsService(std::move(emailDomainsService))
{
}

void EmailSuggestDataProvider::loadSuggests(const std::optional<QString>& text, ElementsHandler completion)
{
    auto deliver = deliveringOnMain(makeTextSuggest, std::move(completion));
    setCancelableTask(m_emailDomainsService->suggestDomains(text.value_or(QString()), std::move(deliver)));
}

} // namespace parvelo::fields
